// In-app purchases: buying, restoring and prices.
#pragma once

#include "framework/bridges/billing/IAPDataTable.h"
#include "framework/bridges/billing/IBillingHandler.h"
#include "framework/entry/FrameworkModule.h"

namespace framework {

class BillingManager : public FrameworkModule {
public:
    // The consume callback always comes, with the purchase or its failure, and never inside this call. The verify
    // callback follows a purchase only.
    void Purchase(int iapId, PurchaseCallback consumeCallback, PurchaseCallback verifyCallback) {
        _billingHandler->Purchase(iapId, std::move(consumeCallback), std::move(verifyCallback));
    }
    // Always answered through the restore callback. So is a purchase of something that the account owns already.
    void RestorePurchase() { _billingHandler->RestorePurchase(); }
    void SetRestoreCallback(RestoreCallback restore) { _billingHandler->SetRestoreCallback(std::move(restore)); }
    // False, with the price "Unknown", until the store has reported it.
    bool QueryPrice(int iapId, std::string& price) const { return _billingHandler->QueryPrice(iapId, price); }

    const IAPDataTable& Products() const { return _iapDataTable; }

    // The game's way to show the player a tip, by text id, when the store cannot be reached.
    void SetTipsHook(Delegate<void(int textId)> showTips) { _showTips = std::move(showTips); }

private:
    void Awake() override;

    IAPDataTable _iapDataTable;
    IBillingHandler* _billingHandler = nullptr;
    Delegate<void(int)> _showTips;
};

}  // namespace framework
