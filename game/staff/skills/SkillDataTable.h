// The skills that can be cast on rooms, and the energy that pays for them.
#pragma once

#include <string>
#include <vector>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"
#include "game/staff/skills/SkillType.h"
#include "game/world/WorldTypes.h"

namespace game {

struct SkillInfo {
    int ID = 0;
    game::SkillType SkillType = game::SkillType::None;
    std::vector<SectorType> ValidSectors;
    // A text with the amount, the value and the duration as its arguments.
    int Description = 0;
    std::string Icon;
    int MaxLevel = 0;
    // By level, from 0; beyond its end a list reads as 0. The uses and the seconds that the effect lasts, its strength.
    std::vector<int> amount;
    std::vector<float> Duration;
    std::vector<int> Values;
    // Skill points, and seconds of cooldown.
    int Cost = 0;
    int CD = 0;
    // Shards, by the level that is being left.
    std::vector<int> UpCost;
    DESCRIBE(SkillInfo, (), ID, SkillType, ValidSectors, Description, Icon, MaxLevel, amount, Duration, Values, Cost,
             CD, UpCost)
};

struct SkillDataTable : DataTable<SkillInfo> {
    static constexpr char TableName[] = "SkillConfig";

    OrderedMap<int, SkillInfo> SkillInfos;
    DESCRIBE(SkillDataTable, (), SkillInfos)
};

struct SkillPointInfo {
    // The points that the pool holds without research, and the seconds of energy that make one.
    int SkillPoint = 0;
    int CD = 0;
    DESCRIBE(SkillPointInfo, (), SkillPoint, CD)
};

struct SkillPointDataTable : DataTable<game::SkillPointInfo> {
    static constexpr char TableName[] = "SkillPointConfig";

    game::SkillPointInfo SkillPointInfo;
    DESCRIBE(SkillPointDataTable, (), SkillPointInfo)
};

}  // namespace game
