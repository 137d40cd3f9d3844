// Team events: every so often a group of guests is offered for one kind of room, and the more of them are served in
// time, the higher the reward. Only an event that reached its last target outlives a restart.
#pragma once

#include "framework/timer/TimerHandle.h"
#include "game/service/reservation/ReservationDataTable.h"
#include "game/service/reservation/ReservationModel.h"
#include "game/shell/module/ModuleBase.h"

namespace game {

// The course of one event. Its views share it, so they can still read it while they close after the claim.
struct TeamEvent {
    float Progress() const { return static_cast<float>(ServerNumber) / static_cast<float>(Info.FinalTarget()); }
    int CashBonus() const { return ToInt(std::floor(Progress() * static_cast<float>(Info.CashAward))); }

    const TeamReservationInfo& Info;
    bool Accepted = false;
    bool ReservationEnd = false;
    // The guests served.
    int ServerNumber = 0;
    // Seconds left of the event, and to accept it.
    int RemainingTime = 0;
    int CloseRemainingTime = 0;
};

struct TeamReservationViewData : UIArgs {
    explicit TeamReservationViewData(std::shared_ptr<const TeamEvent> shown) : event(std::move(shown)) {}
    std::shared_ptr<const TeamEvent> event;
};
using TeamReservationNoticeViewData = TeamReservationViewData;

class TeamReservationManager : public ModuleBase {
public:
    // Real seconds between events, and game seconds to accept one.
    static constexpr int CdTime = 150;
    static constexpr int WaitAcceptTime = 120;

    // Null between events.
    std::shared_ptr<const TeamEvent> Current() const { return _event; }
    void PlayShowAnimation(bool show);

private:
    void Awake() override;

    void Recover();
    void StartCdTimer();
    void OnCdTimeUp();
    const TeamReservationInfo* RandomReservation() const;
    Task<> ShowNotice();
    Task<> EndEvent();

    Task<> OnShowTeamDetail();
    void OnAcceptTeamReservation();
    Task<> OnGetReward();

    void OnRefreshCloseTime(double remaining);
    void OnRefreshServerTime(double remaining);
    void OnCompleteOneCustomer(int serial);
    void OnServerTimeUp();
    void ShowProgress();

    std::shared_ptr<ReservationModel> _reservationModel = LoadRecord<ReservationModel>();
    std::shared_ptr<TeamEvent> _event;
    TimerHandle _waitAcceptTimerHandle;
    TimerHandle _doingTimerHandle;
    bool _showNotice = true;
    // Tells this event's guests from stragglers of an earlier one.
    int _serial = 0;
};

}  // namespace game
