// The built-in resource "IAP": which product of the store belongs to which purchase id.
#pragma once

#include "framework/tables/IDataTable.h"

namespace framework {

struct IAPModel {
    int IAPID = 0;
    // Empty when the product is not sold in that store.
    std::string GPSku;
    std::string IOSSku;
    // The purchase's name in analytics.
    std::string YutPurchaseID;
    // US cents.
    int DefaultPrice = 0;
    // 1 for a product that is used up, 0 for one that is owned for good.
    int Consumables = 0;
    DESCRIBE(IAPModel, (), IAPID, GPSku, IOSSku, YutPurchaseID, DefaultPrice, Consumables)
};

struct IAPDataTable : DataTable<IAPModel> {
    // The first row with that GPSku, or null.
    const IAPModel* GetIAPInfo(std::string_view sku) const;
    // The product lists that the stores are set up with.
    std::string ToAndroidInfoJson() const;
    std::string ToIosInfoJson() const;

    OrderedMap<int, IAPModel> PurchaseInfoMap;
    DESCRIBE(IAPDataTable, (), PurchaseInfoMap)
};

}  // namespace framework
