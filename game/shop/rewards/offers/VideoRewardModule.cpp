/*
 * Moves a dialog through its stages, from opening to an optional video, and funnels each way out
 * into End. The amount is kept from the opening, so the reward matches what was shown.
 */
#include "game/shop/rewards/offers/VideoRewardModule.h"

#include "game/shop/GameShop.h"

namespace game {

Task<> VideoRewardModule::OpenDialog(int amount) {
    if (InDialog()) co_return;
    _stage = Stage::Dialog;
    _amount = amount;
    const auto data = Spawn<RewardDialogData>(amount, Module<GameShop>()->ShopData());
    // A dialog that fails to open must end too, or the stage would block later ones.
    if (!co_await ShowUI<RewardDialog>(_dialogName, data)) Interrupt();
}

Task<> VideoRewardModule::OnClose() {
    co_await CloseUI<RewardDialog>();
    End(Outcome::Declined);
}

Task<> VideoRewardModule::OnClaim() {
    _stage = Stage::Video;
    const bool granted = co_await ShowVideo(_page);
    co_await CloseUI<RewardDialog>();
    End(granted ? Outcome::Granted : Outcome::Interrupted);
}

Task<> VideoRewardModule::OnPurchaseProduct(int shopProductId) {
    co_await Module<GameShop>()->CreateProductOrder(shopProductId, Vector3(0));
    if (const auto dialog = GetUI<RewardDialog>()) dialog->RefreshGift();
}

// A video that is running still has the last word.
void VideoRewardModule::Interrupt() {
    if (_stage == Stage::Dialog) End(Outcome::Interrupted);
}

void VideoRewardModule::End(Outcome outcome) {
    // The first caller clears the stage and later ones do nothing. It is cleared before the
    // callback, which may ask InDialog.
    if (std::exchange(_stage, Stage::None) != Stage::None) OnDialogEnd(outcome, _amount);
}

}  // namespace game
