// Runs every purchase, whatever it is paid with. The goods are handed over and the purchase is counted in the very call
// in which the payment succeeds: all of it is saved in one transaction, so neither a quit nor a kill comes between.
#pragma once

#include "framework/bridges/billing/IBillingHandler.h"
#include "game/shell/module/ModuleBase.h"

namespace game {

class GameShopData;
struct ShopProductModel;

class ProductOrderManager : public ModuleBase {
public:
    // The placement of the video that pays for a product.
    static constexpr const char* FreeEmployeePage = "free_gacha";

    // `purchaseCallback` is told the product of every paid order, once its goods are in place.
    ProductOrderManager(GameShopData& shopData, Delegate<void(int shopProductId)> purchaseCallback)
        : _shopData(shopData), _purchaseCallback(std::move(purchaseCallback)) {}

    // Tells whether it was paid. `startPay` runs once the store has been asked.
    Task<bool> CreateProductOrder(int shopProductId, Vector3 effectPosition, Action startPay = {});
    // Hands over what the store says the player has paid for, and tells the outcome in a tip.
    void OnRestorePurchase(const std::optional<RestoredPurchases>& restored);

private:
    struct Order {
        const ShopProductModel& product;
        Vector3 effectPosition;
        // Of an order that does not go through the store, only `consumeSuccess` is set.
        PurchaseResult result;
    };

    Task<bool> PayInStore(Order order, Action startPay);
    Task<bool> Pay(const ShopProductModel& product);
    Task<> CompleteWhenVerified(Order order, Task<PurchaseResult> verification);
    bool Restore(int iapId, int price);
    void Issue(const Order& order);
    static void Report(const Order& order);

    GameShopData& _shopData;
    Delegate<void(int)> _purchaseCallback;
};

}  // namespace game
