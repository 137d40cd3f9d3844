// The seasons: at most one runs at a time, and opens its room until its track is full.
#pragma once

#include "game/goals/seasons/SeasonDataTable.h"
#include "game/goals/seasons/SeasonModel.h"
#include "game/shell/module/GameModule.h"

namespace game {

class SeasonManager : public GameModule {
public:
    void OnLoad() override;

    // Whether it is the running season's room and the track is not yet full.
    bool IsRoomSeason(int roomId) const;
    bool IsSeasonStartGuideOver() const;
    // The season's room has served a customer. If that fills the track, the room is reset inside this call.
    void OnFinishServe();

private:
    void Init() override;

    // Of the running season; null when none runs.
    const SeasonInfo* _season = nullptr;
    std::shared_ptr<SeasonModelInfo> _progress;
};

}  // namespace game
