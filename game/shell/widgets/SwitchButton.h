// An on/off switch with a sliding knob.
#pragma once

#include "game/Namespace.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

enum class SwitchStatus { On, Off };

class SwitchButton : public Component {
public:
    Ref<platform::Button> Button;
    Ref<Image> OnImage;
    Ref<RectTransform> OnPosition, OffPosition, Toggle;
    DESCRIBE(SwitchButton, (), Button, OnImage, OnPosition, OffPosition, Toggle)

    SwitchStatus Status() const { return _status; }
    // From now on a click only reports, and the owner calls OnSwitchStatus.
    void SetManualMode() { _manualMode = true; }
    void SetDefaultStatus(SwitchStatus status);
    // Slides there, unless it is already sliding.
    void OnSwitchStatus(SwitchStatus status);
    void AddStatusListener(Delegate<void(SwitchStatus)> callback) { _callback = std::move(callback); }

protected:
    void Awake() override { Button->Clicked.Add({this, &SwitchButton::OnClick}); }

private:
    void OnClick();
    bool IsOn() const { return _status == SwitchStatus::On; }
    Vector2 KnobPosition() const { return (IsOn() ? OnPosition : OffPosition)->AnchoredPosition(); }

    SwitchStatus _status = SwitchStatus::On;
    Delegate<void(SwitchStatus)> _callback;
    Tween _switch;
    bool _manualMode = false;
};

}  // namespace game
