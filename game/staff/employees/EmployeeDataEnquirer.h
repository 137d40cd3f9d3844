// The tables and save records that all parts of the employee feature share, and how a record reads on a screen.
#pragma once

#include "game/staff/employees/AddonIncubatorModel.h"
#include "game/staff/employees/EmployeeAddonDataTable.h"
#include "game/staff/employees/EmployeeDataTable.h"
#include "game/staff/employees/EmployeeNameDataTable.h"
#include "game/staff/employees/EmployeeTrainingDataTable.h"
#include "game/staff/employees/FreeEmployeeModel.h"

namespace game {

class EmployeeDataEnquirer {
public:
    EmployeeDataEnquirer();

    // Writes the three records.
    void SaveData() const;

    EmployeeRuntimeInfo Describe(const EmployeeModelInfo& employee) const;
    // The employee's own look, or the first one when the tables lack it.
    const EmployeeInfo& LookOf(const EmployeeModelInfo& employee) const;
    // An add-on that the table no longer has is left out.
    std::vector<EmployeeAddonRuntimeInfo> Describe(std::span<const EmployeeAddonModelInfo> addons) const;
    // The address of the body picture of one who wears no work wear.
    static std::string GetDefaultBody(int genders, int skinColor);

    const RecruitingDataTable& channels;
    const EmployeeDataTable& looks;
    const EmployeeAddonDataTable& addons;
    const EmployeeTrainingDataTable& trainingModes;
    const EmployeeNameDataTable& names;
    const EmployeeCostInfo& costs;
    const FreeRecruitingInfo& freeRecruiting;
    const EmployeeWorkWearDataTable& workWear;

    const std::shared_ptr<FreeEmployeeModel> office;
    const std::shared_ptr<AddonIncubatorModel> trainings;
    const std::shared_ptr<EmployeeModel> roster;

private:
    void Reconcile();
};

}  // namespace game
