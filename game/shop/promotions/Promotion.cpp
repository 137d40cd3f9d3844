/*
 * Keeps one offer going at a time. Run stores it and puts up its notice, Update counts down and
 * calls Stop when no time is left, and a filled `_offer` is what marks it as running. The view is
 * opened with the shared `_viewData`, whose Countdown is set in Run and kept current in Update.
 */
#include "game/shop/promotions/Promotion.h"

#include "game/shell/player/Player.h"
#include "game/shop/GameShop.h"

namespace game {

Ref<PromotionNotice> Promotion::Run(const Offer& offer, TimeStamp endTime) {
    _offer = offer;
    _endTime = endTime;
    _viewData->Countdown = endTime - TimeUtil::GetTimeStamp();

    const auto notice = _assetBlock.LoadAsset<Template>(offer.noticePath);
    // The offer is already running at this point, so without a notice it still counts down and
    // ends.
    if (!notice) return nullptr;
    const Ref<SceneObject> anchor = Module<Player>()->GetCampaignParent(offer.noticeParent);
    anchor->SetActive(true);
    _notice = notice->Instantiate<PromotionNotice>(anchor);
    _notice->Show(_viewData->Countdown);
    return _notice;
}

void Promotion::Stop() {
    _offer.reset();
    if (const auto notice = std::exchange(_notice, nullptr)) notice->Hide();
    _assetBlock.Destroy();
    CloseUI<PromotionView>().Detach();
}

void Promotion::Update() {
    if (!IsRunning()) return;
    const TimeStamp left = _endTime - TimeUtil::GetTimeStamp();
    if (left <= 0) return Stop();
    // The notice and the view are refreshed only when the remaining time has changed, not on each
    // call.
    if (std::exchange(_viewData->Countdown, left) == left) return;
    if (_notice) _notice->RefreshTime(left);
    if (const auto view = GetUI<PromotionView>()) view->RefreshTime(left);
}

Task<> Promotion::ShowPromotionView() {
    if (_offer && !_offer->viewName.empty()) co_await ShowUI<PromotionView>(_offer->viewName, _viewData);
}

void Promotion::AutoPop(int priority) {
    if (!_offer || _offer->viewName.empty()) return;
    // The name is compared as well, since a different offer may be running when the queued view's
    // turn comes.
    const auto isWanted = [this, viewName = _offer->viewName] { return _offer && _offer->viewName == viewName; };
    AutoPopUI<PromotionView>(_offer->viewName, _viewData, priority, {this, isWanted});
}

bool Promotion::AnyBought(std::span<const int> shopProductIds) const {
    return std::ranges::any_of(shopProductIds, [this](int id) { return _shopData.CheckPurchaseLimit(id); });
}

Task<> Promotion::OnPurchase(int shopProductId) {
    // A view that is on its way out sells nothing more.
    const auto view = GetUI<PromotionView>();
    return view ? Module<GameShop>()->CreateProductOrder(shopProductId, view->GetGiftPosition()) : Task<>();
}

}  // namespace game
