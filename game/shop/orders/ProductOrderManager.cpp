/*
 * Takes an order from payment through goods to the tracking report. Gems, tokens and videos are
 * settled in Pay, and CreateProductOrder then issues and reports. A store order goes to
 * PayInStore, which issues on the purchase answer and leaves the report of a success to
 * CompleteWhenVerified. A restore skips payment and report and goes straight to Issue. Issue must
 * run once per payment, before anything else is awaited.
 */
#include "game/shop/orders/ProductOrderManager.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/bridges/billing/BillingManager.h"
#include "framework/ui/UIManager.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/GameShopData.h"
#include "game/shop/ShopTables.h"
#include "game/shop/orders/PropManager.h"
#include "platform/storage/Preferences.h"

namespace game {
namespace {

constexpr int NothingToRestoreText = 100047, RestoredText = 100048, RestoreFailedText = 100049;
// What is left of a price after the store's share.
constexpr double NetShare = 0.65;

// A callback that resumes, inside its call, whoever awaits the source.
template <class T>
auto Completes(TaskSource<T> source) {
    return [source](const T& answer) { source.Complete(answer); };
}

}  // namespace

Task<bool> ProductOrderManager::CreateProductOrder(int shopProductId, Vector3 effectPosition, Action startPay) {
    const ShopProductModel* product = _shopData.GetShopProductModel(shopProductId);
    if (!product) co_return false;

    Order order{*product, effectPosition};
    // The limit counts only before the payment: what has been paid for is handed over.
    if (!_shopData.CheckPurchaseLimit(shopProductId)) {
        // PayInStore sees to the goods and the report itself, so this returns before the lines
        // below would do both again.
        if (product->consumptionType == ConsumptionType::Store) co_return co_await PayInStore(order, startPay);
        order.result.consumeSuccess = co_await Pay(*product);
    }
    // An order stopped by the limit skips the payment but still reaches the report.
    if (order.result.consumeSuccess) Issue(order);
    Report(order);
    co_return order.result.consumeSuccess;
}

Task<bool> ProductOrderManager::Pay(const ShopProductModel& product) {
    switch (product.consumptionType) {
        case ConsumptionType::Gem: co_return Module<Player>()->ConsumeItem(ItemType::Gem, product.consumptionNumber);
        case ConsumptionType::Token:
            co_return Module<Player>()->ConsumeItem(ItemType::Token, product.consumptionNumber);
        case ConsumptionType::Video: {
            const TaskSource<bool> answer;
            Entry().Ads().ShowVideoAds(Completes(answer), FreeEmployeePage);
            const bool watched = co_await answer.GetTask();
            if (watched) _shopData.VideoDirty();
            co_return watched;
        }
        // A consumption type without a case here, Store included, counts as unpaid.
        default: co_return false;
    }
}

// The order goes by value here and into CompleteWhenVerified, which runs detached and may outlast
// this call. Its `product` is still a reference, so the shop's product model must outlive the
// verification.
Task<bool> ProductOrderManager::PayInStore(Order order, Action startPay) {
    const TaskSource<PurchaseResult> purchase, verification;
    if (order.product.notes == 0) {
        Log::Error("IAP id cannot be 0");
    } else {
        Entry().Billing().Purchase(order.product.notes, Completes(purchase), Completes(verification));
        startPay();
        order.result = co_await purchase.GetTask();
    }
    if (!order.result.consumeSuccess) {
        // A failed purchase is reported at once, since its verification is not awaited.
        Report(order);
        co_return false;
    }
    Issue(order);
    CompleteWhenVerified(order, verification.GetTask()).Detach();
    co_return true;
}

// The verification decides only whether the revenue is reported.
Task<> ProductOrderManager::CompleteWhenVerified(Order order, Task<PurchaseResult> verification) {
    // The verification's answer replaces the purchase's, so the report carries its order id, cost
    // and status.
    order.result = co_await verification;
    const PurchaseResult& result = order.result;
    // The cost counts in hundredths: 499 gives 499 / 100.0 * 0.65 = 3.2435. Dividing by a double
    // keeps the fraction.
    if (result.verifySuccess && !result.debugOrder) Entry().Ads().purchaseARO(result.cost / 100.0 * NetShare);
    Report(order);
}

void ProductOrderManager::Issue(const Order& order) {
    const ShopProductModel& product = order.product;
    for (const auto& [propId, number] : product.issuingProducts) {
        const PropModel* prop = _shopData.GetPropModel(propId);
        // Goods already in the backpack are passed over, so a bundle may contain one that the
        // player owns.
        if (!prop || _shopData.HasProp(propId)) continue;
        // One faulty good must not cost the player the others.
        Guard([&] {
            PropManager::Issue(_shopData,
                               {*prop, &product, number, order.result.productDescription, order.effectPosition});
        });
    }
    // The purchase is recorded even if a good has thrown above, because it has been paid for.
    _shopData.WriteRecord(product.shopProductId, order.result.cost);
    _purchaseCallback(product.shopProductId);
}

void ProductOrderManager::Report(const Order& order) {
    const PurchaseResult& result = order.result;
    const SkuDetail detail = result.skuDetail.value_or(SkuDetail());
    const char* outcome = result.consumeSuccess ? "success" : "failed";
    Module<GameTrack>()->PuchaseTrack({.shopId = order.product.shopProductId,
                                       .status = result.quit ? "quit" : outcome,
                                       .iap = order.product.consumptionType == ConsumptionType::Store,
                                       .price = detail.priceMicros,
                                       .currency = detail.currency,
                                       .orderId = result.orderId,
                                       .debugOrder = result.debugOrder,
                                       .currentCost = result.cost,
                                       .shopDescription = result.productDescription});
}

void ProductOrderManager::OnRestorePurchase(const std::optional<RestoredPurchases>& restored) {
    if (!restored) return Module<Player>()->ShowTipsDialog(GetText(RestoreFailedText));

    bool any = false;
    // The lists are read in pairs, so an id without a price is left out: 3 ids and 2 prices give
    // two calls of Restore.
    for (std::size_t i = 0; i < std::min(restored->iapIds.size(), restored->prices.size()); ++i) {
        // `|=` calls Restore for each pair, where `any || Restore(...)` would stop at the first
        // success.
        any |= Restore(restored->iapIds[i], restored->prices[i]);
    }
    Module<Player>()->ShowTipsDialog(GetText(any ? RestoredText : NothingToRestoreText));
}

// Gives true only if the goods are handed over now. A purchase that has already reached its limit
// gives false, but one that is not consumable is still marked, so that later restores stop at the
// key.
bool ProductOrderManager::Restore(int iapId, int price) {
    Preferences& preferences = Preferences::Instance();
    const std::string key = fmt::format("Restore_Purchase_-{}", iapId);
    const ShopProductModel* product = _shopData.GetShopProductForIAP(iapId);
    if (!product || preferences.GetInt(key) != 0) return false;

    const bool isDue = !_shopData.CheckPurchaseLimit(product->shopProductId);
    if (isDue) Issue({*product, Entry().UI().ScreenPosition(), {.cost = price}});

    // The store lists a consumable only while it is paid for and not yet handed over, so each listing is a new one.
    if (!Entry().Billing().Products().PurchaseInfoMap.ValueOr(iapId).Consumables) {
        preferences.SetInt(key, 1);
        preferences.Flush();
    }
    return isDue;
}

}  // namespace game
