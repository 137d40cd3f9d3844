// Hands out the daily rewards in their order, one on each local day that the player comes. A day missed costs nothing.
#pragma once

#include "game/shell/module/GameModule.h"
#include "game/shop/rewards/daily/DailyRewardData.h"

namespace game {

class DailyReward : public GameModule {
public:
    static constexpr int ActiveStar = 10;

    Task<> Load() override;
    Task<> ShowDailyRewardView();

private:
    void Init() override { _model = LoadRecord<DailyRewardModel>(); }

    Task<> Activate();
    Task<> OnClaimReward();

    std::shared_ptr<DailyRewardModel> _model;
};

}  // namespace game
