/*
 * Copies the figures of one MainMenuViewData record into the counters and turns clicks on the
 * bar's buttons into events. Nothing here watches the record, so whoever changes it has to call
 * RefreshView afterwards. The sorting order works as a pair of calls: ResetOrder borrows another
 * one and RecoveryOrder gives the first one back.
 */
#include "game/shell/hud/ResourceBar.h"

#include "platform/ui/Canvas.h"

namespace game {

void ResourceBar::OnShow() {
    UIController::OnShow();
    RefreshView();
}

void ResourceBar::OnClickEvent(std::string_view button) {
    Route(button, {{"addGem_btn", Events::AddGem},
                   {"addCapacity_btn", Events::AddCash},
                   {"addBuilding_btn", Events::AddBuilding},
                   {"addTech_btn", Events::AddTech}});
}

void ResourceBar::RefreshView() {
    const auto& data = Data<MainMenuViewData>();
    _cash->SetAmount(data.Cash, data.CashCapacity);
    _gem->SetAmount(data.Gem);
    _token->SetAmount(data.Token);
    _star->SetAmount(data.Star);
    _research->SetCount(data.IdleTech, data.Tech);
    _builders->SetCount(data.IdleBuilding, data.Building);
}

Ref<ResourceCounter> ResourceBar::CounterOf(std::string_view itemName) const {
    if (itemName == "Cash") return _cash;
    if (itemName == "Gem") return _gem;
    if (itemName == "Token") return _token;
    return itemName == "Star" ? _star : nullptr;
}

void ResourceBar::ResetOrder(int order) {
    // Only the first call saves. From order 2, calls with 5 and then 9 still recover to 2.
    if (!_order) _order = GetOrder();
    Node().GetComponent<Canvas>()->sortingOrder = order;
}

void ResourceBar::RecoveryOrder() {
    // The exchange empties _order, so a second recovery does nothing and the next ResetOrder saves
    // afresh.
    if (_order) Node().GetComponent<Canvas>()->sortingOrder = *std::exchange(_order, std::nullopt);
}

}  // namespace game
