#include "game/staff/employees/EmployeeManager.h"

#include "framework/tables/DataTableManager.h"
#include "game/staff/employees/EmployeeNameDataTable.h"

namespace game {

void EmployeeManager::Init() { _employeeModel = LoadRecord<EmployeeModel>(); }

void EmployeeManager::HireEmployee(std::shared_ptr<EmployeeModelInfo> employee) {
    if (!employee || _employeeModel->Contain(employee->Serial)) return;
    _employeeModel->AddInfo(std::move(employee));
    SaveRecord(_employeeModel);
}

void EmployeeManager::AssignEmployee(std::uint32_t serial, int roomId) {
    if (const auto employee = _employeeModel->GetInfo(serial)) employee->RoomID = roomId;
    SaveRecord(_employeeModel);
}

int EmployeeManager::GetEmployeeId(std::uint32_t serial) const {
    const auto employee = _employeeModel->GetInfo(serial);
    return employee ? employee->EmployeeID : 0;
}

float EmployeeManager::GetEmployeeSalary(std::uint32_t serial) const {
    const auto employee = _employeeModel->GetInfo(serial);
    return employee ? static_cast<float>(employee->Cost) : 0;
}

std::vector<EmployeeAddonModelInfo> EmployeeManager::GetEmployeeAddons(std::uint32_t serial) const {
    const auto employee = _employeeModel->GetInfo(serial);
    return employee ? employee->Addons : std::vector<EmployeeAddonModelInfo>();
}

float EmployeeManager::GetAllUnassignEmployeeSalary() const {
    std::int64_t total = 0;
    for (const auto& employee : _employeeModel->EmployeeModelInfos) {
        if (employee->RoomID == 0) total += employee->Cost;
    }
    return static_cast<float>(total);
}

int EmployeeManager::RandomNpcName(int genders) const {
    return Table<EmployeeNameDataTable>(EmployeeNameDataTable::TableName).RandomName(genders);
}

}  // namespace game
