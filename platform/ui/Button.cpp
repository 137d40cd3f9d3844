/*
 * Drives a button's dip and its grey state through the canvas state, and passes clicks on while it
 * is interactable. A toggle flips first, so Changed is signalled before Clicked.
 */
#include "platform/ui/Button.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace platform {
namespace {

constexpr double RiseSeconds = 0.12;

}  // namespace

void Button::Affect(CanvasState& state) const {
    state.grey |= greyWhenDisabled && !interactable;
    // 0 is fully pressed, 1 at rest. Released 0.06 seconds ago gives 0.5, so a pressedScale of
    // 0.93 shows as 0.965.
    const double risen = _held ? 0 : _releasedAt ? (Clock::RealTime() - *_releasedAt) / RiseSeconds : 1;
    if (risen < 1) state.pressScale = glm::mix(pressedScale, 1.0f, static_cast<float>(risen));
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) Clicked();
}

void Button::LetGo() {
    if (std::exchange(_held, false)) _releasedAt = Clock::RealTime();
}

void Toggle::SetOn(bool on) {
    // Setting the present value again signals nothing.
    if (std::exchange(_isOn, on) == on) return;
    _checkmark->SetActive(on);
    Changed(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (interactable) SetOn(!_isOn);
    Button::OnPointerClick(event);
}

void Toggle::OnEnable() { _checkmark->SetActive(_isOn); }

}  // namespace platform
