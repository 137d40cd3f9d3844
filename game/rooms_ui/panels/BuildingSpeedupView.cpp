/*
 * Shows one running job and checks in each Update whether it still runs. While it does, only the
 * price is redrawn; once it has ended, the timer is stopped and the panel asks to close, a request
 * RoomView acts on only once.
 */
#include "game/rooms_ui/panels/BuildingSpeedupView.h"

namespace game {

void BuildingSpeedupView::OnShow() {
    UIController::OnShow();
    SetText(_roomName, ShownRoom().Info().Name);
    _preview->Show(ShownRoom());
    _timer->Show(ShownRoom());
    RefreshView();
}

void BuildingSpeedupView::OnClickEvent(std::string_view button) {
    Route(button, {{"close_btn", Events::Close},
                   {"speedUp_btn", Events::SpeedUp, ShownRoom().id},
                   {"toShop_btn", Events::GotoShop}});
}

void BuildingSpeedupView::RefreshView() {
    if (ShownRoom().IsUpgrading()) return _gem->SetText(FinishPriceText(ShownRoom()));
    // It would go on to the duration of the level after.
    _timer->SetEnabled(false);
    RequestClose();
}

}  // namespace game
