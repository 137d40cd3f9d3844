// The small buttons that slide in at the edge of the main menu while a timed offer stands.
#pragma once

#include "framework/ui/widgets/ButtonObject.h"
#include "game/Namespace.h"
#include "platform/animation/Animator.h"
#include "platform/ui/UITweens.h"

namespace game {

class OfferNotice : public Component {
public:
    enum class Events { ShowView };

    void Show();
    // Slides out and then gives up its place, unless it is shown again first.
    void Hide() { _animator->SetBool("in", false); }

private:
    void Awake() override;

    Ref<Animator> _animator;
    Ref<ButtonObject> _button;
    DESCRIBE(OfferNotice, (), _animator, _button)
};

// One that also shows its time running out: first that of the offer, then that of the effect.
class EffectNotice : public OfferNotice {
public:
    void SetCloseStatus(int seconds) { Drain(_closeProgress, seconds); }
    void SetHitStatus(int seconds) { Drain(_hitProgress, seconds); }
    void RefreshTime(int seconds);

private:
    void Drain(const Ref<Image>& ring, int seconds);

    Ref<Image> _closeProgress, _hitProgress;
    Ref<Text> _time;
    Tween _drain;
    DESCRIBE(EffectNotice, (OfferNotice), _closeProgress, _hitProgress, _time)
};

class AdCashNotice : public OfferNotice {
    DESCRIBE(AdCashNotice, (OfferNotice))
};
class InstantFinishNotice : public EffectNotice {
    DESCRIBE(InstantFinishNotice, (EffectNotice))
};
class NoWasteNotice : public EffectNotice {
    DESCRIBE(NoWasteNotice, (EffectNotice))
};

}  // namespace game
