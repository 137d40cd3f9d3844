// The slots of appointments: renews their offers, and answers their view.
#pragma once

#include "game/service/reservation/ReservationDataTable.h"
#include "game/service/reservation/SingleReservationObject.h"
#include "game/shell/module/ModuleBase.h"

namespace game {

class SingleReservationView;

class SingleReservationManager : public ModuleBase {
public:
    static constexpr const char* VideoPage = "refresh_appointment";
    using Appointment = std::shared_ptr<SingleReservationObject>;

    explicit SingleReservationManager(Action onClaimed) : _onClaimed(std::move(onClaimed)) {}

    // One for each slot, after that of a story if there is one.
    const std::vector<Appointment>& Reservations() const { return _reservations; }
    // The video refreshes left today.
    int RefreshLimit() const { return _reservationModel->RefreshLimit; }
    // Seconds until the offers are renewed.
    int RemainingTime() const { return _remainingTime; }

    Task<> ShowView();
    bool AddStoryReservation(int customer, int pet, int customerName, SectorType sector, Action complete);

private:
    void Awake() override;

    void OnAcceptReservation(int serial);
    void OnGetReward(int serial);
    Task<> OnRefreshReservation();

    Appointment CreateReservation(std::shared_ptr<SingleReservationModelInfo> slot);
    Appointment Find(int serial) const;
    void StartLimitTimer();
    void OnUpdateReservationTimeUp();
    void UpdateReservation();
    void OnRefreshCountdown(double remaining);
    void OnRefreshCell(int serial);
    void OnRefreshCellTime(int serial, double remaining);
    void ReloadView();
    void SyncTips() const;
    void UnlockStoryLine();
    void Save() { SaveRecord(_reservationModel); }

    Action _onClaimed;
    SingleReservationInfo _info;
    std::shared_ptr<ReservationModel> _reservationModel = LoadRecord<ReservationModel>();
    std::vector<Appointment> _reservations;
    TimerHandle _updateReservationTimerHandle;
    int _remainingTime = 0;
    int _serial = 0;
};

}  // namespace game
