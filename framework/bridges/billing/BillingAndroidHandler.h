// Purchases through the SDK's billing manager: keeps the open orders and turns the SDK's messages into their results.
#pragma once

#include "framework/bridges/billing/IBillingHandler.h"
#include "platform/scene/Component.h"
#include "platform/sdk/Bridge.h"

namespace platform {
class JsonReader;
}

namespace framework {

class BillingAndroidHandler : public Component, public IBillingHandler {
public:
    static constexpr const char* JAVA_BILLING_NAME = "com.torvane.library.AppBillingManager";

    explicit BillingAndroidHandler(Action onStoreUnavailable) : _onStoreUnavailable(std::move(onStoreUnavailable)) {}

    void Setup(const IAPDataTable& dataTable) override;
    void Purchase(int iapId, PurchaseCallback consumeCallback, PurchaseCallback verifyCallback) override;
    void SetRestoreCallback(RestoreCallback restore) override { _restoreResult = std::move(restore); }
    void RestorePurchase() override;
    bool QueryPrice(int iapId, std::string& price) override;

private:
    struct PurchaseObject {
        PurchaseResult purchaseResult;
        PurchaseCallback consumeComplete;
        PurchaseCallback verifyComplete;
    };

    void OnMessage(const std::string& name, const std::string& payload) override;
    void OnPrices(const JsonReader& details);
    void OnPurchased(std::string entry);
    void OnRestored(const std::string& entries);
    void OnFailed(const std::string& code);
    void OnVerified(const std::string& entry, bool success);

    // The newest order, if it still waits for the store's answer.
    PurchaseObject* Unanswered();
    void FailUnanswered();

    Ref<BridgeObject> _billing = Bridge::Instance(JAVA_BILLING_NAME);
    const IAPDataTable* _iapDataTable = nullptr;
    OrderedMap<int, SkuDetail> _skuDetails;
    RestoreCallback _restoreResult;
    Action _onStoreUnavailable;
    // Oldest first.
    std::vector<PurchaseObject> _orders;
    // Whether the last request was a restore, which decides what a failure message is about.
    bool _restore = false;
    bool _purchaseLock = false;
};

}  // namespace framework
