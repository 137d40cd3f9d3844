// Tells a view that its open or close animation has ended.
#pragma once

#include "framework/Framework.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Template.h"

namespace framework {

struct AnimationCallback {
    Action AnimationOpenDone;
    Action AnimationCloseDone;
};

class UIAnimationListener : public Component {
public:
    // None for a view that opens and closes at once.
    OptionalRef<Animator> Target;
    DESCRIBE(UIAnimationListener, (), Target)

    void AddAnimationListener(AnimationCallback callback) { _animationCallback = std::move(callback); }
    void OnOpenAnimationDone() { _animationCallback.AnimationOpenDone(); }
    void OnCloseAnimationDone() { _animationCallback.AnimationCloseDone(); }

protected:
    void Awake() override;

private:
    void OnAnimationEvent(const std::string& name);

    AnimationCallback _animationCallback;
};

}  // namespace framework
