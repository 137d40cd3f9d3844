/*
 * Walks the player through the missions one by one and keeps the place in a saved record. Init
 * repairs the record and starts the current mission. When its reward is claimed, EndOfMission
 * drops it and moves the record on, and a separate call of UpdateMission starts the next. The
 * running mission reaches back through callbacks, to store its progress and to announce its
 * completion.
 */
#include "game/goals/missions/MissionManager.h"

#include "framework/tables/DataTableManager.h"
#include "game/shell/module/ModuleBase.h"
#include "platform/core/Log.h"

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
    // The keys run from 1 to n without gaps, so the size is also the last id. With 40 missions, 41
    // marks a finished chain.
    const int lastMissionId = static_cast<int>(_missions.size());
    // None yet, and one past the last once the chain is finished, are in no table either.
    const auto isKnown = [&](int id) { return id == 0 || id == lastMissionId + 1 || _missions.contains(id); };
    if (!isKnown(_missionModel->NewMissionID))
        Log::Warning("The saved next mission {} is in no table", _missionModel->NewMissionID);
    for (const MissionModelInfo& entry : _missionModel->MissionModelInfos) {
        if (!isKnown(entry.MissionID)) Log::Warning("The saved mission {} is in no table", entry.MissionID);
    }
    _missionModel->ResetMission(lastMissionId);
    if (_missionModel->NewMissionID > lastMissionId) return;
    // A new record has NewMissionID 0 and no entries, and this makes mission 1 the running one.
    if (_missionModel->MissionModelInfos.empty()) _missionModel->UpdateMissionModel();
    UpdateMission();
}

bool MissionManager::EndOfMission(int missionId) {
    // The id guards against a claim for a mission that has already been replaced, and a second
    // claim finds no unit, so a reward is granted once.
    if (!_missionUnit || _missionUnit->MissionId() != missionId || !_missionUnit->Complete()) return false;
    _missionUnit = nullptr;
    _missionModel->UpdateMissionModel();
    // In the frame that pays the reward, so that the two are stored together.
    SaveRecord(_missionModel);
    return true;
}

void MissionManager::UpdateMission() {
    // The list must not be empty here. UpdateMissionModel, which Init and EndOfMission call, puts
    // the entry there.
    const MissionModelInfo& entry = _missionModel->MissionModelInfos.front();
    const MissionInfo* info = _missions.Find(entry.MissionID);
    // After the last mission the entry's id is n + 1, which has no row, and no unit is started.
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
