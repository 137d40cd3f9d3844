// The tables "ShopProducts" (what is sold) and "PropList" (the goods that products hand over).
#pragma once

#include <string>
#include <vector>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"

namespace game {

enum class ConsumptionType { Store = 1, Gem = 2, Token = 3, Video = 4 };
DESCRIBE_ENUM(ConsumptionType, Store, Gem, Token, Video)

struct IssuingProductModel {
    // A prop's id.
    int productType = 0;
    int productNumber = 0;
    DESCRIBE(IssuingProductModel, (), productType, productNumber)
};

struct ShopProductModel {
    int shopProductId = 0;
    // Below 0 there is none. It is first checked after a purchase, so 0 allows one.
    int limitTimes = 0;
    ConsumptionType consumptionType{};
    // The price in gems or tokens.
    int consumptionNumber = 0;
    // The store's id of the product: its row of "IAP".
    int notes = 0;
    // Products that count as bought with this one.
    std::vector<int> contains;
    std::vector<IssuingProductModel> issuingProducts;
    DESCRIBE(ShopProductModel, (), shopProductId, limitTimes, consumptionType, consumptionNumber, notes, contains,
             issuingProducts)
};

struct ShopProductConfig : DataTable<ShopProductModel> {
    OrderedMap<int, ShopProductModel> Values;
    DESCRIBE(ShopProductConfig, (), Values)
};

struct PropModel {
    int propId = 0;
    // Kept in the backpack, and applied again at every start.
    bool permanent = false;
    // The exhibit that an add-on puts into the world.
    int modelType = 0;
    std::vector<std::string> param;
    std::string funcName;
    std::string description;
    DESCRIBE(PropModel, (), propId, permanent, modelType, param, funcName, description)
};

struct PropList : DataTable<PropModel> {
    OrderedMap<int, PropModel> Values;
    DESCRIBE(PropList, (), Values)
};

}  // namespace game
