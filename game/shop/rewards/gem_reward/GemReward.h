// Pays gems, in three tiers, for the videos watched during one local day. The mission view shows and claims them.
#pragma once

#include <array>

#include "framework/util/TimeUtil.h"
#include "game/shell/module/GameModule.h"

namespace game {

struct GemRewardModel : DataModel<GemRewardModel> {
    // The local midnight that began the day being counted.
    TimeStamp updateTime = 0;
    int videoNumber = 0;
    // The highest tier paid today; -1 for none.
    int claim = -1;
    DESCRIBE(GemRewardModel, (), updateTime, videoNumber, claim)
};

class GemReward : public GameModule {
public:
    struct AwardInfo {
        int videoNumber;
        int gemNumber;
    };
    static constexpr std::array<AwardInfo, 3> AwardInfos{{{2, 10}, {4, 20}, {7, 40}}};

    Task<> Load() override;

    int VideoNumber() const { return _model->videoNumber; }
    int Claim() const { return _model->claim; }
    // Pays every tier that is reached and not yet paid.
    void ClaimReward();

    // Runs after every change.
    Action RefreshCall;

private:
    void Init() override;

    void StartNewDay();
    void WaitForMidnight();
    void CountVideo();
    void Publish();

    std::shared_ptr<GemRewardModel> _model;
};

}  // namespace game
