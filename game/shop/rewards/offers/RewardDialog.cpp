/*
 * Fills the dialog from its data and turns its buttons into view events, leaving what they do to
 * the module that listens.
 */
#include "game/shop/rewards/offers/RewardDialog.h"

#include "framework/util/UnitConversion.h"
#include "game/shop/views/ShopButton.h"

namespace game {

void RewardDialog::OnShow() {
    UIController::OnShow();
    _rewardText->SetText(Worded(Data<RewardDialogData>().amount));
    RefreshGift();
}

void RewardDialog::OnClickEvent(std::string_view button) {
    Route(button, {{"close_btn", Events::Close}, {"video_btn", Events::Claim}});
}

// Also called on an open dialog after an order, so it sets the button's data afresh.
void RewardDialog::RefreshGift() {
    const auto purchase = [this](int shopProductId) { Post(Events::PurchaseProduct, shopProductId); };
    _shopButton->SetData(*Data<RewardDialogData>().shopData, {this, purchase});
}

std::string RewardDialog::Worded(int amount) const { return "+" + UnitConversion::Convert(amount); }

}  // namespace game
