// The billing handler for working without an SDK: every purchase succeeds after a wait. Not chosen at run time.
#pragma once

#include "framework/bridges/billing/IAPDataTable.h"
#include "framework/bridges/billing/IBillingHandler.h"
#include "platform/core/Task.h"
#include "platform/scene/Component.h"

namespace framework {

// Setup derives the prices from the table, and each purchase runs as a coroutine of its own with
// its own result. There is no lock as in the Android handler, so purchases may overlap.
class BillingEditorHandler : public Component, public IBillingHandler {
public:
    void Setup(const IAPDataTable& dataTable) override {
        _iapDataTable = &dataTable;
        // The table holds cents: 499 becomes "$4.99".
        for (const auto& [id, row] : dataTable.PurchaseInfoMap)
            _prices[id] = fmt::format("${}", row.DefaultPrice / 100.0);
    }
    void Purchase(int iapId, PurchaseCallback consumeCallback, PurchaseCallback verifyCallback) override {
        // Detached, so Purchase returns while the coroutine goes on; the callbacks are moved into
        // it because they must outlive this call.
        Buy(iapId, std::move(consumeCallback), std::move(verifyCallback)).Detach();
    }
    void SetRestoreCallback(RestoreCallback restore) override { _restoreResult = std::move(restore); }
    // Answered inside the call, and as a failed restore.
    void RestorePurchase() override { _restoreResult(std::nullopt); }
    bool QueryPrice(int iapId, std::string& price) override {
        price = _prices.ValueOr(iapId, UnknownPrice);
        return _prices.contains(iapId);
    }

private:
    Task<> Buy(int iapId, PurchaseCallback consumeCallback, PurchaseCallback verifyCallback) {
        // The id is not checked: one that the table lacks is still reported as bought.
        const int cost = _iapDataTable->PurchaseInfoMap.ValueOr(iapId).DefaultPrice;
        PurchaseResult result{.iapId = iapId, .consumeSuccess = true, .cost = cost, .skuDetail = SkuDetail()};
        co_await Delay(2000);
        consumeCallback(result);
        co_await Delay(1000);
        // The same result is reported twice; verifySuccess is still false the first time.
        result.verifySuccess = true;
        verifyCallback(result);
    }

    const IAPDataTable* _iapDataTable = nullptr;
    OrderedMap<int, std::string> _prices;
    RestoreCallback _restoreResult;
};

}  // namespace framework
