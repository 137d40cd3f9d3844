// The save record of the player's place in the chain of missions.
#pragma once

#include <string>
#include <vector>

#include "framework/save/DataModel.h"
#include "game/Namespace.h"

namespace game {

struct MissionModelInfo {
    int MissionID = 0;
    // The progress as JSON, for the kinds that count.
    std::string Content;
    DESCRIBE(MissionModelInfo, (), MissionID, Content)
};

struct MissionModel : DataModel<MissionModel> {
    // Of several running missions keeps the earliest, and goes on from there.
    void ResetMission(int lastMissionId);
    // Moves on to the next mission, or to the first.
    void UpdateMissionModel() { MissionModelInfos = {{.MissionID = ++NewMissionID}}; }

    // The running mission.
    std::vector<MissionModelInfo> MissionModelInfos;
    // One past the last once the chain is finished.
    int NewMissionID = 0;
    bool active = false;
    DESCRIBE(MissionModel, (), MissionModelInfos, NewMissionID, active)
};

}  // namespace game
