/*
 * Adds the office's figures and its employee to the add-on panel, and turns the choice of an
 * employee into events. AddonPanel::OnShow already draws everything through the virtual
 * RefreshView, and the tabs are opened after that.
 */
#include "game/rooms_ui/panels/OfficeUpgradeView.h"

#include "game/rooms_ui/parts/NumberText.h"
#include "game/staff/employees/views/EmployeeAddonDetailView.h"

namespace game {

void OfficeUpgradeView::OnShow() {
    AddonPanel::OnShow();
    _tabs->Open(1, {this, [this] { Post(Events::ChangePage); }});
}

void OfficeUpgradeView::OnClickEvent(std::string_view button) {
    AddonPanel::OnClickEvent(button);
    // The base class has seen the button first and acts on its own names, so only the employee
    // buttons are listed here. Remove fills in just the room's id, since it names no employee to
    // bring in.
    Route(button, {{"AssignBtn", Events::Assign, RoomViewData::Create(ShownRoom())},
                   {"ReplaceBtn", Events::Replace, RoomViewData::Create(ShownRoom())},
                   {"RemoveBtn", Events::Remove, RoomEmployeeEventArg{ShownRoom().id}}});
}

void OfficeUpgradeView::RefreshView() {
    AddonPanel::RefreshView();
    const RoomData& room = ShownRoom();
    _efficiencyTxt->SetText(NumberText::Efficiency(room.GetRoomProperty(RoomPropertyType::Efficiency)));
    _revenueTxt->SetText(NumberText::Gain(NumberText::Fixed(room.GetRoomProperty(RoomPropertyType::Revenue), 0)));
    _employeeView->RefreshView(room, {this, &OfficeUpgradeView::OnTraitTapped});
}

void OfficeUpgradeView::OnTraitTapped(const EmployeeAddonRuntimeInfo& trait) {
    Post(Events::PropertyDetail, Spawn<EmployeeAddonDetailViewData>(trait));
}

}  // namespace game
