/*
 * Reduces several running missions to the one with the lowest id: 4 and 6 become 4, and
 * NewMissionID follows.
 */
#include "game/goals/missions/MissionModel.h"

#include <algorithm>

namespace game {

void MissionModel::ResetMission(int lastMissionId) {
    if (MissionModelInfos.size() <= 1 || NewMissionID >= lastMissionId) return;
    MissionModelInfos = {std::ranges::min(MissionModelInfos, {}, &MissionModelInfo::MissionID)};
    NewMissionID = MissionModelInfos.front().MissionID;
}

}  // namespace game
