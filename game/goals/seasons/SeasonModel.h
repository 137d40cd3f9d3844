// The save record of the player's progress in each season.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/save/DataModel.h"
#include "framework/util/TimeUtil.h"
#include "game/Namespace.h"

namespace game {

struct SeasonModelInfo {
    // Makes room for the claims of a track of so many levels.
    void FitTrack(std::size_t levels) {
        for (auto* status : {&BonusStatus, &VipBonusStatus}) status->resize(std::max(status->size(), levels));
    }

    int ID = 0;
    // 0 until the season starts.
    TimeStamp EndTime = 0;
    // By level: 1 once the free, or the pass's, reward is claimed.
    std::vector<int> BonusStatus, VipBonusStatus;
    int Exp = 0;
    DESCRIBE(SeasonModelInfo, (), ID, EndTime, BonusStatus, VipBonusStatus, Exp)
};

struct SeasonModel : DataModel<SeasonModel> {
    std::shared_ptr<SeasonModelInfo> GetInfo(int id) const {
        const auto found = std::ranges::find(SeasonModelInfos, id, &SeasonModelInfo::ID);
        return found == SeasonModelInfos.end() ? nullptr : *found;
    }
    void OnAfterDeserialize() override { std::erase(SeasonModelInfos, nullptr); }

    std::vector<std::shared_ptr<SeasonModelInfo>> SeasonModelInfos;
    DESCRIBE(SeasonModel, (), SeasonModelInfos)
};

}  // namespace game
