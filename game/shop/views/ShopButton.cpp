/*
 * Fills a product's button with what the shop knows of it. The overload that takes the shop's data
 * looks up the price and the purchase limit and passes them to the other one, which sets the
 * widgets. An effect asked for beforehand waits in a flag until that call, so it plays on a button
 * that already shows the new state.
 */
#include "game/shop/views/ShopButton.h"

#include "framework/bridges/billing/IBillingHandler.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "game/shell/module/Sounds.h"
#include "game/shop/GameShopData.h"
#include "game/shop/ShopTables.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// The figure that a product is advertised with: its first good's amount, or the value of an add-on.
std::string HeadlineAmount(const GameShopData& shopData, int shopProductId) {
    const ShopProductModel* product = shopData.GetShopProductModel(shopProductId);
    if (!product || product->issuingProducts.empty()) return {};
    const auto& [propId, number] = product->issuingProducts.front();
    const PropModel* prop = shopData.GetPropModel(propId);
    // An add-on is advertised with the second entry of its param list, which must therefore have
    // at least two; any other good shows its number, so 500 reads "500".
    return prop && prop->funcName == "Addon" ? prop->param.at(1) : std::to_string(number);
}

}  // namespace

void ShopButton::SetData(const std::string& price, bool purchased, Callback callback) {
    constexpr int FreeText = 370000;
    _priceKnown = price != IBillingHandler::UnknownPrice;
    _priceText->SetText(price == GameShopData::FreePrice ? GetText(FreeText) : price);
    _priceText->Node().SetActive(_priceKnown);
    _loading->SetActive(!_priceKnown);
    _button->interactable = _priceKnown;
    _button->Node().SetActive(!purchased);
    if (_purchased) _purchased->SetActive(purchased);

    // Each refresh comes through here again, so the earlier listener goes first, or one tap would
    // call back several times. The product's id is read at the tap, not now.
    _button->RemoveListener();
    _button->AddListener({this, [this, callback] { callback(_shopProductId); }});

    // The exchange clears the flag, so one request celebrates once. The sound plays even for a
    // button without an effect.
    if (!std::exchange(_effectPending, false)) return;
    if (_effect) Celebrate(*_effect);
    PlayUISound("level_up");
}

void ShopButton::SetData(const GameShopData& shopData, Callback callback) {
    if (_amountText) _amountText->SetText(GetText(_amountFormat, HeadlineAmount(shopData, _shopProductId)));
    SetData(shopData.GetPriceStr(_shopProductId), shopData.CheckPurchaseLimit(_shopProductId), std::move(callback));
}

void ShopButton::SetInteractable(bool interactable) { _button->interactable = _priceKnown && interactable; }

void ShopButton::Celebrate(Animator& effect) {
    effect.SetTrigger("glow");
    effect.SetTrigger("stamp");
}

}  // namespace game
