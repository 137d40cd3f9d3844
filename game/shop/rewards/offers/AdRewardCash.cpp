/*
 * Sets the terms of the cash offer, works out its sum and pays it. The sum is drawn anew for each
 * opening of the dialog, and the payment is made at once, so the reward ends in the same call.
 */
#include "game/shop/rewards/offers/AdRewardCash.h"

#include "framework/util/RandomUtil.h"
#include "game/shell/player/Player.h"
#include "game/shop/rewards/Rewards.h"

namespace game {

Task<> AdRewardCash::Load() {
    return Begin<AdCashNotice, AdCashView>({.page = "extra_cash",
                                            .noticePath = "Assets/GameRes/UI/Prefab/MainMenu/ExtraCashAd.prefab",
                                            .minStars = 4,
                                            .claimWait = 60,
                                            .unclaimedWait = 10,
                                            .retryWait = 5,
                                            .window = 999'999});
}

int AdRewardCash::Amount(int stars, float bonus, float luck) {
    constexpr float CashPerStar = 750, RoundTo = 200;
    const float base = CashPerStar * (1 + bonus) * static_cast<float>(stars + 1);
    // Rounds to the nearest 200. With 4 stars, no bonus and a luck of 1, the base is 750 * 5 =
    // 3750, and 18.75 steps become 19, or 3800.
    return ToInt(std::floor(luck * base / RoundTo + 0.5f) * RoundTo);
}

int AdRewardCash::OfferedAmount() const {
    constexpr float MaxSpread = 0.2f;
    // One draw picks the direction and the next the size, up to a fifth either way.
    const bool more = RandomUtil::Range(0, 2) == 1;
    const float spread = RandomUtil::Range(0.0f, MaxSpread);
    return Amount(Module<Player>()->Star(), Rewards::Bonus(GalleryAddon::ExtraCashRevenueAddRatio),
                  more ? 1 + spread : 1 - spread);
}

void AdRewardCash::StartReward(int cash) {
    Rewards::GiveForVideo(ItemType::Cash, cash, Page());
    EndReward();
}

}  // namespace game
