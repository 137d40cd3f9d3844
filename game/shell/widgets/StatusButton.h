// One tab of a tab bar.
#pragma once

#include "game/Namespace.h"
#include "platform/core/Delegate.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

namespace game {

// Reports a tap through ClickAction with itself and its ID, and leaves it to the listener to call
// SetSelected. A tap alone therefore changes only the tint, not the selection.
class StatusButton : public UIElement, public IPointerHandler {
public:
    int ID = 0;
    Ref<Image> TargetGraphic;
    Asset<Sprite> NormalSprite, SelectedSprite;
    Color NormalCorlor, PressedCorlor;
    bool Interactable = true;
    Delegate<void(Ref<StatusButton>, int)> ClickAction;
    DESCRIBE(StatusButton, (), ID, TargetGraphic, NormalSprite, SelectedSprite, NormalCorlor, PressedCorlor,
             Interactable)

    bool IsSelected() const { return _selected; }
    void SetSelected(bool selected);
    void OnClick() { ClickAction(this, ID); }

    bool IsPointerTarget() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { Tint(PressedCorlor); }
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerCancel(const PointerEvent&) override { Tint(NormalCorlor); }

protected:
    // Puts on the sprite for the current state, so a SetSelected that came before Start is kept.
    void Start() override { SetSelected(_selected); }
    void OnDisable() override { Tint(NormalCorlor); }

private:
    // A selected tab takes neither tint nor click, so tapping it again does not report it twice.
    bool Reacts() const { return Interactable && !_selected; }
    void Tint(Color color);

    bool _selected = false;
};

}  // namespace game
