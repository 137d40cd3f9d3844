// Which season runs, which are over and which starts next. Each is offered once.
#pragma once

#include "game/goals/seasons/SeasonRuntimeInfo.h"

namespace game {

class SeasonData {
public:
    // Sorts the seasons by their saved end time, and gives a record to those that have none.
    SeasonData(const SeasonDataTable& table, std::shared_ptr<SeasonModel> model);

    // Null when none runs.
    const std::shared_ptr<SeasonRuntimeInfo>& CurSeason() const { return _curSeason; }
    // Those that had ended when the game started.
    const std::vector<SeasonRuntimeInfo>& ObsoleteSeasons() const { return _obsoleteSeasons; }

    // Starts the first season that has never run and asks for no more stars, unless one is running.
    bool StartSeason(int star);
    // Forgets the running season, and answers its room's id.
    int FinishSeason();
    void SaveModel() const;

private:
    const SeasonDataTable& _table;
    std::shared_ptr<SeasonModel> _model;
    std::shared_ptr<SeasonRuntimeInfo> _curSeason;
    std::vector<SeasonRuntimeInfo> _obsoleteSeasons;
};

}  // namespace game
