/*
 * Pays cash for the time the player was away. The time of the last settled moment is stamped each
 * second; on a start or a return the gap since then becomes the revenue. A short gap is paid at
 * once, a longer one is offered in a view, where a video doubles it or banks what does not fit.
 * Settle ends every offer and lets the stamping go on. While an offer is open the stamp stands
 * still, so an offer cut off by a pause or a restart is worked out again from the same moment.
 */
#include "game/shop/rewards/offline/GameOffline.h"

#include "framework/bridges/Notification.h"
#include "framework/bridges/ads/AdsManager.h"
#include "game/goals/guide/GameGuide.h"
#include "game/shell/module/AutoPopManager.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/player/Player.h"
#include "game/shell/scene/SceneConfig.h"
#include "game/shell/scene/WorldScene.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/GameShop.h"
#include "game/shop/rewards/Rewards.h"
#include "game/shop/rewards/offline/OffLineView.h"
#include "game/shop/rewards/offline/TmpSaveView.h"
#include "game/world/SimWorld.h"

namespace game {
namespace {

constexpr const char* DoublePage = "double_earning";
constexpr const char* BankPage = "tmp_save";

// Cash for each second and each step of the star total.
float Rate() {
    constexpr float BaseRate = 0.5f;
    // A bonus of 0.2 makes the rate 0.6.
    return BaseRate + Rewards::Bonus(GalleryAddon::OfflineRevenueAddRatio) * BaseRate;
}

// The added one lets a player without stars earn too.
float StarSteps() { return static_cast<float>(Module<Player>()->Star() + 1); }

void ScheduleOfflineNotifcations() {
    constexpr int Badge = 1, ReminderHour = 21, ReminderMinute = 25;
    const SceneModel& config = SceneConfig::Get();
    // One that is due too soon is refused.
    const auto schedule = [](const std::string& id, int title, int content, int seconds) {
        Notification::ScheduleNotification(id, GetText(title), GetText(content), Badge, seconds,
                                           WorldScene::NotificationChannel);
    };

    schedule("NotificationOffline", config.notificationOfflineTitle, config.notificationOfflineContent,
             GameOffline::CalculationFillCapacityTime());
    for (const Ref<RoomData>& room : Module<SimWorld>()->GetUpgradingRooms()) {
        schedule(fmt::format("NotificationBuild{}", room->Info().Name), config.notificationBuildTitle,
                 config.notificationBuildContent,
                 ToInt(static_cast<double>(room->ModelInfo().UpgradeEndTime - TimeUtil::GetTimeStamp())));
    }
    Notification::ScheduleCalendarNotification("Notification24Id", GetText(config.notification24Title),
                                               GetText(config.notification24Content), ReminderHour, ReminderMinute,
                                               Badge, WorldScene::NotificationChannel);
}

}  // namespace

Task<> GameOffline::Load() {
    _offlineData = LoadRecord<GameOfflineData>();
    _offer = Spawn<OffLineViewData>();

    using Offer = OffLineView::Events;
    OnViewEvent<OffLineView>(Offer::Claim, &GameOffline::OnClaim);
    OnViewEvent<OffLineView>(Offer::GotoShop, &GameOffline::OnGotoShop);
    OnViewEvent<OffLineView>(Offer::Continue, [this] { return Take(1); });
    OnViewEvent<OffLineView>(Offer::Later, &GameOffline::OnLater);
    OnViewEvent<TempSaveBtn>(TempSaveBtn::Events::Show,
                             [this] { return ShowUI<TmpSaveView>("TmpSaveView", Spawn<TmpSaveViewData>(_tempCash)); });
    OnViewEvent<TmpSaveView>(TmpSaveView::Events::Claim, &GameOffline::OnClaimTempCash);
    CloseOnViewEvent<TmpSaveView>();
    AddModuleEventListener(PurchaseEventArgs::EventId, &GameOffline::RefreshOffer);
    // Or a queued dialog would slip in between the closing of all popups and the offer.
    AutoPopManager::Instance().HoldWhile({this, [this] { return _offer->Revenue > 0; }});

    // A start is handled as a return, so this needs the record and the offer made above.
    OnReturn();
    KeepStamping().Detach();
    return {};
}

int GameOffline::CalculationFillCapacityTime() {
    constexpr int Never = 99'999'999;
    const Ref<Player> player = Module<Player>();
    if (player->CashFull()) return Never;
    // Seconds until the cash is full: with 6000 to go, 9 stars and no bonus, 6000 / 0.5 / 10 =
    // 1200.
    return ToInt(std::floor(static_cast<float>(player->CashCapacity() - player->Cash()) / Rate() / StarSteps()));
}

void GameOffline::OnApplicationPause(bool paused) {
    // A pause can come before Load has read the record.
    if (!_offlineData) return;
    if (paused) {
        // Stops the stamping, so that the record keeps the moment of leaving until the return is
        // settled.
        _settled = false;
        Entry().DataModel().SaveAllData();
        ScheduleOfflineNotifcations();
    } else {
        Notification::CancelAllNotifications();
        OnReturn();
    }
}

Task<> GameOffline::KeepStamping() {
    for (;;) {
        co_await Delay(1000);
        // Stamping each second keeps the record close to the truth even if the game ends without a
        // pause.
        if (_settled) Stamp();
    }
}

void GameOffline::Stamp() {
    _offlineData->LastGameTime = TimeUtil::GetTimeStamp();
    SaveRecord(_offlineData);
}

void GameOffline::OnReturn() {
    // A clock that was set back counts as no time away. If an offer was still open, the stamp is
    // the old one, so the new gap includes the former and replaces it rather than adding to it.
    const TimeStamp away = std::max<TimeStamp>(TimeUtil::GetTimeStamp() - _offlineData->LastGameTime, 0);
    // 600 seconds with 9 stars and no bonus give 0.5 * 600 * 10 = 3000.
    _offer->Revenue = ToInt(Rate() * static_cast<float>(away) * StarSteps());
    if (away < MinPopTime || GameGuide::Guide()) {
        Settle(1);
        CloseUI<OffLineView>().Detach();
        return;
    }
    // A new offer empties the bank, whatever was left in it. Short absences return above and leave
    // it as it is.
    SetTempCash(0);
    // A view left open over the pause takes the new figures instead of being opened again.
    if (HasUI<OffLineView>()) return RefreshOffer();
    ShowOffer().Detach();
}

Task<> GameOffline::ShowOffer() {
    FireModuleEvent(CloseDialogEventArgs::Create());
    co_await Delay(300);
    // A pause and a quick return during the delay may have paid the cash already.
    if (_settled) co_return;
    if (GameGuide::Guide()) co_return Settle(1);

    // The cash is not to be lost with a view that fails to open.
    if (!co_await ShowUI<OffLineView>("OfflineView", _offer)) co_return Settle(1);
    FireModuleEvent(ReturnToGame::Create());
    if (Entry().Ads().HasVideoAds()) {
        // The placement tracked is the one that the view's offer leads to: banking when some of
        // the cash would not fit, doubling otherwise.
        Module<GameTrack>()->VideoButtonTrack(_offer->Overflow() > 0 ? BankPage : DoublePage);
    }
}

void GameOffline::RefreshOffer() {
    // After settling the revenue is 0, and the view, which stays for a moment longer, would show
    // that.
    if (const auto view = GetUI<OffLineView>(); view && !_settled) view->Refresh();
}

void GameOffline::Settle(int times, std::optional<RewardAnimationData> animation) {
    // The revenue is taken out as it is read, so a second call pays nothing. It is widened before
    // the multiplication, as a doubled sum may not fit an int.
    const std::int64_t cash = std::int64_t{std::exchange(_offer->Revenue, 0)} * times;
    if (cash > 0) Module<Player>()->EarnItem(ItemType::Cash, cash, animation);
    _settled = true;
    Stamp();
}

Task<> GameOffline::Take(int times) {
    const auto view = GetUI<OffLineView>();
    // Paid before the delay, so that nothing hangs on the view's closing.
    Settle(times, view ? RewardAnimationData::Create(view->CashPosition()) : Rewards::FromScreen());
    co_await Delay(500);
    // A pause in that moment leaves a new offer in the view.
    if (_settled) co_await CloseUI<OffLineView>();
}

Task<> GameOffline::OnClaim() {
    // Without a granted video the offer stays open, and the player can still choose another way.
    if (co_await ShowVideo(DoublePage)) co_await Take(2);
}

Task<> GameOffline::OnLater() {
    if (!co_await ShowVideo(BankPage)) co_return;
    // Read before Settle, which empties the offer.
    SetTempCash(ToInt(static_cast<double>(_offer->Overflow())));
    Settle(1, Rewards::FromScreen());
    co_await CloseUI<OffLineView>();
}

Task<> GameOffline::OnGotoShop() {
    if (const auto view = GetUI<OffLineView>()) {
        co_await Module<GameShop>()->ShowShopViewToOrder(view->GetOrder(), GameShop::Default_CapacityView);
    }
}

void GameOffline::SetTempCash(int cash) {
    _tempCash = cash;
    // The button is told on each change, so it does not fall behind the sum kept here.
    Module<Player>()->GetTempSaveBtn()->SetTempCash(cash);
}

Task<> GameOffline::OnClaimTempCash() {
    const Ref<Player> player = Module<Player>();
    // Pays what fits and keeps the rest: with 600 of room and 1000 banked, 600 are paid and 400
    // stay. The lower bound covers cash that is already above the capacity.
    const auto fitting = std::clamp<std::int64_t>(player->CashCapacity() - player->Cash(), 0, _tempCash);
    if (fitting > 0) player->EarnItem(ItemType::Cash, fitting, Rewards::FromScreen());
    SetTempCash(_tempCash - static_cast<int>(fitting));
    return CloseUI<TmpSaveView>();
}

}  // namespace game
