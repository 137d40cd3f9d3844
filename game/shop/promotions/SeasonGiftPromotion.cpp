/*
 * Keeps the offer in step with the open season. FollowSeason runs at the start and on each Update,
 * but acts only when the season's id or end differs from the pair last seen; it then stops the old
 * offer and may run a new one. HasEnded decides from the saved record and the purchases, and
 * PurchaseCheck asks it again while an offer runs.
 */
#include "game/shop/promotions/SeasonGiftPromotion.h"

#include "game/goals/seasons/SeasonManager.h"
#include "game/shop/promotions/SeasonGift.h"

namespace game {
namespace {

struct SeasonGiftData {
    // A product of the season was bought.
    bool endDirty = false;
    DESCRIBE(SeasonGiftData, (), endDirty)
};

// Season 1 has the bare key, while season 2 appends its number and ends in "Promotion2".
std::string RecordKey(int seasonId) {
    return "SeasonGiftPromotion_Promotion" + (seasonId == 1 ? "" : std::to_string(seasonId));
}

}  // namespace

void SeasonGiftPromotion::Awake() {
    AnswerViews<SeansonNotice, SeasonGiftView>();
    FollowSeason();
}

void SeasonGiftPromotion::Update() {
    FollowSeason();
    Promotion::Update();
}

void SeasonGiftPromotion::FollowSeason() {
    static constexpr Offer SeasonOffer{"SeasonGiftView", "Assets/GameRes/UI/Prefab/Shop/season_notice.prefab",
                                       "campaign_season"};
    const auto seasons = Module<SeasonManager>();
    const std::pair<int, TimeStamp> open{seasons->GetOpenSeasonId(), seasons->GetSeasonEndTime()};
    // The new pair is stored even if nothing gets sold, so a season without a gift is examined
    // once and not on every Update.
    if (std::exchange(_season, open) == open) return;

    Stop();
    const auto [seasonId, endTime] = open;
    const SeasonGift* gift = SeasonGift::Of(seasonId);
    if (!gift || HasEnded(*gift) || TimeUtil::GetTimeStamp() >= endTime) return;
    // PurchaseCheck dereferences this while an offer runs, so it is set before Run.
    _viewData->seasonGift = gift;
    if (const auto notice = Run(SeasonOffer, endTime)) notice->SetIcon(Assets::Load<Sprite>(gift->noticeIcon));
}

void SeasonGiftPromotion::PurchaseCheck() {
    if (IsRunning() && HasEnded(*_viewData->seasonGift)) Stop();
}

bool SeasonGiftPromotion::HasEnded(const SeasonGift& gift) {
    const std::string key = RecordKey(gift.seasonId);
    // A saved flag stays set, whatever AnyBought says later.
    const bool ended = LoadState<SeasonGiftData>(key).endDirty || AnyBought(gift.shopProductIds);
    _shopData.SetPromotionInfo(key, ToJson(SeasonGiftData{ended}));
    return ended;
}

}  // namespace game
