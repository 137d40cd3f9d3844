// Sends a balloon across the screen every few minutes. Whoever catches it is offered gems for a video.
#pragma once

#include "framework/timer/TimerHandle.h"
#include "game/shop/rewards/offers/VideoRewardModule.h"

namespace game {

class BalloonDrift;

class Balloon : public VideoRewardModule {
public:
    static constexpr int ActiveStar = 20;

    Task<> Load() override;

private:
    Task<> Activate();
    void StartCooldown();
    Task<> Launch();
    Task<> OnCaught();
    void OnDialogEnd(Outcome outcome, int gems) override;

    SyncAssetBlock _assets;
    Ref<BalloonDrift> _balloonDrift;
    TimerHandle _cooldown;
};

}  // namespace game
