// The roster: who is hired, where they work, what they cost and what they bring to a room.
// A serial that is not hired gives 0 or nothing.
#pragma once

#include "game/shell/module/GameModule.h"
#include "game/staff/employees/EmployeeModel.h"

namespace game {

class EmployeeManager : public GameModule {
public:
    // Nothing happens for one who is hired already.
    void HireEmployee(std::shared_ptr<EmployeeModelInfo> employee);
    // Records what the room's data has done; it changes no room. Room 0 is none.
    void AssignEmployee(std::uint32_t serial, int roomId);

    int GetEmployeeId(std::uint32_t serial) const;
    float GetEmployeeSalary(std::uint32_t serial) const;
    std::vector<EmployeeAddonModelInfo> GetEmployeeAddons(std::uint32_t serial) const;
    float GetAllUnassignEmployeeSalary() const;
    // A text id.
    int RandomNpcName(int genders) const;

private:
    void Init() override;

    std::shared_ptr<EmployeeModel> _employeeModel;
};

}  // namespace game
