/*
 * Runs the shop's screen: a refresh pushes the shop's data into the buttons, and a tap comes back
 * through OnBuy as an event. OnShow gathers the buttons into a list that both the refresh and the
 * lookup by product id work on, so it has to run before either is of use. Between full refreshes a
 * looping tween keeps the employee offers in step with their countdown.
 */
#include "game/shop/views/ShopView.h"

#include "framework/bridges/ads/AdsManager.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/GameShopData.h"
#include "game/shop/ShopTables.h"
#include "game/shop/orders/ProductOrderManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

constexpr int NextFreeEmployeeText = 100029;
constexpr float ScrollTime = 0.25f, RefreshInterval = 0.3f, ClickInterval = 1;

}  // namespace

void ShopView::OnShow() {
    UIController::OnShow();
    _navigationBar->RegisterEvents({_positioner.Get(), &Positioner::PositionForName});
    // Inactive buttons count too: RefreshEmployees switches offers off and on, and a hidden one
    // must have its price by the time it appears.
    _shopButtons = Node().GetComponentsInChildren<ShopButton>(Include::Inactive);
    RefreshView();
    Tween(this).Wait(RefreshInterval).Call([this] { RefreshEmployees(); }).RealTime().Loop();

    _positioner->Init();
    // The time of 0 jumps straight to the opening section, whereas ForwardItem scrolls there.
    _positioner->PositionForName(Data<ShopViewData>().DefaultView, 0);
    if (ShopData().FreeEmployeeTime() == 0 && Entry().Ads().HasVideoAds()) {
        Module<GameTrack>()->VideoButtonTrack(ProductOrderManager::FreeEmployeePage);
    }
}

void ShopView::RefreshView() {
    _builderShopBtn->SetCount(ShopData().BuilderCount());
    _techShopBtn->SetCount(ShopData().TechCount());
    for (const auto& button : _shopButtons) button->SetData(ShopData(), {this, &ShopView::OnBuy});
    // This has to follow the loop, because SetData makes a button interactable on its price alone
    // and so undoes the further conditions set here. The layout comes last, once it is settled
    // which nodes are active.
    RefreshEmployees();
    RebuildLayout();
}

void ShopView::RefreshEmployees() {
    const int wait = ShopData().FreeEmployeeTime();
    // A wait of 0 shows the free offer; a wait of 90 hides it and shows the other one in its
    // place.
    _freeEmployee->Node().SetActive(wait == 0);
    _freeEmployee->SetInteractable(Entry().Ads().HasVideoAds());
    _lowGemEmployee->Node().SetActive(wait > 0);
    SetText(_countdownText, NextFreeEmployeeText, TimeUtil::CountDownTimeFormat(wait, 2));

    const ShopProductModel* forTokens = ShopData().GetShopProductModel(_tokenEmployee->ShopProductId());
    _tokenEmployee->SetInteractable(forTokens &&
                                    Module<Player>()->CheckItem(ItemType::Token, forTokens->consumptionNumber));
}

void ShopView::OnBuy(int shopProductId) {
    // One limit serves all products: after a tap at 10.0 seconds, taps on any button are dropped
    // until 11.0.
    if (Clock::RealTime() < _clickSafeTime) return;
    _clickSafeTime = Clock::RealTime() + ClickInterval;
    Post(Events::PurchaseProduct, shopProductId);
}

void ShopView::ForwardItem(const std::string& section) { _positioner->PositionForName(section, ScrollTime); }

Ref<ShopButton> ShopView::ButtonOf(int shopProductId) const {
    const auto found = std::ranges::find(_shopButtons, shopProductId, &ShopButton::ShopProductId);
    return found != _shopButtons.end() ? *found : nullptr;
}

Vector3 ShopView::GetEffectPosition(int shopProductId) const {
    const auto button = ButtonOf(shopProductId);
    // A product without a button here gets the position of the screen itself.
    return (button ? button->Node() : Node()).Position();
}

void ShopView::PlayPurchaseEffect(int shopProductId) {
    if (const auto button = ButtonOf(shopProductId)) button->PlayPurchaseEffect();
}

void ShopView::ResetCanvas(int order) {
    const Ref<Canvas> own = Node().GetComponent<Canvas>();
    // Going from order 10 to 25 gives an offset of 15, so an inner canvas at 12 ends at 27.
    // Setting the same order again gives 0 and moves nothing.
    const int offset = order - std::exchange(own->sortingOrder, order);
    own->overrideSorting = true;
    // A canvas inside that sorts by itself keeps its distance from the screen's order. The others, and the particles,
    // which are drawn in the order of their canvas, move with the canvas that holds them.
    for (const Ref<Canvas>& canvas : Node().GetComponentsInChildren<Canvas>(Include::Inactive)) {
        if (canvas != own && canvas->overrideSorting) canvas->sortingOrder += offset;
    }
}

}  // namespace game
