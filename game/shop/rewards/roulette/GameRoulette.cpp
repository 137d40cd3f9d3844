/*
 * Runs the lucky wheel from its unlocking to the payment of the prize. Opening the view fixes the
 * gem price and the prize amounts in the view data, and both kinds of spin read them from there. A
 * spin is paid for first, then the sector is drawn and remembered, the wheel turns, and
 * IssuingReward pays. A pause may pay earlier, and the remembered sector makes sure that only one
 * of the two does.
 */
#include "game/shop/rewards/roulette/GameRoulette.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/util/RandomUtil.h"
#include "game/shell/dialogs/ToastView.h"
#include "game/shell/player/StarGate.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/rewards/Rewards.h"
#include "game/shop/rewards/roulette/RouletteDataTable.h"
#include "game/shop/rewards/roulette/RouletteNoticeView.h"
#include "game/shop/rewards/roulette/RouletteView.h"

namespace game {
namespace {

constexpr const char* ButtonPath = "Assets/GameRes/UI/Prefab/Shop/RouletteButton.prefab";
constexpr const char* NoticePath = "Assets/GameRes/UI/Prefab/Shop/RouletteNotice.prefab";
// Both before the gallery's bonus.
constexpr int VideoCooldown = 4 * TimeUtil::OneHourSecond;
constexpr int GemPrice = 20;
constexpr int RareChannel = 4, EpicChannel = 3;

// Anywhere in the sector, but clear of its edges.
float LandingAngle(const RouletteInfo& sector) {
    const float width = sector.offset - 6;
    const float spread = RandomUtil::Range(0.0f, width + 1);
    // For a sector 46 degrees wide at 90, `width` is 40, so the angle runs from 70 to about 112,
    // inside the sector's 67 to 113. A result below 0 needs no wrapping, as it names the same
    // direction.
    const float angle = sector.angle + spread - width / 2 + static_cast<float>(RandomUtil::Range(0, 11)) / 10;
    return angle > 360 ? angle - 360 : angle;
}

}  // namespace

Task<> GameRoulette::Load() {
    Activate().Detach();
    return {};
}

TimeStamp GameRoulette::VideoEndTime() const {
    // Worked out on each call from the saved start of the cooldown. The end itself is not saved.
    return _model->lastLotteryTime + VideoCooldown - Rewards::BonusOn(VideoCooldown, GalleryAddon::RouletteCDSub);
}

// The game may not come back from a pause, and the spin is paid for.
void GameRoulette::OnApplicationPause(bool paused) {
    if (paused) IssuingReward().Detach();
}

Task<> GameRoulette::Activate() {
    const bool justUnlocked = co_await WaitForStars(*this, ActiveStar);
    OnViewEvent<RouletteNoticeView>(RouletteNoticeView::Events::Show, &GameRoulette::OnShowRouletteView);
    OnViewEvent<RouletteView>(RouletteView::Events::VideoLottery, &GameRoulette::OnVideoLottery);
    OnViewEvent<RouletteView>(RouletteView::Events::GemLottery, &GameRoulette::OnGemLottery);
    CloseOnViewEvent<RouletteView>();

    const Ref<SceneObject> anchor = Module<Player>()->GetCampaignParent("campaign_roulette");
    anchor->SetActive(true);
    _assets.LoadAsset<Template>(ButtonPath)->Instantiate(anchor);
    if (justUnlocked) ToastView::Show(NoticePath);
}

Task<> GameRoulette::OnShowRouletteView() {
    if (HasUI<RouletteView>()) co_return;
    _viewData = Spawn<RouletteViewData>();
    _viewData->videoEndTime = VideoEndTime();
    _viewData->gem = GemPrice - Rewards::BonusOn(GemPrice, GalleryAddon::RouletteGemSub);
    for (const RouletteInfo& sector : RouletteDataTable::Sectors()) {
        // Filled in table order, because IssuingReward looks the amount up by the sector's index.
        _viewData->rewardNumber.push_back(sector.Amount(Module<Player>()->Star()));
    }
    co_await ShowUI<RouletteView>("RouletteView", _viewData);
}

Task<> GameRoulette::OnVideoLottery() {
    const TimeStamp now = TimeUtil::GetTimeStamp();
    if (now < VideoEndTime() || !Entry().Ads().HasVideoAds()) co_return;
    // A video that does not count leaves the cooldown untouched.
    if (!co_await ShowVideo(RouletteView::Page)) co_return;
    // `now` was read before the video, so the time spent watching is already part of the cooldown.
    // Saving before the spin keeps a restart from giving a second one.
    _model->lastLotteryTime = now;
    SaveRecord(_model);
    // The open view counts down from its own data, which has to follow the model.
    _viewData->videoEndTime = VideoEndTime();
    co_await Spin(&RouletteInfo::videoProbability);
}

Task<> GameRoulette::OnGemLottery() {
    if (!Module<Player>()->ConsumeItem(ItemType::Gem, _viewData->gem)) co_return;
    Module<GameTrack>()->ResourceTrack({.trackType = ResourceTrackType::Consume,
                                        .resType = ItemType::Gem,
                                        .resSrouce = RouletteView::Page,
                                        .quantity = _viewData->gem});
    // The video cooldown is left alone, so a gem spin does not delay the next free one.
    co_await Spin(&RouletteInfo::gemProbability);
}

Task<> GameRoulette::Spin(int RouletteInfo::* weight) {
    const std::vector<RouletteInfo>& sectors = RouletteDataTable::Sectors();
    std::vector<int> weights;
    // Every sector adds its weight, even 0, so that the drawn position is also the sector's index.
    for (const RouletteInfo& sector : sectors) weights.push_back(sector.*weight);
    const auto index = static_cast<std::size_t>(RandomUtil::Rand(weights));

    // Set before the wheel turns, so that a pause during the animation finds a prize to pay.
    // Without a view the prize is paid at once.
    _won = index;
    if (const auto view = GetUI<RouletteView>()) co_await view->SpinWheel(LandingAngle(sectors.at(index)), index);
    co_await IssuingReward();
}

Task<> GameRoulette::IssuingReward() {
    if (!_won) co_return;
    // Emptied before anything is awaited: if a pause pays while the wheel still turns, the call at
    // the end of the spin finds nothing left.
    const std::size_t index = *std::exchange(_won, std::nullopt);
    const RouletteInfo& sector = RouletteDataTable::Sectors().at(index);
    if (const auto item = sector.Item()) {
        Rewards::Give(*item, _viewData->rewardNumber.at(index), RouletteView::Page);
    } else if (sector.rewardType == RouletteInfo::RareEmployee) {
        co_await Rewards::GiveEmployee(RareChannel, RouletteView::Page);
    } else if (sector.rewardType == RouletteInfo::EpicEmployee) {
        co_await Rewards::GiveEmployee(EpicChannel, RouletteView::Page);
    }
}

}  // namespace game
