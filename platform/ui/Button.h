// A rectangle that reports clicks. It dips while held, and turns grey with all below it while not interactable.
#pragma once

#include "platform/core/Delegate.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UIElement.h"

namespace platform {

class Button : public UIElement, public IPointerHandler {
public:
    Signal<> Clicked;
    bool interactable = true;
    bool greyWhenDisabled = true;
    float pressedScale = 0.93f;
    DESCRIBE(Button, (), interactable, greyWhenDisabled, pressedScale)

    void Affect(CanvasState& state) const override;
    bool IsPointerTarget() const override { return true; }

    void OnPointerDown(const PointerEvent&) override { _held = interactable; }
    void OnPointerUp(const PointerEvent&) override { LetGo(); }
    void OnPointerCancel(const PointerEvent&) override { LetGo(); }
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnDisable() override { _held = false; }

private:
    void LetGo();

    bool _held = false;
    std::optional<double> _releasedAt;
};

// A button that is on or off, and shows its `checkmark` while on.
class Toggle : public Button {
public:
    Signal<bool> Changed;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void OnPointerClick(const PointerEvent&) override;

protected:
    void OnEnable() override;

private:
    bool _isOn = false;
    Ref<SceneObject> _checkmark;
    DESCRIBE(Toggle, (Button), _isOn, _checkmark)
};

}  // namespace platform
