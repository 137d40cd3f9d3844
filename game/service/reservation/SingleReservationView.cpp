/*
 * Shows the open appointments as cards in a pager and passes the player's choices on as events.
 * ReloadView rebuilds the cards from the manager's list, while the smaller refresh methods update
 * one card or one label in place. The pager reports which page is current, and that selection
 * decides which card reacts to presses and whose buttons count. Cards no longer needed are parked
 * under a cache node and used again by the next reload.
 */
#include "game/service/reservation/SingleReservationView.h"

#include "framework/bridges/ads/AdsManager.h"
#include "game/service/reservation/SingleReservationManager.h"
#include "game/shell/track/GameTrack.h"

namespace game {
namespace {

constexpr int NextOffersText = 100023, RefreshesLeftText = 100030;

}  // namespace

void SingleReservationView::OnShow() {
    UIController::OnShow();
    _scrollRect->Init();
    // Both handlers are set before ReloadView refreshes the pager, so a page it reports during
    // that refresh is already handled.
    _scrollRect->OnSelectPage = {this, &SingleReservationView::OnSelectTask};
    _scrollRect->onMove = {this, &SingleReservationView::OnUnSelectTask};
    ReloadView();
    // Once more, although the reload has just drawn them: each drawing of the offered video button counts as a showing.
    RefreshLimit();
    RefreshUpdateReservationTime();
}

void SingleReservationView::OnClickEvent(std::string_view button) {
    Route(button, {{"CloseBtn", Events::Close}, {"refresh_btn", Events::Refresh}});
}

void SingleReservationView::OnPointerDown(const PointerEvent&) {
    if (!_selected) return;
    // Remembers that this press shrank a card, so that the release enlarges only after such a
    // press.
    _shrink = true;
    _selected->Shrink();
}

void SingleReservationView::OnPointerUp(const PointerEvent&) {
    // The flag is cleared even when no card is selected. A card chosen in mid-press isn't
    // enlarged, as unselecting the old one has cleared the flag too.
    if (std::exchange(_shrink, false) && _selected) _selected->Enlarge();
}

void SingleReservationView::ReloadView() {
    // Must come before the cards are parked. A reused card still held as selected would make
    // OnSelectTask return early and leave it undrawn as current.
    OnUnSelectTask();
    // The exchange empties the list as it hands over the old cards, and the cache then supplies
    // TakeCard in the loop below.
    for (const Card& card : std::exchange(_itemList, {})) card->Node().SetParent(_cacheRoot);
    for (const auto& appointment : Manager().Reservations()) {
        if (!appointment->Show()) continue;
        const Card card = _itemList.emplace_back(TakeCard());
        card->Init(appointment, SyncAssets());
        card->RefreshItem();
    }
    _scrollRect->RefreshView();

    _notReservationNode->SetActive(_itemList.empty());
    // One page marker for each card; those beyond the number of cards are hidden.
    for (std::size_t i = 0; i < _pots.size(); ++i) _pots[i]->Node().SetActive(i < _itemList.size());
    RefreshUpdateReservationTime();
    // Needs the finished list, since the video depends on there being no cards.
    RefreshLimit();
}

auto SingleReservationView::TakeCard() -> Card {
    if (_cacheRoot->ChildCount() > 0) {
        SceneObject& kept = _cacheRoot->Child(0);
        kept.SetParent(_taskList);
        return kept.GetComponent<SingleReservationItemView>();
    }
    const Card card = _reservationTemplate->Instantiate<SingleReservationItemView>(_taskList);
    // Handlers are attached only to a newly made card. A cached one comes back through the branch
    // above with its handlers still in place.
    card->AcceptTask = {this, [this](int serial) { PostForCurrentCard(Events::ReservationAccepted, serial); }};
    card->ReceiveAward = {this, [this](int serial) { PostForCurrentCard(Events::AwardAccepted, serial); }};
    return card;
}

// The video is offered only once every appointment has been claimed.
void SingleReservationView::RefreshLimit() {
    const int left = Manager().RefreshLimit();
    const bool available = _itemList.empty() && left != 0 && Entry().Ads().HasVideoAds();
    _refreshBtn->interactable = available;
    _refreshLoading->SetActive(!available);
    SetText(_refreshText, RefreshesLeftText, fmt::format("{}/{}", left, ReservationModel::DailyRefreshes));
    if (available) Module<GameTrack>()->VideoButtonTrack(SingleReservationManager::VideoPage);
}

void SingleReservationView::RefreshUpdateReservationTime() {
    SetText(_refreshTime, NextOffersText, TimeUtil::CountDownTimeFormat(Manager().RemainingTime(), 2));
}

void SingleReservationView::RefreshCell(int serial) {
    // A serial without a card is passed over, as happens when its appointment is closed and was
    // left out at the last reload.
    if (const Card card = CardOf(serial)) card->RefreshItem();
}

void SingleReservationView::RefreshPreparationTime(int serial, double time) {
    if (const Card card = CardOf(serial)) card->RefreshTime(ToInt(time));
}

auto SingleReservationView::CardOf(int serial) const -> Card {
    const auto found = std::ranges::find_if(_itemList, [serial](const Card& card) { return card->Serial() == serial; });
    return found == _itemList.end() ? nullptr : *found;
}

void SingleReservationView::OnSelectTask(int page) {
    // Page numbers match positions in the list, so cards must be added in the order the pager
    // shows them. A page out of range throws.
    const Card card = _itemList.at(static_cast<std::size_t>(page));
    if (card == _selected) return;
    OnUnSelectTask();
    _selected = card;
    card->Selected();
    for (int i = 0; i < std::ssize(_pots); ++i) _pots[i]->sprite = i == page ? _potSelected : _potUnSelected;
}

void SingleReservationView::OnUnSelectTask() {
    _shrink = false;
    if (const Card card = std::exchange(_selected, nullptr)) card->UnSelected();
}

void SingleReservationView::PostForCurrentCard(Events event, int serial) {
    // A button on a card that is only partly in view, or just scrolled away, posts nothing.
    if (_selected && _selected->Serial() == serial) Post(event, serial);
}

}  // namespace game
