// The technologies that can be researched.
#pragma once

#include <string>
#include <vector>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"
#include "game/shell/player/ItemType.h"
#include "game/world/AddonType.h"

namespace game {

// The technologies that give no add-on: a feature reads their value.
namespace TechnologyId {
inline constexpr int ExtraCandidates = 104;
inline constexpr int RecruitingMinutes = 105;
inline constexpr int ResearchDiscount = 107;
inline constexpr int GiftCells = 113;
inline constexpr int SkillPoints = 114;
}  // namespace TechnologyId

struct TechnologyInfo {
    bool IsMainNode() const { return Parent == 0; }

    int ID = 0;
    int BgIndex = 0;
    int MaxLevel = 0;
    // The node that it hangs from in the view, and the technology that must be researched first; 0 for none.
    int Parent = 0;
    int Condition = 0;
    int Star = 0;
    // By the level that is being left.
    std::vector<ItemType> CostType;
    std::vector<int> Cost, TimeSpent;
    std::string Icon;
    int Name = 0;
    int Description = 0;
    game::AddonType AddonType = game::AddonType::Null;
    // By level, from 0.
    std::vector<int> AddonValue, GainGems;
    // The unit after a value.
    std::string Assemble;
    DESCRIBE(TechnologyInfo, (), ID, BgIndex, MaxLevel, Parent, Condition, Star, CostType, Cost, TimeSpent, Icon, Name,
             Description, AddonType, AddonValue, Assemble, GainGems)
};

struct TechnologyDataTable : DataTable<TechnologyInfo> {
    static constexpr char TableName[] = "TechnologyTree";

    OrderedMap<int, TechnologyInfo> TechnologyInfos;
    DESCRIBE(TechnologyDataTable, (), TechnologyInfos)
};

}  // namespace game
