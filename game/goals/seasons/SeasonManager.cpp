#include "game/goals/seasons/SeasonManager.h"

#include <numeric>

#include "framework/tables/DataTableManager.h"
#include "game/goals/guide/GameGuide.h"
#include "game/world/SimWorld.h"

namespace game {

void SeasonManager::Init() {
    const auto model = LoadRecord<SeasonModel>();
    for (const auto& [id, season] : Table<SeasonDataTable>(SeasonDataTable::TableName).SeasonInfos) {
        const auto progress = model->GetInfo(id);
        if (!progress || progress->EndTime <= TimeUtil::GetTimeStamp()) continue;
        _season = &season;
        _progress = progress;
    }
}

void SeasonManager::OnLoad() {
    Module<SimWorld>()->UpdateSeasonRoof(!_season || !IsRoomSeason(_season->RoomId)).Detach();
}

bool SeasonManager::IsRoomSeason(int roomId) const {
    return _season && _season->RoomId == roomId &&
           _progress->Exp < std::reduce(_season->BonusExp.begin(), _season->BonusExp.end());
}

void SeasonManager::OnFinishServe() {
    if (!_season) return;
    _progress->Exp += _season->ServeExp;
    SaveRecord(LoadRecord<SeasonModel>());
    if (IsRoomSeason(_season->RoomId)) return;
    Module<SimWorld>()->ResetSeasonRoom(_season->RoomId).Detach();
    Module<SimWorld>()->UpdateSeasonRoof(true).Detach();
}

bool SeasonManager::IsSeasonStartGuideOver() const {
    return _season && Module<GameGuide>()->CompleteGuide(_season->StartGuide);
}

}  // namespace game
