// The seasons, in the order in which they can start.
#pragma once

#include <vector>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"

namespace game {

// The first three have the numbers of their items. A story's parameter is a guide id, and a skill's the skill's id.
enum class SeasonBonusType { None, Cash, Gem, Token, Story, Skill };

struct SeasonInfo {
    int ID = 0;
    int Name = 0;
    int RoomId = 0;
    int Stars = 0;
    // Per served customer, without and with the pass.
    int ServeExp = 0;
    int VipServeExp = 0;
    std::string ExpIcon, RoomIcon;
    // By level of the track: the experience that it takes, its free reward and the pass's.
    std::vector<int> BonusExp;
    std::vector<SeasonBonusType> BonusType, VipBonusType;
    std::vector<int> BonusNumber, BonusParam, VipBonusNumber, VipBonusParam;
    // In seconds.
    int Duration = 0;
    float SpawnInterval = 0;
    int StaffId = 0;
    std::string StaffIcon;
    int StaffDesc = 0;
    int PetId = 0;
    // The introduction, and the endings with and without a full track.
    int StartGuide = 0;
    int HappyGuide = 0;
    int BadGuide = 0;
    std::string ButtonImage, NpcViewBadge, NpcViewBackground;

    DESCRIBE(SeasonInfo, (), ID, Name, RoomId, Stars, ServeExp, VipServeExp, ExpIcon, RoomIcon, BonusExp, BonusType,
             BonusNumber, BonusParam, VipBonusType, VipBonusNumber, VipBonusParam, Duration, SpawnInterval, StaffId,
             StaffIcon, StaffDesc, PetId, StartGuide, HappyGuide, BadGuide, ButtonImage, NpcViewBadge,
             NpcViewBackground)
};

struct SeasonDataTable : DataTable<SeasonInfo> {
    static constexpr char TableName[] = "Season";

    const SeasonInfo* GetInfo(int id) const { return SeasonInfos.Find(id); }

    OrderedMap<int, SeasonInfo> SeasonInfos;
    DESCRIBE(SeasonDataTable, (), SeasonInfos)
};

}  // namespace game
