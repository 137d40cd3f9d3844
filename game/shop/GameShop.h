// The shop: its screen, its promotions, and the one way in which any feature sells something.
#pragma once

#include "game/shell/module/GameModule.h"
#include "game/shop/GameShopData.h"

namespace game {

class LimitedTimeGiftPack;
class ProductOrderManager;
class SeasonGiftPromotion;

class GameShop : public GameModule {
public:
    enum class PromotionType { SeasonGift, WelcomeGift };

    // The sections of the screen.
    static constexpr const char* Default_GemView = "Gem";
    static constexpr const char* Default_BuilderView = "Builder";
    static constexpr const char* Default_TechView = "Tech";
    static constexpr const char* Default_CapacityView = "Capacity";
    static constexpr const char* Default_EmployeeView = "Employee";
    static constexpr const char* Default_Profit = "Profit";

    Task<> Load() override;

    // There from the module's creation on.
    GameShopData& ShopData() { return _data; }
    bool HasProp(int propId) const { return _data.HasProp(propId); }

    // Ends when the order has failed, or when its goods have been handed over; the records tell which. Gems fly in from
    // `effectPosition`, the position of a node of a view. A paid order is announced with PurchaseEventArgs.
    Task<> CreateProductOrder(int shopProductId, Vector3 effectPosition = Vector3(0));

    bool HasShopView() const;
    // Opens the screen at that section, or scrolls there if it is open.
    Task<> ShowShopView(std::string defaultView = {});
    // The same, over a view of that sorting order.
    Task<> ShowShopViewToOrder(int order, std::string defaultView);
    Task<> ShowPromotionView(PromotionType promotionType);

private:
    void CloseSubModuleDialog() override;

    void AnswerViews();
    void InitPromotion();
    Task<> OpenShopView(std::string defaultView, std::optional<int> overOrder);
    Task<> OnCloseShopView();
    Task<> OnPurchaseProduct(int shopProductId);

    GameShopData _data;
    Ref<ProductOrderManager> _orderManager;
    Ref<LimitedTimeGiftPack> _limitedTimeGiftPack;
    Ref<SeasonGiftPromotion> _seasonGift;
};

}  // namespace game
