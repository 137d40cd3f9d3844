// The lucky wheel: a spin costs a video every few hours, or gems at any time.
#pragma once

#include "framework/util/TimeUtil.h"
#include "game/shell/module/GameModule.h"

namespace game {

struct RouletteInfo;
struct RouletteViewData;

struct RouletteModel : DataModel<RouletteModel> {
    // When the last video spin was asked for.
    TimeStamp lastLotteryTime = 0;
    DESCRIBE(RouletteModel, (), lastLotteryTime)
};

class GameRoulette : public GameModule {
public:
    static constexpr int ActiveStar = 22;

    Task<> Load() override;

    // When the next video spin can be had.
    TimeStamp VideoEndTime() const;

private:
    void Init() override { _model = LoadRecord<RouletteModel>(); }
    void OnApplicationPause(bool paused) override;

    Task<> Activate();
    Task<> OnShowRouletteView();
    Task<> OnVideoLottery();
    Task<> OnGemLottery();
    Task<> Spin(int RouletteInfo::* weight);
    Task<> IssuingReward();

    std::shared_ptr<RouletteModel> _model;
    // The price and the prizes that the view shows are the ones charged and paid.
    std::shared_ptr<RouletteViewData> _viewData;
    // The sector that was drawn, until its prize is paid.
    std::optional<std::size_t> _won;
    SyncAssetBlock _assets;
};

}  // namespace game
