// The shop's tables and records behind one face: products, prices, limits, owned props and the promotions' state.
// Every change is saved at once. An id that is in no table gives null, false or "Unknown".
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/TimeUtil.h"
#include "game/Namespace.h"

namespace game {

struct OrderRecord;
struct PromotionData;
struct PropList;
struct PropModel;
struct ShopBackpack;
struct ShopProductConfig;
struct ShopProductModel;

class GameShopData {
public:
    // The price of what a video pays for.
    static constexpr const char* FreePrice = "FREE";

    GameShopData();

    const ShopProductModel* GetShopProductModel(int shopProductId) const;
    const ShopProductModel* GetShopProductForIAP(int iap) const;
    const PropModel* GetPropModel(int propId) const;
    // "Unknown" also while the store has not reported its prices.
    std::string GetPriceStr(int shopProductId) const;

    // True once the product has been bought as often as it may be.
    bool CheckPurchaseLimit(int shopProductId) const;
    void WriteRecord(int shopProductId, int cost);

    bool HasProp(int propId) const;
    void AddProp(int propId);
    std::vector<const PropModel*> GetPermanentProps() const;

    int BuilderCount() const;
    int TechCount() const;

    // Seconds until the free employee's video may be watched again.
    int FreeEmployeeTime() const;
    bool UsedAdGacha() const;
    // That video has just been watched.
    void VideoDirty();

    int CurrentPromotion() const;
    TimeStamp CurrentPromotionEndTime() const;
    void SetCurrentPromotion(int promotionId, TimeStamp endTime);
    std::optional<std::string> GetPromotionInfo(std::string_view key) const;
    void SetPromotionInfo(const std::string& key, std::string value);

private:
    void PurchaseCount(int shopProductId);

    const ShopProductConfig& _products;
    const PropList& _props;
    std::shared_ptr<OrderRecord> _orderRecord;
    std::shared_ptr<ShopBackpack> _backpack;
    std::shared_ptr<PromotionData> _promotionData;
};

}  // namespace game
