// Makes new employees at random. Each takes a serial, hired or not; nothing is saved.
#pragma once

#include "game/staff/employees/EmployeeDataEnquirer.h"

namespace game {

class EmployeeFactory {
public:
    explicit EmployeeFactory(const EmployeeDataEnquirer& data) : _data(data) {}

    EmployeeModelInfo GenerateEmployee(const RecruitingInfo& weights) const;

private:
    int RandomCost(int quality) const;
    std::vector<EmployeeAddonModelInfo> RandomAddons(int quality) const;

    const EmployeeDataEnquirer& _data;
};

}  // namespace game
