/*
 * Answers the shop's questions from two read-only tables and three saved records, which the
 * constructor loads once. Lookups by id return null when nothing matches, and the methods built on
 * them handle that case themselves. Each method that changes a record also saves it, so callers
 * need no further step. Builder and technology counts are not stored here but asked of their
 * modules.
 */
#include "game/shop/GameShopData.h"

#include "framework/bridges/billing/BillingManager.h"
#include "game/goals/gallery/Gallery.h"
#include "game/shell/scene/SceneConfig.h"
#include "game/shop/ShopRecords.h"
#include "game/shop/ShopTables.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorld.h"

namespace game {

GameShopData::GameShopData()
    : _products(Table<ShopProductConfig>("ShopProducts")),
      _props(Table<PropList>("PropList")),
      _orderRecord(LoadRecord<OrderRecord>()),
      _backpack(LoadRecord<ShopBackpack>()),
      _promotionData(LoadRecord<PromotionData>()) {}

const ShopProductModel* GameShopData::GetShopProductModel(int shopProductId) const {
    return _products.Values.Find(shopProductId);
}

// Walks the whole table, since it is keyed by the shop's id and not by the store's. Only products
// sold through the store count, because notes has no such meaning for the others.
const ShopProductModel* GameShopData::GetShopProductForIAP(int iap) const {
    for (const auto& [id, product] : _products.Values) {
        if (product.consumptionType == ConsumptionType::Store && product.notes == iap) return &product;
    }
    return nullptr;
}

const PropModel* GameShopData::GetPropModel(int propId) const { return _props.Values.Find(propId); }

// The way of paying decides: a video gives FREE, gems or tokens give the bare number, so 50 gems
// read "50", and only the store is asked for a price text.
std::string GameShopData::GetPriceStr(int shopProductId) const {
    const ShopProductModel* product = GetShopProductModel(shopProductId);
    if (!product) return IBillingHandler::UnknownPrice;
    if (product->consumptionType == ConsumptionType::Video) return FreePrice;
    if (product->consumptionType != ConsumptionType::Store) return std::to_string(product->consumptionNumber);
    std::string price;
    Entry().Billing().QueryPrice(product->notes, price);
    return price;
}

bool GameShopData::CheckPurchaseLimit(int shopProductId) const {
    const ShopProductModel* product = GetShopProductModel(shopProductId);
    const auto item = std::ranges::find(_orderRecord->items, shopProductId, &OrderRecordItem::shopOrderId);
    // A product that was never bought has no item yet and so is never at its limit, whatever the
    // table says.
    if (!product || item == _orderRecord->items.end()) return false;
    // With a limit of 2, one purchase gives false and the second gives true; with -1 it stays
    // false.
    return product->limitTimes >= 0 && item->purchaseNumber >= product->limitTimes;
}

// Counts a purchase and adds its cost, in US cents, to the total.
void GameShopData::WriteRecord(int shopProductId, int cost) {
    _orderRecord->totalCost += cost;
    PurchaseCount(shopProductId);
    if (const ShopProductModel* product = GetShopProductModel(shopProductId)) {
        // Goes one level deep: what a contained product itself contains is not counted. All the
        // counts are saved together below.
        for (const int contained : product->contains) PurchaseCount(contained);
    }
    SaveRecord(_orderRecord);
}

void GameShopData::PurchaseCount(int shopProductId) {
    auto& items = _orderRecord->items;
    const auto item = std::ranges::find(items, shopProductId, &OrderRecordItem::shopOrderId);
    // A first purchase adds an item whose number starts at 0, so it ends at 1 like any other
    // increment.
    ++(item != items.end() ? *item : items.emplace_back(shopProductId)).purchaseNumber;
}

bool GameShopData::HasProp(int propId) const { return std::ranges::count(_backpack->props, propId) > 0; }

void GameShopData::AddProp(int propId) {
    // Keeps each prop in the backpack once; a repeated one changes nothing and is not saved again.
    if (HasProp(propId)) return;
    _backpack->props.push_back(propId);
    SaveRecord(_backpack);
}

std::vector<const PropModel*> GameShopData::GetPermanentProps() const {
    std::vector<const PropModel*> owned;
    for (const int propId : _backpack->props) {
        // Skips ids that the table no longer has, as well as props that are not permanent.
        if (const PropModel* prop = GetPropModel(propId); prop && prop->permanent) owned.push_back(prop);
    }
    return owned;
}

int GameShopData::BuilderCount() const { return Module<SimWorld>()->GetUpgradeTools(); }

int GameShopData::TechCount() const { return Module<TechnologyTree>()->IncubatorCount(); }

int GameShopData::FreeEmployeeTime() const {
    const int interval = SceneConfig::Get().freeEmployeeInterval;
    const auto bonus = static_cast<float>(Module<Gallery>()->GetAddonValue(GalleryAddon::GachaCDSub));
    // The bonus is a percentage taken off the interval, and the cut is rounded down: 25 on 3600
    // seconds takes off 900 and leaves 2700. If 1000 seconds have passed, 1700 remain.
    const int wait = interval - ToInt(std::floor(bonus / 100 * static_cast<float>(interval)));
    // A clock that was set back never makes the wait longer than it is after a video.
    const TimeStamp passed = std::max<TimeStamp>(TimeUtil::GetTimeStamp() - _backpack->lastFreeEmployee, 0);
    // Once the wait is over the difference turns negative, and the result stays at 0.
    return static_cast<int>(std::max<TimeStamp>(wait - passed, 0));
}

bool GameShopData::UsedAdGacha() const { return _backpack->lastFreeEmployee != 0; }

void GameShopData::VideoDirty() {
    // Starts the wait anew, and makes UsedAdGacha true from the first video on.
    _backpack->lastFreeEmployee = TimeUtil::GetTimeStamp();
    SaveRecord(_backpack);
}

int GameShopData::CurrentPromotion() const { return _promotionData->CurrentPromotionId; }

TimeStamp GameShopData::CurrentPromotionEndTime() const { return _promotionData->PromotionEndTime; }

// Sets the id and the end time together, so that one save never holds the id of one promotion with
// the end of another.
void GameShopData::SetCurrentPromotion(int promotionId, TimeStamp endTime) {
    _promotionData->CurrentPromotionId = promotionId;
    _promotionData->PromotionEndTime = endTime;
    SaveRecord(_promotionData);
}

std::optional<std::string> GameShopData::GetPromotionInfo(std::string_view key) const {
    const auto& infos = _promotionData->PromotionInfos;
    const auto info = std::ranges::find(infos, key, &PromotionInfo::Key);
    // A missing key gives nullopt, which callers can tell from a value stored as an empty string.
    return info != infos.end() ? std::optional(info->Value) : std::nullopt;
}

// Replaces the value of a known key or adds the key, so each key set here has one entry.
void GameShopData::SetPromotionInfo(const std::string& key, std::string value) {
    auto& infos = _promotionData->PromotionInfos;
    const auto info = std::ranges::find(infos, key, &PromotionInfo::Key);
    (info != infos.end() ? *info : infos.emplace_back(key)).Value = std::move(value);
    SaveRecord(_promotionData);
}

}  // namespace game
