/*
 * Fills the promotion dialogs and passes a chosen product on. The base OnShow sets the time and
 * gives each offer its shop data along with OnBuy, which posts Purchase. The derived views do
 * their own part before or after that base call.
 */
#include "game/shop/promotions/PromotionView.h"

#include "framework/bridges/billing/IBillingHandler.h"
#include "game/shop/GameShopData.h"
#include "game/shop/promotions/SeasonGift.h"
#include "platform/ui/Text.h"

namespace game {

void PromotionView::OnShow() {
    UIController::OnShow();
    const auto& data = Data<PromotionViewData>();
    RefreshTime(data.Countdown);
    for (const auto& offer : _offers) offer->SetData(data.shopData, {this, &PromotionView::OnBuy});
}

void PromotionView::RefreshTime(std::int64_t seconds) { _time->SetText(TimeUtil::CountDownTimeFormat(seconds, 3)); }

void PromotionView::OnBuy(int shopProductId) {
    const auto isBought = [this](const Ref<ShopButton>& offer) {
        return Data<PromotionViewData>().shopData.CheckPurchaseLimit(offer->ShopProductId());
    };
    // One bought offer blocks them all, not just itself.
    if (std::ranges::none_of(_offers, isBought)) Post(Events::Purchase, shopProductId);
}

void LimitedTimeGiftPackView::OnShow() {
    PromotionView::OnShow();
    if (!_original) return;
    const std::string price = Data<PromotionViewData>().shopData.GetPriceStr(_shopPackId);
    _original->SetText(price);
    // Without a known price the text is hidden.
    _original->Node().SetActive(price != IBillingHandler::UnknownPrice);
}

// Needs seasonGift to be set. The ids go in first, so that they are in place when the base call
// hands the offers their shop data.
void SeasonGiftView::OnShow() {
    const SeasonGift& gift = *Data<PromotionViewData>().seasonGift;
    for (std::size_t i = 0; i < gift.shopProductIds.size(); ++i)
        _offers.at(i)->SetShopProductId(gift.shopProductIds[i]);
    _icon->sprite = LoadAsset<Sprite>(gift.image);
    PromotionView::OnShow();
}

}  // namespace game
