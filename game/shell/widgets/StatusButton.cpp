/*
 * Swaps a tab's sprite with its selection and tints it under a press, as long as the tab reacts.
 */
#include "game/shell/widgets/StatusButton.h"

namespace game {

void StatusButton::SetSelected(bool selected) {
    _selected = selected;
    TargetGraphic->sprite = selected ? SelectedSprite : NormalSprite;
}

void StatusButton::OnPointerUp(const PointerEvent&) {
    if (!Reacts()) return;
    // The tint goes back before the click: once the click has selected the tab, Tint does nothing.
    Tint(NormalCorlor);
    OnClick();
}

void StatusButton::Tint(Color color) {
    if (Reacts() && TargetGraphic) TargetGraphic->color = color;
}

}  // namespace game
