// The odds with which employees are drawn, and what they ask as salary.
#pragma once

#include <array>
#include <vector>

#include "framework/tables/IDataTable.h"
#include "framework/util/RandomUtil.h"
#include "game/Namespace.h"
#include "game/staff/employees/EmployeeRuntimeInfo.h"

namespace game {

// Weights of the three qualities.
struct RecruitingInfo {
    // Common when no weight is positive.
    int RandomQuality() const {
        return QualityType::Common + RandomUtil::Rand(std::array{CommonRatio, RareRatio, EpicRatio});
    }

    int CommonRatio = 0;
    int RareRatio = 0;
    int EpicRatio = 0;
    DESCRIBE(RecruitingInfo, (), CommonRatio, RareRatio, EpicRatio)
};

// For the employees that other features give away. A row's position is its channel.
struct RecruitingDataTable : DataTable<RecruitingInfo> {
    static constexpr char TableName[] = "Recruiting";

    std::vector<RecruitingInfo> RecruitingInfos;
    DESCRIBE(RecruitingDataTable, (), RecruitingInfos)
};

struct FreeRecruitingInfo : RecruitingInfo {
    int EmployeeNumber = 0;
    // Seconds.
    int AutoRefreshInterval = 0;
    // Refreshes by video a day.
    int RefreshLimit = 0;
    DESCRIBE(FreeRecruitingInfo, (RecruitingInfo), EmployeeNumber, AutoRefreshInterval, RefreshLimit)
};

// For the candidates of the recruiting office.
struct FreeRecruitingDataTable : DataTable<game::FreeRecruitingInfo> {
    static constexpr char TableName[] = "FreeRecruiting";

    game::FreeRecruitingInfo FreeRecruitingInfo;
    DESCRIBE(FreeRecruitingDataTable, (), FreeRecruitingInfo)
};

struct EmployeeCostInfo {
    int CommonCost = 0;
    int RareCost = 0;
    int EpicCost = 0;
    // The most by which a salary differs from these, as a fraction.
    float FloatingRatio = 0;
    DESCRIBE(EmployeeCostInfo, (), CommonCost, RareCost, EpicCost, FloatingRatio)
};

struct EmployeeCostDataTable : DataTable<EmployeeCostInfo> {
    static constexpr char TableName[] = "EmployeeCost";

    EmployeeCostInfo CostInfo;
    DESCRIBE(EmployeeCostDataTable, (), CostInfo)
};

}  // namespace game
