// Reservations: appointments with single guests, and timed team events. The feature is locked until the tutorial opens
// it; this module is its only entry point, and two sub-modules do the work.
#pragma once

#include "game/shell/module/GameModule.h"
#include "game/world/WorldTypes.h"

namespace game {

class SingleReservationManager;
class TeamReservationManager;

class ReservationManager : public GameModule {
public:
    Task<> Load() override;

    void UnLock();
    bool IsActive() const { return static_cast<bool>(_teamReservationManager); }
    // Null while the feature is locked.
    Ref<SingleReservationManager> Singles() const { return _singleReservationManager; }
    Ref<TeamReservationManager> Teams() const { return _teamReservationManager; }

    // Does nothing while the feature is locked.
    Task<> ShowSingleReservationView();

    // Puts a story's guest before the other offers; `complete` runs at their claim. False, to be asked again later,
    // while the feature is locked or another story's guest is unclaimed.
    bool AddStoryReservation(int customer, int pet, int customerName, SectorType sector, Action complete);

    // These run at every claim of an appointment, and may be added while the feature is locked.
    void AddAppointmentCompleteCallback(Action callback) { _appointmentComplete.Add(std::move(callback)); }
    // It takes effect once the callbacks of the running or the next claim have run.
    void RemoveAppointmentCompleteCallback(Action callback) {
        _appointmentCompleteClear.push_back(std::move(callback));
    }

    // Fades the notice of team events in or out.
    void PlayShowAnimation(bool show);

private:
    void Init() override;
    void CloseSubModuleDialog() override;
    void ActiveReservation();
    void OnAppointmentComplete();

    Ref<SingleReservationManager> _singleReservationManager;
    Ref<TeamReservationManager> _teamReservationManager;
    Signal<> _appointmentComplete;
    std::vector<Action> _appointmentCompleteClear;
};

}  // namespace game
