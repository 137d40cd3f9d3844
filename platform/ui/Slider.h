// A value from 0 to 1 that is set by pressing or dragging along the rectangle.
#pragma once

#include "platform/core/Delegate.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

class Slider : public UIElement, public IPointerHandler, public IDragHandler {
public:
    Signal<float> Changed;

    float Value() const { return _value; }
    void SetValue(float value);

    bool IsPointerTarget() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { Show(); }

private:
    void Show();

    float _value = 0;
    Ref<Image> _fill;
    Ref<RectTransform> _handle;
    DESCRIBE(Slider, (), _value, _fill, _handle)
};

}  // namespace platform
