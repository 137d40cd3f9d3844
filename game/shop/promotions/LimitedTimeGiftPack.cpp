/*
 * Picks which gift pack runs, and keeps the choice, its end time and the packs' bought flags in
 * the shop data. A choice is saved first, and RunCurrentPack reads it back from there, so a
 * restart resumes a turn in the same way as a new one begins. Promotion handles the notice, the
 * countdown and the stop at the end.
 */
#include "game/shop/promotions/LimitedTimeGiftPack.h"

#include "game/shell/module/AutoPopManager.h"
#include "game/shell/player/Player.h"
#include "platform/core/Log.h"

namespace game {
namespace {

constexpr int ActiveStar = 5;
constexpr int PauseIndex = 0;
constexpr int PromotionDuration = TimeUtil::OneDaySecond;

constexpr int AdsFreeProducts[] = {33, 1};
constexpr int WelcomeProducts[] = {26};

struct GiftPackData {
    std::string promotionKey;
    bool purchase = false;
    DESCRIBE(GiftPackData, (), promotionKey, purchase)
};

}  // namespace

struct LimitedTimeGiftPack::Pack {
    // For example "WelcomePack_Promotion". With a changed key, the pack's saved bought flag is no
    // longer found.
    std::string RecordKey() const { return fmt::format("{}_Promotion", key); }

    const char* key;
    Offer offer;
    // Buying any of them ends the pack for good.
    std::span<const int> shopProductIds;
};

// Saves hold a pack's index.
const std::array<LimitedTimeGiftPack::Pack, 3> LimitedTimeGiftPack::Packs{{
    {"NullPack"},
    {"AdsFreePack",
     {"AdsFreePackView", "Assets/GameRes/UI/Prefab/Shop/noad_notice.prefab", "campaign_welcome"},
     AdsFreeProducts},
    {"WelcomePack",
     {"WelcomeGiftView", "Assets/GameRes/UI/Prefab/Shop/welcome_notice.prefab", "campaign_welcome"},
     WelcomeProducts},
}};

void LimitedTimeGiftPack::Awake() {
    AnswerViews<LimitedTimeGiftPackNotice, LimitedTimeGiftPackView>();
    if (const int saved = _shopData.CurrentPromotion(); CurrentIndex() != saved)
        Log::Warning("The saved gift pack {} is unknown and counts as a pause", saved);
    const TimeStamp end = _shopData.CurrentPromotionEndTime();
    if (end == 0) return StartFirstPack().Detach();
    // A pack that has been bought is not resumed even with time left, and PopPromotionView then
    // looks for another.
    if (TimeUtil::GetTimeStamp() < end && CheckCondition(CurrentIndex())) RunCurrentPack();
    PopPromotionView();
}

// The first pack of all comes quietly, with only its notice.
Task<> LimitedTimeGiftPack::StartFirstPack() {
    // Tries each second until a pack qualifies. Starting it saves an end time, which ends the
    // loop.
    while (_shopData.CurrentPromotionEndTime() == 0) {
        co_await WaitForSeconds(1);
        if (!IsRunning()) StartNextPack();
    }
}

void LimitedTimeGiftPack::PopPromotionView() {
    if (!IsRunning()) StartNextPack();
    AutoPop(AutoPopPriority::LimitedTimeGiftPack);
}

void LimitedTimeGiftPack::PurchaseCheck() {
    const Pack& pack = Packs[CurrentIndex()];
    if (!IsRunning() || !IsBought(pack)) return;
    SaveState(pack);
    Stop();
}

bool LimitedTimeGiftPack::CheckCondition(int index) const {
    return Module<Player>()->Star() >= ActiveStar && !IsBought(Packs[index]);
}

// Tries the packs after the current one in a ring that leaves out index 0. From pack 1, (1 + 0) %
// 2 + 1 = 2 is tried first. If it does not qualify, (1 + 1) % 2 + 1 = 1 is the current pack again,
// so the pause follows. From the pause, 1 and 2 are tried, and if neither qualifies the result is
// empty and nothing starts.
std::optional<int> LimitedTimeGiftPack::SelectNextGiftPack() const {
    const int current = CurrentIndex();
    const int realPacks = std::ssize(Packs) - 1;
    for (int step = 0; step < realPacks; ++step) {
        const int index = (current + step) % realPacks + 1;
        if (index == current) return PauseIndex;
        if (CheckCondition(index)) return index;
    }
    return std::nullopt;
}

void LimitedTimeGiftPack::StartNextPack() {
    const std::optional<int> next = SelectNextGiftPack();
    if (!next) return;
    _shopData.SetCurrentPromotion(*next, TimeUtil::GetTimeStamp() + PromotionDuration);
    RunCurrentPack();
}

void LimitedTimeGiftPack::RunCurrentPack() {
    const Pack& pack = Packs[CurrentIndex()];
    SaveState(pack);
    Run(pack.offer, _shopData.CurrentPromotionEndTime());
}

int LimitedTimeGiftPack::CurrentIndex() const {
    const int saved = _shopData.CurrentPromotion();
    // An index outside Packs becomes the pause, which keeps each array access by this index in
    // range.
    return saved >= 0 && saved < std::ssize(Packs) ? saved : PauseIndex;
}

bool LimitedTimeGiftPack::IsBought(const Pack& pack) const {
    return AnyBought(pack.shopProductIds) || LoadState<GiftPackData>(pack.RecordKey()).purchase;
}

void LimitedTimeGiftPack::SaveState(const Pack& pack) {
    // IsBought also reads the flag saved before, so once it is true it is written as true again.
    _shopData.SetPromotionInfo(pack.RecordKey(), ToJson(GiftPackData{pack.key, IsBought(pack)}));
}

}  // namespace game
