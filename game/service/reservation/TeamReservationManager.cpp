/*
 * Runs the cycle of team events: a pause, an offer with a time to accept it, the guests' visits
 * against a time limit, and the claim that starts the next pause. The current event is one shared
 * object that the timers and guest reports change and that the notice and the detail view read.
 * Two timer handles keep the phases apart, one for the offer and one for the accepted event. A
 * serial ties guest reports to the dispatch that caused them. The saved record holds only the ID
 * of a fully completed event whose reward is still to be claimed.
 */
#include "game/service/reservation/TeamReservationManager.h"

#include "framework/tables/DataTableManager.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"
#include "framework/util/RandomUtil.h"
#include "game/service/reservation/ReservationReward.h"
#include "game/service/reservation/TeamReservationNotice.h"
#include "game/service/reservation/TeamReservationView.h"
#include "game/world/SimWorld.h"

namespace game {
namespace {

using Notice = TeamReservationNotice;
using View = TeamReservationView;

// The last guest arrives this many seconds before the end.
constexpr int LastGuestLead = 120;
constexpr float ProgressSeconds = 0.5f;

// Events keep a reference to their row rather than a copy, so these rows must stay in place while
// an event or a view of it lives.
const std::vector<TeamReservationInfo>& Rows() {
    return Table<TeamReservationDataTable>(TeamReservationDataTable::TableName).TeamReservationInfos;
}

}  // namespace

void TeamReservationManager::Awake() {
    OnViewEvent<Notice>(Notice::Events::ShowDetail, &TeamReservationManager::OnShowTeamDetail);
    OnViewEvent<View>(View::Events::ReservationAccepted, &TeamReservationManager::OnAcceptTeamReservation);
    OnViewEvent<View>(View::Events::GetReward, &TeamReservationManager::OnGetReward);
    CloseOnViewEvent<View>();
    // Recovery comes before the timer, because an event waiting for its claim takes the place of
    // the pause. EndEvent starts the next pause after that claim.
    Recover();
    if (!_event) StartCdTimer();
}

void TeamReservationManager::PlayShowAnimation(bool show) {
    // Kept as well as applied, so a notice opened later starts out hidden if it should be.
    _showNotice = show;
    if (const auto notice = GetUI<Notice>()) notice->PlayShowAnimation(show);
}

void TeamReservationManager::Recover() {
    const auto row = std::ranges::find(Rows(), _reservationModel->CompleteReservation, &TeamReservationInfo::ID);
    if (row == Rows().end()) {
        // An ID that matches no row, including the one for no event, leaves the record without an
        // event.
        _reservationModel->CompleteReservation = ReservationModel::NoTeamEvent;
        return;
    }
    // Only events that reached the last target are saved, so the final target can stand in for the
    // number served, and the full reward is due.
    _event = std::make_shared<TeamEvent>(
        TeamEvent{.Info = *row, .Accepted = true, .ReservationEnd = true, .ServerNumber = row->FinalTarget()});
    ShowNotice().Detach();
}

void TeamReservationManager::StartCdTimer() {
    Entry().Timer().OpenCountdownOneSecond(CdTime, {this, &TeamReservationManager::OnCdTimeUp}, true);
}

void TeamReservationManager::OnCdTimeUp() {
    const TeamReservationInfo* row = RandomReservation();
    // With no fitting row the pause simply runs again, and the player's star and rooms are looked
    // at afresh when it ends.
    if (!row) return StartCdTimer();

    _event = std::make_shared<TeamEvent>(
        TeamEvent{.Info = *row, .RemainingTime = row->LimitTime, .CloseRemainingTime = WaitAcceptTime});
    ShowNotice().Detach();
    // If nobody accepts in time, this ends the offer through the same path as a claim.
    _waitAcceptTimerHandle =
        Entry().Timer().OpenCountdownOneSecond(WaitAcceptTime, {this, &TeamReservationManager::EndEvent}, false,
                                               {this, &TeamReservationManager::OnRefreshCloseTime});
}

const TeamReservationInfo* TeamReservationManager::RandomReservation() const {
    const int star = Module<Player>()->Star();
    std::vector<const TeamReservationInfo*> fitting;
    for (const TeamReservationInfo& row : Rows()) {
        // Both star limits are inclusive, and the player must have a building of the row's sector
        // for the guests to visit.
        if (row.MinStar <= star && star <= row.MaxStar && Module<SimWorld>()->HasSectorOfBuilding(row.Sector)) {
            fitting.push_back(&row);
        }
    }
    return fitting.empty() ? nullptr : RandomUtil::Pick(fitting);
}

Task<> TeamReservationManager::ShowNotice() {
    const auto notice = co_await ShowUI<Notice>("TeamReservationNotice", Spawn<TeamReservationNoticeViewData>(_event));
    // The flag is read after the wait, so a change made while the notice was opening still counts.
    if (notice && !_showNotice) notice->PlayShowAnimation(false);
}

// After a claim, or when the offer has run out.
Task<> TeamReservationManager::EndEvent() {
    // Cleared first, so a report or tap that comes while the views close finds no event. The views
    // hold their own share of it.
    _event = nullptr;
    StartCdTimer();
    CloseUI<Notice>().Detach();
    co_await CloseUI<View>();
}

Task<> TeamReservationManager::OnShowTeamDetail() {
    if (_event) co_await ShowUI<View>("TeamReservationView", Spawn<TeamReservationViewData>(_event));
}

void TeamReservationManager::OnAcceptTeamReservation() {
    // The open wait timer is what marks an offer as acceptable. After the first tap it is closed,
    // so a second tap can't dispatch another team.
    if (!_waitAcceptTimerHandle.Valid()) return;
    // Left running, it would end the event in the middle of the visits.
    _waitAcceptTimerHandle.Close();
    _event->Accepted = true;

    const TeamReservationInfo& row = _event->Info;
    _doingTimerHandle =
        Entry().Timer().OpenCountdownOneSecond(row.LimitTime, {this, &TeamReservationManager::OnServerTimeUp}, false,
                                               {this, &TeamReservationManager::OnRefreshServerTime});
    const int guests = row.FinalTarget();
    int interval = row.LimitTime;
    // With a limit of 600 seconds and 8 guests, the interval is (600 - 120) / 8 = 60. Division
    // drops any remainder, and the check on guests avoids dividing by zero. A limit of 120 or less
    // keeps the whole limit as its interval.
    if (row.LimitTime > LastGuestLead) interval = guests > 0 ? (row.LimitTime - LastGuestLead) / guests : 0;
    Module<SimWorld>()->DispatchActorTeam(row.Sector, GetText(row.Name), guests, static_cast<float>(interval),
                                          ++_serial, {this, &TeamReservationManager::OnCompleteOneCustomer});

    if (const auto view = GetUI<View>()) view->RefreshView();
    if (const auto notice = GetUI<Notice>()) notice->RefreshView(0);
}

Task<> TeamReservationManager::OnGetReward() {
    if (!_event || !_event->ReservationEnd) co_return;

    const TeamReservationInfo& row = _event->Info;
    const auto flight = RewardAnimationData::Create(Entry().UI().ScreenPosition());
    for (std::size_t tier = 0; tier < row.Targets.size(); ++tier) {
        // Each reached tier pays, not just the highest. With targets 2, 5 and 8, serving 6 guests
        // pays the first two.
        if (_event->ServerNumber < row.Targets[tier]) continue;
        PayReservationReward("teamevent", row.AwardType.at(tier), row.AwardNumber.at(tier), flight);
    }
    // The cash grows with progress and is rounded down: 5 of 8 guests with a cash award of 100
    // give 62.
    PayReservationReward("teamevent", ItemType::Cash, _event->CashBonus(), flight);
    // Cleared and saved before the event ends, or a restart would recover it and pay the reward
    // again.
    _reservationModel->CompleteReservation = ReservationModel::NoTeamEvent;
    SaveRecord(_reservationModel);
    co_await EndEvent();
}

void TeamReservationManager::OnRefreshCloseTime(double remaining) {
    _event->CloseRemainingTime = ToInt(remaining);
    if (const auto notice = GetUI<Notice>()) notice->RefreshServerTime(_event->CloseRemainingTime);
}

void TeamReservationManager::OnRefreshServerTime(double remaining) {
    _event->RemainingTime = ToInt(remaining);
    if (const auto view = GetUI<View>()) view->RefreshServerTime(_event->RemainingTime);
    if (const auto notice = GetUI<Notice>()) notice->RefreshServerTime(_event->RemainingTime);
}

void TeamReservationManager::OnCompleteOneCustomer(int serial) {
    // Reports count only while an accepted event is running. One that comes after the last target
    // or the time limit changes nothing.
    if (!_event || !_event->Accepted || _event->ReservationEnd || serial != _serial) return;
    if (++_event->ServerNumber >= _event->Info.FinalTarget()) {
        // Stops the limit timer, so OnServerTimeUp can't run for an event already won.
        _doingTimerHandle.Close();
        _event->ReservationEnd = true;
        _reservationModel->CompleteReservation = _event->Info.ID;
        SaveRecord(_reservationModel);
    }
    ShowProgress();
}

void TeamReservationManager::OnServerTimeUp() {
    // Set before the team is dismissed, so any report the dismissal causes is no longer counted.
    // The tiers reached so far can still be claimed.
    _event->ReservationEnd = true;
    Module<SimWorld>()->DismissActorTeam();
    ShowProgress();
}

void TeamReservationManager::ShowProgress() {
    // Either view may be closed at this moment, so each is updated only if it is found.
    if (const auto view = GetUI<View>()) view->RefreshProgress(ProgressSeconds);
    if (const auto notice = GetUI<Notice>()) notice->RefreshView(ProgressSeconds);
}

}  // namespace game
