// The names that employees and guests are given.
#pragma once

#include <vector>

#include "framework/tables/IDataTable.h"
#include "framework/util/RandomUtil.h"
#include "game/Namespace.h"

namespace game {

struct EmployeeNameInfo {
    int Name = 0;
    int Genders = 0;
    DESCRIBE(EmployeeNameInfo, (), Name, Genders)
};

struct EmployeeNameDataTable : DataTable<EmployeeNameInfo> {
    static constexpr char TableName[] = "EmployeeName";

    // A text id. 1 is male, and any other value female.
    int RandomName(int genders) const {
        std::vector<int> fitting;
        for (const EmployeeNameInfo& row : Names) {
            if ((row.Genders == 1) == (genders == 1)) fitting.push_back(row.Name);
        }
        return RandomUtil::Pick(fitting);
    }

    std::vector<EmployeeNameInfo> Names;
    DESCRIBE(EmployeeNameDataTable, (), Names)
};

}  // namespace game
