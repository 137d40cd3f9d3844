/*
 * Draws a room and its offer, and turns button names into the events the subclass passed in.
 * OnShow ends in the virtual RefreshView, so a subclass's drawing runs before the rest of its own
 * OnShow.
 */
#include "game/rooms_ui/panels/RoomPanel.h"

#include "game/rooms_ui/parts/LevelPreview.h"

namespace game {

void RoomPanel::OnShow() {
    // Rows are made after this, so their buttons speak for themselves and are not routed here.
    UIController::OnShow();
    const RoomInfo& info = ShownRoom().Info();
    _roomIcon->sprite = LoadAsset<Sprite>(info.Icon);
    SetText(_roomNameTxt, info.Name);
    if (_roomDescTxt) SetText(_roomDescTxt, info.Desc);
    RefreshView();
}

void RoomPanel::OnClickEvent(std::string_view button) {
    if (button == "CloseBtn") OnCloseView();
    if (button == "BuildBtn") PostWhile(RoomStatus::UnBuilt, _events.upgrade);
    if (button == "UpgradeBtn") PostWhile(RoomStatus::Normal, _events.upgrade);
    if (button == "FinishBtn" || button == "GemBtn") PostWhile(RoomStatus::Upgrading, _events.finish);
    if (button == "AdBtn") PostWhile(RoomStatus::Upgrading, _events.speedUp);
    // A panel without a require event, such as the seasonal one, ignores these buttons.
    if ((button == "SolveBtn" || button == "RequireBtn") && _events.require) Post(*_events.require, _offer->Missing());
}

void RoomPanel::RefreshView() {
    RefreshPreviews();
    _offer->Show(ShownRoom());
}

void RoomPanel::RefreshPreviews() {
    // Inactive objects are included, so a preview on a hidden part is already up to date when that
    // part is switched on.
    for (const auto& preview : Node().GetComponentsInChildren<LevelPreview>(Include::Inactive))
        preview->Show(ShownRoom());
}

void RoomPanel::UpgradeView(int roomId) {
    if (roomId == ShownRoom().id) RefreshView();
}

// The status is read at the click: a finish pressed just after the job has ended finds Normal
// instead of Upgrading and posts nothing.
void RoomPanel::PostWhile(RoomStatus status, EventID event) const {
    if (ShownRoom().Status() == status) Post(event, UpgradeRoomEventArg{ShownRoom().id});
}

}  // namespace game
