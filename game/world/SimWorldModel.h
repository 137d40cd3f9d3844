// The save record of what spans rooms: builders, cleaning targets and the day's vault refills.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/save/DataModel.h"
#include "framework/util/TimeUtil.h"
#include "game/Namespace.h"

namespace game {

struct SimWorldModel : DataModel<SimWorldModel> {
    static constexpr int CleanerCount = 4;

    // By cleaning cube, from 0: an index into SimWorldConst::CleanTargetList. Empty until first used.
    std::vector<int> CleanRooms;
    int upgradingTools = 1;
    // When the refills are renewed, in Unix seconds, and how many are left until then.
    TimeStamp FillRefreshEndTime = 0;
    int FillLimit = 0;
    DESCRIBE(SimWorldModel, (), CleanRooms, upgradingTools, FillRefreshEndTime, FillLimit)
};

}  // namespace game
