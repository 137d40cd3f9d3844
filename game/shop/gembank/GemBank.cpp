/*
 * Collects gems up to a limit and pays them out once the target is reached, free or through a shop
 * product. Gems gained before Load are held back, and Load deposits them after starting
 * activation. Until enough stars are earned the bank is not enabled and takes no deposits. Each
 * change of the amount is saved and then shown in the view and on the menu button, if they exist.
 */
#include "game/shop/gembank/GemBank.h"

#include "framework/ui/UIManager.h"
#include "game/shell/player/StarGate.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/GameShop.h"
#include "game/shop/gembank/GemBankViews.h"

namespace game {

void GemBank::Init() { _model = LoadRecord<GemBankModel>(); }

Task<> GemBank::Load() {
    // Detached, so loading does not wait until the player has the stars. It starts before the
    // deposit below, which is refused while the bank is not active.
    ActivateWhenEarned().Detach();
    // Such as the gems of research that ended while the game was closed.
    if (const int held = *std::exchange(_heldGems, std::nullopt); held > 0) Deposit(held);
    return {};
}

Task<> GemBank::ActivateWhenEarned() {
    co_await WaitForStars(*this, ActiveStar);
    Activate();
}

void GemBank::Activate() {
    OnViewEvent<GemBankBtnView>(GemBankBtnView::Events::Open, [this] { return ShowUI<GemBankView>("GemBankView"); });
    CloseOnViewEvent<GemBankView>();
    OnViewEvent<GemBankView>(GemBankView::Events::FreeClaim, &GemBank::OnFreeClaim);
    OnViewEvent<GemBankView>(GemBankView::Events::Purchase, &GemBank::OnPurchase);

    // A saved amount above the current limit is cut down to it.
    if (GetCurrent() > GemLimit()) {
        _model->current = GemLimit();
        SaveRecord(_model);
    }
    _enable = true;
    const auto button = _assetBlock.LoadAsset<Template>("Assets/GameRes/UI/Prefab/MainMenu/GemBankBtn.prefab");
    _gemBackBtnView = button->Instantiate<GemBankBtnView>(Module<Player>()->GetCampaignParent("campaign_gemsbank"));
}

Vector3 GemBank::GetEffectPosition() const {
    const auto view = GetUI<GemBankView>();
    // Without an open view there is no node to start from, so the effect begins at the origin.
    return view ? view->EffectPosition() : Vector3(0);
}

void GemBank::GainGem(int num, Vector3 animPos, float delay) {
    if (num <= 0) return;
    // Before Load the gems are only added up, with no toast; afterwards the toast shows only if
    // the bank took the deposit.
    if (_heldGems) {
        *_heldGems += num;
    } else if (Deposit(num)) {
        Entry().UI().ShowUI("GemBankToastView", Spawn<GemBankToastViewData>(num, animPos, delay));
    }
}

bool GemBank::Deposit(int num) {
    if (!_enable || GetCurrent() >= GemLimit()) return false;
    // Fills up to the limit and drops the rest: at 90 of 100, a gain of 30 adds 10. A full bank
    // has already refused above.
    _model->current += std::min(num, GemLimit() - GetCurrent());
    SaveRecord(_model);
    if (const auto view = GetUI<GemBankView>()) view->Refresh();
    if (_gemBackBtnView) _gemBackBtnView->AddGem(num);
    return true;
}

void GemBank::OnFreeClaim() {
    if (!IsFree() || GetCurrent() < GemTarget()) return;
    Module<Player>()->EarnItem(ItemType::Gem, GetCurrent(), RewardAnimationData::Create(GetEffectPosition()));
    Module<GameTrack>()->ResourceTrack({.resType = ItemType::Gem, .resSrouce = "gembank", .quantity = GetCurrent()});
    // Emptied last, because the payout and the tracking above both read the current amount.
    OnClaim();
}

// The product's prop pays the gems out and empties the bank.
Task<> GemBank::OnPurchase() {
    // Below the target no order is created, so the player cannot pay for a bank that is not ready.
    if (GetCurrent() >= GemTarget()) co_await Module<GameShop>()->CreateProductOrder(productId, GetEffectPosition());
}

// Empties the bank and counts the claim, but pays nothing out; the caller must have done that
// before.
void GemBank::OnClaim() {
    _model->current = 0;
    ++_model->claim;
    SaveRecord(_model);
    if (const auto view = GetUI<GemBankView>()) view->Refresh();
    if (_gemBackBtnView) _gemBackBtnView->Refresh();
}

}  // namespace game
