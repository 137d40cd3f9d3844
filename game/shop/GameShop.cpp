/*
 * Joins the shop's parts: it creates the order manager and the promotions, answers the events of
 * the views, and opens and closes the shop screen. A purchase goes from the screen to the order
 * manager, and the announcement of a paid order comes back as a module event that lets the
 * promotions check themselves. Whenever the screen opens, the resource bar is given a new order,
 * and closing the screen has to restore it.
 */
#include "game/shop/GameShop.h"

#include "framework/bridges/billing/BillingManager.h"
#include "game/shell/dialogs/ProcessingWaitView.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/hud/ResourceBar.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/player/Player.h"
#include "game/shop/orders/ProductOrderManager.h"
#include "game/shop/orders/PropManager.h"
#include "game/shop/promotions/LimitedTimeGiftPack.h"
#include "game/shop/promotions/SeasonGiftPromotion.h"
#include "game/shop/views/ShopView.h"

namespace game {

Task<> GameShop::Load() {
    const auto announce = [this](int shopProductId) { FireModuleEvent(PurchaseEventArgs::Create(shopProductId)); };
    _orderManager = CreateModule<ProductOrderManager>(&Node(), _data, Delegate<void(int)>(this, announce));
    // Here and now: the wallet settles its capacity, and offline earnings are paid, as soon as the modules have loaded.
    PropManager::ApplyOwned(_data);
    // The callback is bound to the order manager itself, so it can only be set after that has been
    // created.
    Entry().Billing().SetRestoreCallback({_orderManager.Get(), &ProductOrderManager::OnRestorePurchase});
    AnswerViews();
    InitPromotion();
    return {};
}

void GameShop::AnswerViews() {
    // Makes a handler that opens the screen at a fixed section; the empty one names no section.
    const auto opens = [this](const char* section) { return [this, section] { return ShowShopView(section); }; };
    OnViewEvent<MainMenuView>(MainMenuView::Events::Shop, opens(""));
    OnViewEvent<ResourceBar>(ResourceBar::Events::AddGem, opens(Default_GemView));
    OnViewEvent<ResourceBar>(ResourceBar::Events::AddCash, opens(Default_CapacityView));
    OnViewEvent<ResourceBar>(ResourceBar::Events::AddBuilding, opens(Default_BuilderView));
    OnViewEvent<ResourceBar>(ResourceBar::Events::AddTech, opens(Default_TechView));

    OnViewEvent<ShopView>(ShopView::Events::Close, &GameShop::OnCloseShopView);
    OnViewEvent<ShopView>(ShopView::Events::PurchaseProduct, &GameShop::OnPurchaseProduct);
}

void GameShop::InitPromotion() {
    _limitedTimeGiftPack = CreateModule<LimitedTimeGiftPack>(&Node(), _data);
    _seasonGift = CreateModule<SeasonGiftPromotion>(&Node(), _data);
    // Fired by the announcement that Load hands to the order manager, so both promotions hear of
    // every product announced there, whichever feature sold it.
    AddModuleEventListener(PurchaseEventArgs::EventId, [this] {
        _limitedTimeGiftPack->PurchaseCheck();
        _seasonGift->PurchaseCheck();
    });
    AddModuleEventListener(ReturnToGame::EventId, [this] { _limitedTimeGiftPack->PopPromotionView(); });
}

void GameShop::CloseSubModuleDialog() {
    // Either promotion is still null until Load has created it.
    if (_limitedTimeGiftPack) _limitedTimeGiftPack->CloseDialog();
    if (_seasonGift) _seasonGift->CloseDialog();
    // The screen has just been closed with the other popups.
    Module<Player>()->RecoveryResourceBarOrder();
}

Task<> GameShop::CreateProductOrder(int shopProductId, Vector3 effectPosition) {
    // The order manager is handed this action to show the waiting view; closing that view is left
    // to this method, whether or not the order was paid.
    const Action startPay = {this, [this] { return ShowUI<ProcessingWaitView>("ProcessingWaitView"); }};
    const bool paid = co_await _orderManager->CreateProductOrder(shopProductId, effectPosition, startPay);
    co_await CloseUI<ProcessingWaitView>();
    // The screen is looked up only now, because it may have been closed or opened while the order
    // ran.
    if (const auto view = GetUI<ShopView>(); view && paid) view->PlayPurchaseEffect(shopProductId);
}

bool GameShop::HasShopView() const { return HasUI<ShopView>(); }

Task<> GameShop::ShowShopView(std::string defaultView) { return OpenShopView(std::move(defaultView), std::nullopt); }

Task<> GameShop::ShowShopViewToOrder(int order, std::string defaultView) {
    return OpenShopView(std::move(defaultView), order);
}

Task<> GameShop::OpenShopView(std::string defaultView, std::optional<int> overOrder) {
    constexpr int Lift = 100;
    // An open screen only scrolls to the section; its sorting order and the resource bar's stay as
    // they are, even if another order is asked for.
    if (const auto view = GetUI<ShopView>()) co_return view->ForwardItem(defaultView);

    const auto view = co_await ShowUI<ShopView>("ShopView", Spawn<ShopViewData>(_data, defaultView));
    if (!view) co_return;
    // The screen covers all else, and the player needs to see the wallet.
    Module<Player>()->ResetResourceBarOrder(overOrder.value_or(view->GetOrder()));
    // Opened over a view of order 200, the screen gets 300, while the resource bar was given 200
    // above.
    if (overOrder) view->ResetCanvas(*overOrder + Lift);
}

Task<> GameShop::OnCloseShopView() {
    co_await CloseUI<ShopView>();
    Module<Player>()->RecoveryResourceBarOrder();
}

Task<> GameShop::OnPurchaseProduct(int shopProductId) {
    const auto view = GetUI<ShopView>();
    if (!view) co_return;
    co_await CreateProductOrder(shopProductId, view->GetEffectPosition(shopProductId));
    // Tested a second time, since the screen may have gone while the order was awaited.
    if (view) view->RefreshView();
}

Task<> GameShop::ShowPromotionView(PromotionType promotionType) {
    // Any other type, such as WelcomeGift, opens nothing.
    return promotionType == PromotionType::SeasonGift ? _seasonGift->ShowPromotionView() : Task<>();
}

}  // namespace game
