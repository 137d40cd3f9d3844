/*
 * Turns the pointer's place along the rectangle into a clamped value, shown by the fill and the
 * handle.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

namespace platform {

void Slider::SetValue(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    // Pulling on beyond an end leaves the value as it is and does not signal again.
    if (std::exchange(_value, value) == value) return;
    Show();
    Changed(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    SetValue((Rectangle().ScreenToLocal(event.position).x - Rectangle().LocalRect().min.x) / Rectangle().Width());
}

void Slider::Show() {
    _fill->fillAmount = _value;
    _handle->SetAnchors({_value, 0.5f}, {_value, 0.5f});
}

}  // namespace platform
