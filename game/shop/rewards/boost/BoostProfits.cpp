/*
 * Keeps the boost as an end time in the save record, and brings the world's revenue, the dialog
 * and the player's ads time into line with it. A video moves the end time on, and RunCountdown
 * then starts or restarts the timer. Its ticks go to ShowTime, and its end takes the boost from
 * the world again. Load resumes a boost that still has time left.
 */
#include "game/shop/rewards/boost/BoostProfits.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/timer/Timer.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/GameShop.h"
#include "game/shop/rewards/Rewards.h"
#include "game/shop/rewards/boost/BoostProfitsView.h"
#include "game/world/SimWorld.h"

namespace game {
namespace {

constexpr float BoostPercent = 50;
constexpr int ProfitProps[] = {2, 3};

// The seconds that one video adds.
int AddStep() {
    constexpr float TimeAddition = 600;
    // A gallery value of 50 adds 300 to the 600, so one video brings 900 seconds.
    return ToInt(std::floor(Rewards::Bonus(GalleryAddon::AdBoostDurationAddRatio) * TimeAddition + TimeAddition));
}

// The world is told the old value as well as the new one: 0 to 50 when the boost starts, 50 to 0
// when it ends.
void ChangeWorldBoost(float from, float to) {
    Module<SimWorld>()->UpdateAddonType(std::array{UpdateAddonArg{AddonType::RevenueAddRatio, from, to}});
}

}  // namespace

Task<> BoostProfits::Load() {
    using Events = BoostProfitsView::Events;
    OnViewEvent<MainMenuView>(MainMenuView::Events::ExtraCash, &BoostProfits::ShowBoostProfitsView);
    OnViewEvent<BoostProfitsView>(Events::IncrementalAdditive, &BoostProfits::OnIncrementalAdditive);
    OnViewEvent<BoostProfitsView>(Events::GotoShop,
                                  [] { return Module<GameShop>()->ShowShopView(GameShop::Default_Profit); });
    CloseOnViewEvent<BoostProfitsView>();

    // Run once at loading for a boost owned already, and on each purchase event for one bought
    // during play.
    const auto showLimit = [] {
        if (HasProfitProp()) Module<Player>()->SetBoostLimit();
    };
    showLimit();
    AddModuleEventListener(PurchaseEventArgs::EventId, showLimit);
    if (IsAdBoost()) RunCountdown();
    return {};
}

bool BoostProfits::HasProfitProp() {
    return std::ranges::any_of(ProfitProps, [](int prop) { return Module<GameShop>()->HasProp(prop); });
}

Task<> BoostProfits::ShowBoostProfitsView() {
    // The dialog that is already up, or on its way, is no new showing of its button.
    if (HasUI<BoostProfitsView>()) co_return;
    if (!co_await ShowUI<BoostProfitsView>("BoostProfitsView", Spawn<BoostProfitsViewData>(_data, AddStep())))
        co_return;
    // Once for each opening, and only if a video is ready as the dialog appears.
    if (Entry().Ads().HasVideoAds()) Module<GameTrack>()->VideoButtonTrack("boost_profit");
}

Task<> BoostProfits::OnIncrementalAdditive() {
    if (!co_await ShowVideo("boost_profit")) co_return;
    const int before = std::min(_data->TimeRemainning(), TimeTotal);
    // The sum is capped: with 3300 seconds left and a step of 600, the boost ends 3600 seconds
    // from now, not 3900.
    _data->EndTime = TimeUtil::GetTimeStamp() + std::min(before + AddStep(), TimeTotal);
    SaveRecord(_data);
    // Comes before RunCountdown, whose ShowTime would otherwise put the new time on the dialog at
    // once and spoil the count from the old one.
    if (const auto view = GetUI<BoostProfitsView>()) view->PlayAnimation(before);
    RunCountdown();
}

void BoostProfits::RunCountdown() {
    // Asked before Close, while the handle still tells whether the world has the boost. A further
    // video then only restarts the timer and does not add the 50 percent a second time.
    if (!_countdown.Valid()) ChangeWorldBoost(0, BoostPercent);
    _countdown.Close();
    _countdown = Entry().Timer().OpenCountdownOneSecond(_data->TimeRemainning(), {this, &BoostProfits::OnComplete},
                                                        true, {this, &BoostProfits::ShowTime});
    ShowTime(_data->TimeRemainning());
}

// The dialog may be closed while the boost runs; the player's ads time is updated either way.
void BoostProfits::ShowTime(double remaining) {
    if (const auto view = GetUI<BoostProfitsView>()) view->RefreshTime(ToInt(remaining));
    Module<Player>()->SetAdsTime(ToInt(remaining));
}

void BoostProfits::OnComplete() {
    ChangeWorldBoost(BoostPercent, 0);
    ShowTime(0);
}

}  // namespace game
