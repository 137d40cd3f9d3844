// A button for the rows of a list, which can repeat faster and faster while it is held.
#pragma once

#include "game/Namespace.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

namespace game {

// Turns pointer events on its node into a pressed state, which goes through SetPressed. A pointer
// that goes down presses the button only while Interactable holds, and a cancelled pointer or a
// disabled node releases it. The time fields belong to the current press, and EnableLongPress
// decides whether holding counts as more than one click.
class ScrollViewButton : public UIElement, public IPointerHandler, public IDragHandler {
public:
    bool EnableLongPress = false;
    float LongPressDurationTime = 1;
    Ref<Image> TargetGraphic;  // the image on the node
    Asset<Sprite> DisabledSprite;
    Color NormalCorlor, DisableColor;
    bool Interactable = true;
    Action ClickAction;
    DESCRIBE(ScrollViewButton, (), EnableLongPress, LongPressDurationTime, DisabledSprite, NormalCorlor, DisableColor,
             Interactable)

    void SetInteractable(bool interactable);
    void OnClick();

    bool IsPointerTarget() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { SetPressed(Interactable); }
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerCancel(const PointerEvent&) override { SetPressed(false); }
    void OnDrag(const PointerEvent& event) override;

protected:
    void Awake() override;
    // Releases a held button, so that it does not come back still pressed when its node is enabled
    // again.
    void OnDisable() override { SetPressed(false); }

private:
    void Update() override;
    void SetPressed(bool pressed);

    bool _press = false;
    float _pressTime = 0;
    float _pressIntervalTime = 0;
    Asset<Sprite> _normalSprite;
    Tween _scale;
};

}  // namespace game
