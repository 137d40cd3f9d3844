#include "game/goals/missions/MissionManager.h"

#include "framework/tables/DataTableManager.h"
#include "game/shell/module/ModuleBase.h"

namespace game {

MissionManager::MissionManager(Action refreshView, Action notice)
    : _missions(Table<MissionDataTable>(MissionDataTable::TableName).MissionInfos),
      _missionModel(LoadRecord<MissionModel>()),
      _refreshView(std::move(refreshView)),
      _notice(std::move(notice)) {}

void MissionManager::Active() {
    _missionModel->active = true;
    SaveRecord(_missionModel);
}

void MissionManager::Init() {
    const int lastMissionId = static_cast<int>(_missions.size());
    _missionModel->ResetMission(lastMissionId);
    if (_missionModel->NewMissionID > lastMissionId) return;
    if (_missionModel->MissionModelInfos.empty()) _missionModel->UpdateMissionModel();
    UpdateMission();
}

bool MissionManager::EndOfMission(int missionId) {
    if (!_missionUnit || _missionUnit->MissionId() != missionId || !_missionUnit->Complete()) return false;
    _missionUnit = nullptr;
    _missionModel->UpdateMissionModel();
    // In the frame that pays the reward, so that the two are stored together.
    SaveRecord(_missionModel);
    return true;
}

void MissionManager::UpdateMission() {
    const MissionModelInfo& entry = _missionModel->MissionModelInfos.front();
    const MissionInfo* info = _missions.Find(entry.MissionID);
    if (!info) return;
    _missionUnit = IMissionUnit::Start(*info, entry.Content,
                                       {.complete = {this, &MissionManager::OnMissionComplete},
                                        .refreshView = _refreshView,
                                        .save = {this, &MissionManager::SaveProgress}});
}

void MissionManager::OnMissionComplete() {
    _refreshView();
    _notice();
}

void MissionManager::SaveProgress(std::string content) {
    _missionModel->MissionModelInfos.front().Content = std::move(content);
    SaveRecord(_missionModel);
}

}  // namespace game
