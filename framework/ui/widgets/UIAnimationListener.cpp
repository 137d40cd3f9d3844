/*
 * Passes the animator's two named end events on to the view's callbacks; other names are ignored,
 * and without a target nothing is subscribed.
 */
#include "framework/ui/widgets/UIAnimationListener.h"

namespace framework {

void UIAnimationListener::Awake() {
    if (Target) Target->Ended.Add({this, &UIAnimationListener::OnAnimationEvent});
}

void UIAnimationListener::OnAnimationEvent(const std::string& name) {
    if (name == "OnOpenAnimationDone") OnOpenAnimationDone();
    if (name == "OnCloseAnimationDone") OnCloseAnimationDone();
}

}  // namespace framework
