/*
 * Matches the season table with the player's saved records and holds the season that is running.
 * The constructor sorts seasons by their saved end time, StartSeason() writes that time and
 * FinishSeason() drops the runtime object but leaves the record. A nonzero end time therefore
 * marks a season as used up.
 */
#include "game/goals/seasons/SeasonData.h"

#include "game/shell/module/ModuleBase.h"
#include "platform/core/Log.h"

namespace game {

SeasonData::SeasonData(const SeasonDataTable& table, std::shared_ptr<SeasonModel> model)
    : _table(table), _model(std::move(model)) {
    // Kept in the record, for tables that may know them again.
    for (const auto& saved : _model->SeasonModelInfos) {
        if (!_table.SeasonInfos.contains(saved->ID)) Log::Warning("The saved season {} is in no table", saved->ID);
    }
    for (const auto& [id, season] : _table.SeasonInfos) {
        if (!_model->GetInfo(id)) _model->SeasonModelInfos.push_back(std::make_shared<SeasonModelInfo>(id));
        const auto progress = _model->GetInfo(id);
        progress->FitTrack(season.BonusExp.size());
        // Zero means never started, so the season stays available to StartSeason().
        if (progress->EndTime == 0) continue;
        if (TimeUtil::GetTimeStamp() < progress->EndTime) {
            _curSeason = std::make_shared<SeasonRuntimeInfo>(season, progress);
        } else {
            _obsoleteSeasons.emplace_back(season, progress);
        }
    }
}

bool SeasonData::StartSeason(int star) {
    if (_curSeason) return false;
    for (const auto& [id, season] : _table.SeasonInfos) {
        const auto progress = _model->GetInfo(id);
        // A season that asks for too many stars is passed over, not waited for: with 12 stars, one
        // that needs 20 is skipped and a later one that needs 10 can start.
        if (season.Stars > star || progress->EndTime != 0) continue;
        progress->EndTime = TimeUtil::GetTimeStamp() + season.Duration;
        _curSeason = std::make_shared<SeasonRuntimeInfo>(season, progress);
        SaveModel();
        return true;
    }
    return false;
}

// Needs a running season.
int SeasonData::FinishSeason() { return std::exchange(_curSeason, nullptr)->Info().RoomId; }

void SeasonData::SaveModel() const { SaveRecord(_model); }

}  // namespace game
