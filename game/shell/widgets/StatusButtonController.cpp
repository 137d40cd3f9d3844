/*
 * Keeps one tab selected at a time by passing both routes, a tap and SetDefaultButton, through
 * Select. Only a tap goes on to the listener.
 */
#include "game/shell/widgets/StatusButtonController.h"

#include <algorithm>

namespace game {

void StatusButtonController::SetDefaultButton(int id) {
    // An id that no button has becomes null, which leaves every tab unselected.
    const auto found = std::ranges::find(StatusButtons, id, &StatusButton::ID);
    Select(found == StatusButtons.end() ? nullptr : *found);
}

void StatusButtonController::Start() {
    for (const Ref<StatusButton>& button : StatusButtons)
        button->ClickAction = {this, &StatusButtonController::OnSelect};
}

void StatusButtonController::Select(Ref<StatusButton> button) {
    // The old tab goes off before the new one goes on, so selecting the same tab again leaves it
    // on.
    if (_selectedButton) _selectedButton->SetSelected(false);
    _selectedButton = std::move(button);
    if (_selectedButton) _selectedButton->SetSelected(true);
}

void StatusButtonController::OnSelect(Ref<StatusButton> button, int id) {
    Select(std::move(button));
    _selectedCall(id, true);
}

}  // namespace game
