/*
 * Moves a switch between its two states, at once through SetDefaultStatus or with a slide through
 * OnSwitchStatus.
 */
#include "game/shell/widgets/SwitchButton.h"

#include "platform/ui/UITweens.h"

namespace game {

namespace {

constexpr float SlideSeconds = 0.3f;

}  // namespace

void SwitchButton::SetDefaultStatus(SwitchStatus status) {
    // A slide still running would go on moving the knob and fading the image over the values set
    // here.
    _switch.Kill();
    _status = status;
    OnImage->color = IsOn() ? Color{} : OnImage->color.WithAlpha(0);
    Toggle->SetAnchoredPosition(KnobPosition());
}

void SwitchButton::OnSwitchStatus(SwitchStatus status) {
    if (_switch.IsActive()) return;
    _status = status;
    _switch = Tween(this, FadeTo(OnImage, IsOn() ? 1 : 0, SlideSeconds))
                  .Join(AnchoredTo(Toggle, KnobPosition(), SlideSeconds));
}

void SwitchButton::OnClick() {
    // A click during a slide is dropped, and the listener does not hear of it.
    if (_switch.IsActive()) return;
    const SwitchStatus opposite = IsOn() ? SwitchStatus::Off : SwitchStatus::On;
    _callback(opposite);
    // The listener may have destroyed this switch, so that is checked before any member is used.
    if (IsAlive() && !_manualMode) OnSwitchStatus(opposite);
}

}  // namespace game
