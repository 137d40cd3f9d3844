/*
 * Offers a buff for a fixed time: the amount of the dialog is the effect's length in seconds. Once
 * granted, the buff goes on and a countdown runs, during which the notice shows the time left; at
 * its end the buff goes off and the offer's cycle resumes.
 */
#include "game/shop/rewards/offers/EffectOffer.h"

#include "framework/timer/Timer.h"
#include "game/shell/module/Sounds.h"
#include "game/world/SimWorld.h"

namespace game {
namespace {

// Both in game seconds.
constexpr int WindowTime = 20;
constexpr int EffectTime = 60;

}  // namespace

Task<> AdRewardInstantFinish::Load() {
    constexpr int MinStars = 10, Wait = 67;
    return Begin<InstantFinishNotice, InstantFinishView>(
        TermsOf("instant_finish", "Assets/GameRes/UI/Prefab/MainMenu/InstantFinishAd.prefab", MinStars, Wait));
}

Task<> AdRewardNoWaste::Load() {
    constexpr int MinStars = 15, Wait = 73;
    return Begin<NoWasteNotice, NoWasteView>(
        TermsOf("no_waste", "Assets/GameRes/UI/Prefab/MainMenu/NoWasteAd.prefab", MinStars, Wait));
}

TimedOffer::Terms EffectOffer::TermsOf(const char* page, const char* noticePath, int minStars, int wait) {
    return {page, noticePath, minStars, wait, wait, wait, WindowTime};
}

int EffectOffer::OfferedAmount() const { return EffectTime; }

void EffectOffer::StartReward(int seconds) {
    Module<SimWorld>()->EnableBuff(_buff, true);
    Entry().Timer().OpenCountdownOneSecond(seconds, {this, &EffectOffer::StopReward}, false,
                                           {this, &EffectOffer::RefreshTime});
    // The window may have run out while the dialog was open, which hid the notice, so it is shown
    // again before it turns to the effect's time.
    Notice().Show();
    Notice().SetHitStatus(seconds);
    PlayUISound("season_prize_claim");
}

void EffectOffer::StopReward() {
    Module<SimWorld>()->EnableBuff(_buff, false);
    EndReward();
}

}  // namespace game
