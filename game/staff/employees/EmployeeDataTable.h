// What employees look like: a head of their own on a body in the work wear of the room they are in.
#pragma once

#include <string>
#include <vector>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"
#include "game/world/WorldTypes.h"

namespace game {

struct EmployeeInfo {
    int ID = 0;
    // 1 is male, any other value female.
    int Genders = 0;
    int SkinColor = 0;
    // The head model.
    std::string AssetPath;
    std::string Avatar;
    DESCRIBE(EmployeeInfo, (), ID, Genders, SkinColor, AssetPath, Avatar)
};

// Ids run from 1 without gaps.
struct EmployeeDataTable : DataTable<EmployeeInfo> {
    static constexpr char TableName[] = "Employee";

    const EmployeeInfo* GetInfo(int id) const { return EmployeeInfos.Find(id); }

    OrderedMap<int, EmployeeInfo> EmployeeInfos;
    DESCRIBE(EmployeeDataTable, (), EmployeeInfos)
};

struct EmployeeWorkWearInfo {
    int ID = 0;
    SectorType Sector = SectorType::Null;
    int Genders = 0;
    int SkinColor = 0;
    // The body model.
    std::string AssetPath;
    std::string BodyIcon;
    // Names of PuppetAnimationInfo rows; the first is the default.
    std::vector<std::string> Animation;
    DESCRIBE(EmployeeWorkWearInfo, (), ID, Sector, Genders, SkinColor, AssetPath, BodyIcon, Animation)
};

struct EmployeeWorkWearDataTable : DataTable<EmployeeWorkWearInfo> {
    static constexpr char TableName[] = "EmployeeWorkWear";

    const EmployeeWorkWearInfo* GetWorkWearInfo(SectorType sector, int genders, int skin) const {
        for (const auto& [id, wear] : EmployeeWorkWearInfos) {
            if (wear.Sector == sector && wear.Genders == genders && wear.SkinColor == skin) return &wear;
        }
        return nullptr;
    }

    OrderedMap<int, EmployeeWorkWearInfo> EmployeeWorkWearInfos;
    DESCRIBE(EmployeeWorkWearDataTable, (), EmployeeWorkWearInfos)
};

}  // namespace game
