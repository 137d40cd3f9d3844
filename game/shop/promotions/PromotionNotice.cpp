/*
 * Moves a promotion's button in from beyond the edge and back out, and fades it in between. Slide
 * and fade are separate tweens, so either can be replaced while the other runs. Hide ends by
 * destroying the notice's own node, so nothing may use the notice once that slide is over.
 */
#include "game/shop/promotions/PromotionNotice.h"

#include "framework/input/InputEventDispatcher.h"
#include "framework/util/TimeUtil.h"

namespace game {
namespace {

constexpr float SlideTime = 0.35f, FadeTime = 0.25f, HiddenX = -430;

}  // namespace

void PromotionNotice::Show(std::int64_t seconds) {
    _button->AddListener({this, [this] { Entry().InputEventDispatcher().FireInputEvent(*this, Events::Click); }});
    _button->Rectangle().SetAnchoredX(HiddenX);
    _slide = Tween(this, AnchoredXTo(&_button->Rectangle(), 0, SlideTime)).OnComplete(UISoundListener(_showSound));
    RefreshTime(seconds);
}

void PromotionNotice::RefreshTime(std::int64_t seconds) { _time->SetText(TimeUtil::CountDownTimeFormat(seconds, 3)); }

void PromotionNotice::PlayShowAnimation(bool show) {
    _fade.Kill();
    // Raycasts switch only when the fade completes, so a notice that fades out still takes taps
    // until then.
    _fade =
        Tween(this, FadeTo(_group, show ? 1 : 0, FadeTime)).OnComplete([this, show] { _group->blocksRaycasts = show; });
}

void PromotionNotice::Hide() {
    _slide.Kill();
    // The siblings are counted before this node is destroyed, so a count of 1 means that only this
    // notice is left.
    _slide = Tween(this, AnchoredXTo(&_button->Rectangle(), HiddenX, SlideTime)).OnComplete([this] {
        // The anchor takes no room in the menu while it is empty, but a notice that has come meanwhile keeps it.
        if (const Ref<SceneObject> anchor = Node().Parent(); anchor && anchor->ChildCount() == 1)
            anchor->SetActive(false);
        Node().Destroy();
    });
}

}  // namespace game
