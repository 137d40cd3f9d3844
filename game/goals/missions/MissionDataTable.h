// The chain of missions. Its rows are keyed 1 to n and are played in that order.
#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"
#include "game/shell/player/ItemType.h"

namespace game {

enum class MissionType {
    None,
    ConstructionBuilding,
    CompleteService,
    UpgradeBuildingAddon,
    UpgradeTechToLevel,
    CompleteAppointment,
    RewardVideo,
};
DESCRIBE_ENUM(MissionType, None, ConstructionBuilding, CompleteService, UpgradeBuildingAddon, UpgradeTechToLevel,
              CompleteAppointment, RewardVideo)

struct MissionInfo {
    int MissionID = 0;
    int Description = 0;
    game::MissionType MissionType = game::MissionType::None;
    // By kind: a room, a sector, "room-level" or a technology.
    std::string TaskUseData;
    int TargetValue = 0;
    ItemType RewardType = ItemType::Cash;
    std::int64_t RewardNumber = 0;
    // For the gem bank.
    int GainGem = 0;
    DESCRIBE(MissionInfo, (), MissionID, Description, MissionType, TaskUseData, TargetValue, RewardType, RewardNumber,
             GainGem)
};

struct MissionDataTable : DataTable<MissionInfo> {
    static constexpr char TableName[] = "Mission";

    OrderedMap<int, MissionInfo> MissionInfos;
    DESCRIBE(MissionDataTable, (), MissionInfos)
};

}  // namespace game
