// The save record of the recruiting office.
#pragma once

#include "framework/util/TimeUtil.h"
#include "game/staff/employees/EmployeeModel.h"

namespace game {

struct FreeEmployeeModelInfo {
    static constexpr int Open = 0;
    static constexpr int Hired = 1;

    game::EmployeeModelInfo EmployeeModelInfo;
    int Status = Open;
    DESCRIBE(FreeEmployeeModelInfo, (), EmployeeModelInfo, Status)
};

struct FreeEmployeeModel : DataModel<FreeEmployeeModel> {
    static constexpr int FirstRefreshLimit = 6;

    void DefaultInit() override { RefreshLimit = FirstRefreshLimit; }

    std::vector<FreeEmployeeModelInfo> FreeEmployeeModelInfos;
    // When the refreshes by video are restored.
    TimeStamp EndTime = 0;
    // When the candidates are replaced.
    TimeStamp RefreshTime = 0;
    // The refreshes by video that are left today.
    int RefreshLimit = 0;
    DESCRIBE(FreeEmployeeModel, (), FreeEmployeeModelInfos, EndTime, RefreshTime, RefreshLimit)
};

}  // namespace game
