/*
 * Collects free rewards and takes up what is offered for watching a video. The routines check the
 * module's state, and often that the button is in sight, before the first tap. Those for videos
 * also ask WouldWatchVideo, so that a player who dislikes them passes by. Most then wait for the
 * module to confirm the reward; the passing offers and the lucky cat have no such check.
 */
#include "game/shell/fever/Fever.h"
#include "game/shell/player/Player.h"
#include "game/shop/gembank/GemBank.h"
#include "game/shop/rewards/boost/BoostProfits.h"
#include "game/shop/rewards/daily/DailyReward.h"
#include "game/shop/rewards/gem_reward/GemReward.h"
#include "game/shop/rewards/offline/GameOffline.h"
#include "game/shop/rewards/roulette/GameRoulette.h"
#include "tools/playtest/auto/Routines.h"

namespace playtest::routines {

using namespace game;

bool ClaimDailyReward(Hands& hands) {
    const DailyRewardModel& days = hands.Game().Record<DailyRewardModel>();
    if (!days.CanClaimed() || !Hands::Sees("dailyReward_btn")) return false;
    hands.Open("DailyRewardView", "dailyReward_btn");
    hands.Tap("ClaimBtn", [&] { return !days.CanClaimed(); });
    return true;
}

bool ClaimVideoGems(Hands& hands) {
    const Ref<GemReward> reward = Module<GemReward>();
    const int tier = reward->Claim() + 1;
    // The next tier is one past Claim(): after tier 1 it is 2. Comparing with the size first
    // matters, because at() throws once the last tier is claimed.
    if (tier == std::ssize(GemReward::AwardInfos) || reward->VideoNumber() < GemReward::AwardInfos.at(tier).videoNumber)
        return false;
    hands.Open("MissionView", "DailyGem_btn");
    hands.Tap("ClaimBtn", [&] { return reward->Claim() >= tier; });
    return true;
}

bool EmptyGemBank(Hands& hands) {
    const Ref<GemBank> bank = Module<GemBank>();
    if (!bank->IsFree() || !bank->IsTarget()) return false;
    hands.Open("GemBankView", "gem_bank_btn");
    hands.Tap("FreeClaimBtn", [&] { return !bank->IsFree(); });
    return true;
}

bool TakeBankedCash(Hands& hands) {
    constexpr int RoomyPercent = 40;
    const int banked = Module<GameOffline>()->TempCash();
    if (banked == 0 || !Module<Player>()->CashLessRate(RoomyPercent)) return false;
    hands.Open("TmpSaveView", "tempSave_btn");
    // Any drop in the banked sum counts as success, so a claim that moves only part of it will do.
    hands.Tap("claim_btn", [banked] { return Module<GameOffline>()->TempCash() < banked; });
    return true;
}

bool TakeVideoOffer(Hands& hands) {
    if (!hands.WouldWatchVideo()) return false;
    // The first notice in sight wins, so the order of this list is the order of preference.
    for (const char* notice : {"cash_offer_btn", "balloon_btn", "no_waste_btn", "instant_finish_btn"}) {
        if (!Hands::Sees(notice)) continue;
        hands.Tap(notice);
        hands.Tap("video_btn");
        return true;
    }
    return false;
}

bool BoostProfit(Hands& hands) {
    const Ref<BoostProfits> boost = Module<BoostProfits>();
    if (boost->IsAdBoost() || !hands.WouldWatchVideo() || !Hands::Sees("adBoost_btn")) return false;
    hands.Open("BoostProfitsView", "adBoost_btn");
    hands.Tap("ClaimBtn", [&] { return boost->IsAdBoost(); });
    return true;
}

bool SpinWheel(Hands& hands) {
    // The due time is read afresh at each call: it must have passed before the spin, and lie in
    // the future again afterwards.
    const auto isDue = [] { return Module<GameRoulette>()->VideoEndTime() <= TimeUtil::GetTimeStamp(); };
    if (!hands.WouldWatchVideo() || !Hands::Sees("roulette_btn") || !isDue()) return false;
    hands.Open("RouletteView", "roulette_btn");
    hands.Tap("AdDrawBtn", [&] { return !isDue(); });
    return true;
}

bool StartFever(Hands& hands) {
    const Ref<Player> player = Module<Player>();
    // The bar must be full and no fever running, since the tap is judged by whether fever begins.
    if (player->GetCurFever() < Fever::FeverLimit || player->InFever() || !hands.WouldWatchVideo()) return false;
    hands.Tap("fever_btn", [&] { return player->InFever(); });
    return true;
}

bool FollowLuckyCat(Hands& hands) {
    constexpr int Looks = 20;
    constexpr double Glance = 0.5;
    if (!Hands::Sees("nav_btn")) return false;
    hands.Tap("nav_btn");
    // Pickups are tapped for 20 looks of 0.5 s, about 10 s. They may vanish at any moment, hence
    // TapIfInSight, which does not throw when there is none.
    for (int look = 0; look < Looks; ++look) {
        hands.TapIfInSight("cash_pickup");
        hands.Game().Wait(Glance);
    }
    return true;
}

}  // namespace playtest::routines
