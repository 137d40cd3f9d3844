#include "game/rooms_ui/parts/RoomEmployeeView.h"

#include "game/staff/employees/EmployeeManager.h"
#include "game/world/RoomData.h"

namespace game {

void RoomEmployeeView::RefreshView(const RoomData& room,
                                   Delegate<void(const EmployeeAddonRuntimeInfo&)> onTraitTapped) {
    const auto employee = Module<EmployeeManager>()->GetEmployeeRuntimeInfo(room.ModelInfo().employee);
    _nonePanel->SetActive(!employee);
    _employeePanel->SetActive(employee.has_value());
    if (!employee) return;
    _profile->PropertyCallback = std::move(onTraitTapped);
    _profile->Show(*employee);
    // The room's salary, the employee's included, in plain digits as every number of the room panels.
    _profile->ShowSalary(std::to_string(ToInt(room.GetRoomProperty(RoomPropertyType::Salary))));
}

}  // namespace game
