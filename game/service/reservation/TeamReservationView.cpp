/*
 * Draws the detail view of a team event and turns its buttons into events for the manager.
 * RefreshView fills in what comes from the event's row, then calls RefreshProgress and
 * RefreshServerTime for what changes during the visits. The manager calls those two on their own
 * as guests are served and seconds pass. The view reads the shared event and never changes it.
 */
#include "game/service/reservation/TeamReservationView.h"

#include "game/service/reservation/TeamReservationManager.h"

namespace game {
namespace {

constexpr int GoalText = 100019, TierText = 100020;
// The tips of the other items follow in the order of their types.
constexpr int CashTipText = 100041;

}  // namespace

void TeamRewardTier::Awake() {
    _button->Clicked.Add({this, [this] { _tip->SetTrigger("show"); }});
}

void TeamRewardTier::Show(int target, ItemType item, int amount) {
    Node().SetActive(true);
    _target->SetText(GetText(TierText, target));
    _number->SetText(std::to_string(amount));
    _icon->sprite = Assets::Load<Sprite>(GameItem::TypeIcon(item));
    // Tip texts are counted from Cash: an item type two after Cash uses text 100041 + 2 = 100043.
    // Reordering the item types would mix up the tips.
    _tipText->SetText(GetText(CashTipText + static_cast<int>(item) - static_cast<int>(ItemType::Cash)));
}

const TeamEvent& TeamReservationView::Event() const { return *Data<TeamReservationViewData>().event; }

void TeamReservationView::OnShow() {
    UIController::OnShow();
    RefreshView();
}

void TeamReservationView::OnClickEvent(std::string_view button) {
    Route(button,
          {{"AccpetBtn", Events::ReservationAccepted}, {"ClaimBtn", Events::GetReward}, {"CloseBtn", Events::Close}});
}

void TeamReservationView::RefreshView() {
    const TeamReservationInfo& row = Event().Info;
    const int sector = static_cast<int>(row.Sector);
    SetText(_eventName, row.Name);
    SetText(_eventDesc, row.Description);
    SetText(_sectorName, sector);
    SetText(_target, GoalText, row.FinalTarget());
    _eventPreview->sprite = LoadAsset<Sprite>(row.Background);
    _sectorIcon->sprite =
        LoadAsset<Sprite>(fmt::format("Assets/GameRes/UI/Atlas/Common/Public/icon_room_title_0{}.png", sector));
    for (std::size_t tier = 0; tier < row.Targets.size(); ++tier) {
        // The three lists of the row run in parallel, and the view needs a tier widget for each
        // target. A missing entry throws here.
        _rewards.at(tier)->Show(row.Targets[tier], row.AwardType.at(tier), row.AwardNumber.at(tier));
    }
    // The layout is settled first, because RefreshProgress measures the bar's width to place the
    // anchor.
    RebuildLayout();
    RefreshProgress(0);
    RefreshServerTime(Event().RemainingTime);
}

void TeamReservationView::RefreshProgress(float time) {
    const TeamEvent& event = Event();
    _progressAction.Kill();
    _progressAction = Tween(this, FillTo(_progress, event.Progress(), time));
    // Joined to the fill so that the marker travels with the bar's edge. At progress 0.25 on a bar
    // 400 wide, it moves to 100.
    _progressAction.Join(AnchoredXTo(_progressAnchor, event.Progress() * _progress->Rectangle().Width(), time));

    _progressDesc->SetText(fmt::format("{}/{}", event.ServerNumber, event.Info.FinalTarget()));
    _curCashBonus->SetText(fmt::format("+{}", event.CashBonus()));
    _maxCashBonus->SetText(std::to_string(event.Info.CashAward));
    for (std::size_t tier = 0; tier < event.Info.Targets.size(); ++tier) {
        // Unchecked, unlike in RefreshView, which has to run first and finds a missing widget
        // there.
        _rewards[tier]->SetReached(event.ServerNumber >= event.Info.Targets[tier]);
    }

    // The accept area stays until the event ends, but its button goes as soon as the offer is
    // accepted. The claim then takes the area's place.
    _accept->SetActive(!event.ReservationEnd);
    _acceptBtn->SetActive(!event.Accepted);
    _claim->SetActive(event.ReservationEnd);
    _time->Node().SetActive(!event.ReservationEnd);
    // The marks on the anchor mean something only once guests are on their way, so they stay
    // hidden during the offer.
    for (const auto& mark : _progressAnchor->Node().Children()) mark->SetActive(event.Accepted);
}

void TeamReservationView::RefreshServerTime(int seconds) { _time->SetText(TimeUtil::CountDownTimeFormat(seconds, 2)); }

}  // namespace game
