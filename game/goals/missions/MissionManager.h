// The chain of missions and its record. One mission runs at a time, and every change is saved at once.
#pragma once

#include "game/goals/missions/IMissionUnit.h"
#include "game/goals/missions/MissionModel.h"

namespace game {

class MissionManager {
public:
    // `refreshView` runs whenever the running mission advances, and then `notice` if that completed it.
    MissionManager(Action refreshView, Action notice);
    MissionManager(const MissionManager&) = delete;

    bool IsActive() const { return _missionModel->active; }
    void Active();

    // Null before Init, between two missions and after the last.
    const std::shared_ptr<IMissionUnit>& MissionUnit() const { return _missionUnit; }
    // Takes the chain up where the record left it.
    void Init();
    // False unless that mission is running and complete.
    bool EndOfMission(int missionId);
    // Starts the mission whose turn it is, if there is one.
    void UpdateMission();

private:
    void OnMissionComplete();
    void SaveProgress(std::string content);

    const OrderedMap<int, MissionInfo>& _missions;
    std::shared_ptr<MissionModel> _missionModel;
    std::shared_ptr<IMissionUnit> _missionUnit;
    Action _refreshView;
    Action _notice;
};

}  // namespace game
