// Turns the time that the player was away into cash, and does what a pause calls for: saving, and notifications.
#pragma once

#include "framework/util/TimeUtil.h"
#include "game/shell/module/GameModule.h"
#include "game/shell/player/RewardAnimationData.h"

namespace game {

struct OffLineViewData;

struct GameOfflineData : DataModel<GameOfflineData> {
    void DefaultInit() override { LastGameTime = TimeUtil::GetTimeStamp(); }

    // The last moment that was played or paid for.
    TimeStamp LastGameTime = 0;
    DESCRIBE(GameOfflineData, (), LastGameTime)
};

class GameOffline : public GameModule {
public:
    // A shorter absence, in seconds, is paid without a word.
    static constexpr int MinPopTime = 180;

    Task<> Load() override;

    // What did not fit into the wallet and was banked. It is not saved, and the next offer drops it.
    int TempCash() const { return _tempCash; }
    // Seconds away until the wallet is full.
    static int CalculationFillCapacityTime();

private:
    void OnApplicationPause(bool paused) override;
    Task<> KeepStamping();
    void Stamp();

    void OnReturn();
    Task<> ShowOffer();
    void RefreshOffer();
    // Ends the offer and pays `times` its revenue.
    void Settle(int times, std::optional<RewardAnimationData> animation = {});

    Task<> Take(int times);
    Task<> OnClaim();
    Task<> OnLater();
    Task<> OnGotoShop();

    void SetTempCash(int cash);
    Task<> OnClaimTempCash();

    // From Load on.
    std::shared_ptr<GameOfflineData> _offlineData;
    std::shared_ptr<OffLineViewData> _offer;
    // False from a pause until the absence is settled: meanwhile the last game time stands still.
    bool _settled = false;
    int _tempCash = 0;
};

}  // namespace game
