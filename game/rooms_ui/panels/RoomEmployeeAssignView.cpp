/*
 * Fills two lists when shown, one of free employees and one of those at work, and gives each row a
 * click that posts the finished move. The lists differ only in the event: Assign for the first,
 * Replace for the second.
 */
#include "game/rooms_ui/panels/RoomEmployeeAssignView.h"

#include "game/staff/employees/EmployeeManager.h"
#include "game/staff/employees/views/EmployeeCard.h"

namespace game {

void RoomEmployeeAssignView::OnShow() {
    UIController::OnShow();
    AddRows(Module<EmployeeManager>()->GetUnAssignedEmployees(), _unassigned, Events::Assign);
    AddRows(Module<EmployeeManager>()->GetAssignedEmployees(), _assigned, Events::Replace);
    // Counts the rows, so it has to follow both AddRows calls.
    _noUnAssignPanel->SetActive(_unassigned->ChildCount() == 0);
    _noAssignPanel->SetActive(_assigned->ChildCount() == 0);
}

void RoomEmployeeAssignView::AddRows(const std::vector<EmployeeRuntimeInfo>& employees, Ref<SceneObject> list,
                                     Events event) {
    for (const EmployeeRuntimeInfo& employee : employees) {
        const auto row = _staffRow->Instantiate<StaffItemView>(list);
        row->Node().SetName(fmt::format("{}_{}", list->Name(), list->ChildCount()));
        row->Show(employee);
        // In plain digits, as every number of the room panels.
        row->ShowSalary(std::to_string(employee.Cost));
        // Names the room to fill, the employee's present room and the employee. The click handler
        // keeps its own copy, because it runs long after this loop's reference is gone.
        const RoomEmployeeEventArg move{ShownRoom().id, employee.RoomId, employee.Serial};
        row->Click = {this, [=, this](std::uint32_t) { Post(event, move); }};
    }
}

}  // namespace game
