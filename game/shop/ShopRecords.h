// What the shop saves: the purchases, the goods owned for good, and the state of the promotions.
#pragma once

#include "framework/save/DataModel.h"
#include "framework/util/TimeUtil.h"
#include "game/Namespace.h"

namespace game {

struct OrderRecordItem {
    int shopOrderId = 0;
    int purchaseNumber = 0;
    DESCRIBE(OrderRecordItem, (), shopOrderId, purchaseNumber)
};

struct OrderRecord : DataModel<OrderRecord> {
    // US cents.
    int totalCost = 0;
    std::vector<OrderRecordItem> items;
    TimeStamp lastPurchaseTimeStamp = 0;
    TimeStamp firstPurchaseTimeStamp = 0;
    DESCRIBE(OrderRecord, (), totalCost, items, lastPurchaseTimeStamp, firstPurchaseTimeStamp)
};

struct ShopBackpack : DataModel<ShopBackpack> {
    std::vector<int> props;
    // When the free employee's video was last watched; 0 for never.
    TimeStamp lastFreeEmployee = 0;
    DESCRIBE(ShopBackpack, (), props, lastFreeEmployee)
};

struct PromotionInfo {
    std::string Key;
    // JSON.
    std::string Value;
    DESCRIBE(PromotionInfo, (), Key, Value)
};

struct PromotionData : DataModel<PromotionData> {
    std::vector<PromotionInfo> PromotionInfos;
    // Of the running gift pack, or the last one.
    int CurrentPromotionId = 0;
    TimeStamp PromotionEndTime = 0;
    DESCRIBE(PromotionData, (), PromotionInfos, CurrentPromotionId, PromotionEndTime)
};

}  // namespace game
