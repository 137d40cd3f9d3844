// What the billing manager needs of a platform, and what a purchase reports.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Framework.h"
#include "platform/core/Delegate.h"

namespace framework {

struct IAPDataTable;

struct SkuDetail {
    std::string productId;
    // As the store shows it.
    std::string price;
    std::string currency;
    // In whole units of the currency, despite its name.
    double priceMicros = 0;
};

struct PurchaseResult {
    int iapId = 0;
    std::string sku;
    std::string orderId;
    bool consumeSuccess = false;
    // The player cancelled.
    bool quit = false;
    bool verifySuccess = false;
    // US cents.
    int cost = 0;
    std::string productDescription;
    std::optional<SkuDetail> skuDetail;
    bool debugOrder = false;
};

// The restored products' ids and, in the same order, their default prices.
struct RestoredPurchases {
    std::vector<int> iapIds;
    std::vector<int> prices;
};

using PurchaseCallback = Delegate<void(const PurchaseResult&)>;
// Given none when the restore failed.
using RestoreCallback = Delegate<void(const std::optional<RestoredPurchases>&)>;

class IBillingHandler {
public:
    // What a price reads as until the store has reported it.
    static constexpr const char* UnknownPrice = "Unknown";

    virtual ~IBillingHandler() = default;

    // The table outlives the handler's use of it.
    virtual void Setup(const IAPDataTable& dataTable) = 0;
    virtual void Purchase(int iapId, PurchaseCallback consumeCallback, PurchaseCallback verifyCallback) = 0;
    virtual void SetRestoreCallback(RestoreCallback restore) = 0;
    virtual void RestorePurchase() = 0;
    virtual bool QueryPrice(int iapId, std::string& price) = 0;
};

}  // namespace framework
