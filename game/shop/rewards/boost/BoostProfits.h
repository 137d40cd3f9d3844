// Sells, for videos, time in which the whole world earns half as much again. It runs on while the game is closed.
#pragma once

#include "framework/timer/TimerHandle.h"
#include "framework/util/TimeUtil.h"
#include "game/shell/module/GameModule.h"

namespace game {

struct BoostProfitsData : DataModel<BoostProfitsData> {
    int TimeRemainning() const {
        return ToInt(static_cast<double>(std::max<TimeStamp>(EndTime - TimeUtil::GetTimeStamp(), 0)));
    }

    TimeStamp EndTime = 0;
    DESCRIBE(BoostProfitsData, (), EndTime)
};

class BoostProfits : public GameModule {
public:
    // The most seconds that can be stored up.
    static constexpr int TimeTotal = 3600;

    Task<> Load() override;

    bool IsAdBoost() const { return _data->TimeRemainning() > 0; }
    // Whether the player owns one of the shop's permanent boosts.
    static bool HasProfitProp();
    Task<> ShowBoostProfitsView();

private:
    void Init() override { _data = LoadRecord<BoostProfitsData>(); }

    Task<> OnIncrementalAdditive();
    void RunCountdown();
    void ShowTime(double remaining);
    void OnComplete();

    std::shared_ptr<BoostProfitsData> _data;
    // Valid for as long as the world has the boost.
    TimerHandle _countdown;
};

}  // namespace game
