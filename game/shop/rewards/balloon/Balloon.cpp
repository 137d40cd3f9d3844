/*
 * Runs the balloon as a cycle: cooldown, wait for a video, flight, then either the next cooldown
 * or the reward dialog, whose end starts that cooldown. Activate sets the cycle going once the
 * player has enough stars. Every way round has to come back to StartCooldown, or no further
 * balloon would fly.
 */
#include "game/shop/rewards/balloon/Balloon.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/timer/Timer.h"
#include "game/shell/player/StarGate.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/rewards/Rewards.h"
#include "game/shop/rewards/balloon/BalloonDrift.h"
#include "platform/scene/Template.h"

namespace game {
namespace {

constexpr const char* BalloonPath = "Assets/GameRes/UI/Prefab/Common/Components/Balloon.prefab";
// Both before the gallery's bonus.
constexpr int CooldownTime = 360;
constexpr int RewardGems = 5;

}  // namespace

Task<> Balloon::Load() {
    // Detached, so that loading does not wait for the stars.
    Activate().Detach();
    return {};
}

Task<> Balloon::Activate() {
    co_await WaitForStars(*this, ActiveStar);
    UseDialog<BalloonGemRewardView>("gem_balloon");
    OnViewEvent<BalloonDrift>(BalloonDrift::Events::ShowGemReward, &Balloon::OnCaught);
    _balloonDrift =
        _assets.LoadAsset<Template>(BalloonPath)->Instantiate<BalloonDrift>(Module<Player>()->GetMainMenuTransform());
    StartCooldown();
}

void Balloon::StartCooldown() {
    // A gallery value of 25 takes 90 seconds off the 360 and leaves 270.
    const int seconds = CooldownTime - Rewards::BonusOn(CooldownTime, GalleryAddon::ExtraGemCDSub);
    _cooldown.Close();
    _cooldown = Entry().Timer().OpenCountdownOneSecond(seconds, {this, [this] { Launch().Detach(); }});
}

Task<> Balloon::Launch() {
    while (!Entry().Ads().HasVideoAds()) co_await Delay(1000);
    Module<GameTrack>()->VideoButtonTrack(Page());
    co_await _balloonDrift->Play();
    // Play also returns when a catch stops the flight. With the dialog up, OnDialogEnd starts the
    // cooldown, so it is not started here as well.
    if (!InDialog()) StartCooldown();
}

Task<> Balloon::OnCaught() {
    _balloonDrift->Stop();
    // Here the gallery's value counts as whole gems, not as a percentage: 2 makes an offer of 7.
    return OpenDialog(RewardGems + Module<Gallery>()->GetAddonValue(GalleryAddon::ExtraGemAdd));
}

void Balloon::OnDialogEnd(Outcome outcome, int gems) {
    if (outcome == Outcome::Granted) Rewards::GiveForVideo(ItemType::Gem, gems, Page());
    StartCooldown();
}

}  // namespace game
