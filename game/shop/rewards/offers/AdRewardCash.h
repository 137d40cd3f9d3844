// The timed offer of a sum of cash that grows with the star total.
#pragma once

#include "game/shop/rewards/offers/TimedOffer.h"

namespace game {

class AdRewardCash : public TimedOffer {
public:
    Task<> Load() override;

    // `bonus` is a share of 1, and `luck` a factor round 1.
    static int Amount(int stars, float bonus, float luck);

private:
    int OfferedAmount() const override;
    void StartReward(int cash) override;
};

}  // namespace game
