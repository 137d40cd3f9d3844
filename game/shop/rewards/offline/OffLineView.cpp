/*
 * Shows an offer of offline revenue against the room in the wallet, and turns button names into
 * events that are handled elsewhere. Opening draws the screen once and starts a loop that redraws
 * it each second while an offer stands. Each draw works the overflow out again from the wallet's
 * present cash.
 */
#include "game/shop/rewards/offline/OffLineView.h"

#include "framework/util/UnitConversion.h"
#include "game/shell/player/Player.h"
#include "game/shop/GameShop.h"

namespace game {
namespace {

constexpr int CapacityText = 276;
constexpr int CapacityProps[] = {4, 5, 6};

}  // namespace

std::int64_t OffLineViewData::Overflow() const {
    const Ref<Player> player = Module<Player>();
    // With 900 in a wallet of 1000 and a revenue of 250, 150 does not fit. Spare room would come
    // out negative, so it counts as 0.
    return std::max<std::int64_t>(player->Cash() + Revenue - player->CashCapacity(), 0);
}

bool OffLineViewData::FullShopCapacity() {
    // One missing prop is enough to keep the way to the shop open.
    return std::ranges::all_of(CapacityProps, [](int prop) { return Module<GameShop>()->HasProp(prop); });
}

void OffLineView::OnShow() {
    UIController::OnShow();
    Refresh();
    // Detached, because the loop has no end of its own and OnShow must return.
    FollowWallet().Detach();
}

void OffLineView::OnClickEvent(std::string_view button) {
    Route(button, {{"ClaimBtn", Events::Claim},
                   {"shop_btn", Events::GotoShop},
                   {"ContinueBtn", Events::Continue},
                   {"LaterBtn", Events::Later}});
}

void OffLineView::Refresh() {
    const OffLineViewData& offer = Data<OffLineViewData>();
    const std::int64_t cash = Module<Player>()->Cash(), capacity = Module<Player>()->CashCapacity();
    const std::int64_t overflow = offer.Overflow();

    _revenueText->SetText(fmt::format("+{}", offer.Revenue));
    _cashText->SetText(UnitConversion::Convert(cash) + "/" + UnitConversion::Convert(capacity));
    // A capacity of 0 shows an empty bar instead of dividing by zero.
    _cashBar->fillAmount = capacity > 0 ? static_cast<float>(cash) / static_cast<float>(capacity) : 0;
    _gotoShopNode->SetActive(!offer.FullShopCapacity());
    _purchasedNode->SetActive(offer.FullShopCapacity());

    _fullWarning->SetActive(cash + offer.Revenue > capacity);
    _fitsNode->SetActive(overflow == 0);
    _overflowNode->SetActive(overflow > 0);
    SetText(_maxText, CapacityText, capacity);
    _overflowText->SetText(std::to_string(overflow));
}

// The world goes on earning behind the view, and may fill the room that the revenue had.
Task<> OffLineView::FollowWallet() {
    for (;;) {
        co_await Delay(1000);
        // Without an offer the last figures stay as they were drawn.
        if (Data<OffLineViewData>().Revenue > 0) Refresh();
    }
}

}  // namespace game
