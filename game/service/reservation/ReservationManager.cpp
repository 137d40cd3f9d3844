/*
 * Guards the way into reservations: until the record's lock is open no sub-module exists, and
 * calls from outside do nothing or return false. Load or UnLock leads to ActiveReservation, which
 * creates both sub-modules, and from then on calls are passed to them. Claims come back through
 * OnAppointmentComplete.
 */
#include "game/service/reservation/ReservationManager.h"

#include "game/service/reservation/SingleReservationManager.h"
#include "game/service/reservation/TeamReservationManager.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/player/Player.h"

namespace game {

void ReservationManager::Init() {
    OnViewEvent<MainMenuView>(MainMenuView::Events::Reservation, &ReservationManager::ShowSingleReservationView);
}

Task<> ReservationManager::Load() {
    if (!LoadRecord<ReservationModel>()->FuncLock) ActiveReservation();
    return {};
}

// The first refresh of the offers, which activation brings about, saves the record.
void ReservationManager::UnLock() {
    // The lock is cleared before activation, so that the save made during activation already holds
    // the open state.
    LoadRecord<ReservationModel>()->FuncLock = false;
    ActiveReservation();
}

void ReservationManager::ActiveReservation() {
    if (IsActive()) return;
    Module<Player>()->SetReservationActive();
    _singleReservationManager =
        CreateModule<SingleReservationManager>(&Node(), Action(this, &ReservationManager::OnAppointmentComplete));
    // IsActive tests this field, which is set last, so the feature counts as active only when both
    // sub-modules exist.
    _teamReservationManager = CreateModule<TeamReservationManager>(&Node());
}

Task<> ReservationManager::ShowSingleReservationView() {
    return IsActive() ? _singleReservationManager->ShowView() : Task<>();
}

bool ReservationManager::AddStoryReservation(int customer, int pet, int customerName, SectorType sector,
                                             Action complete) {
    return IsActive() &&
           _singleReservationManager->AddStoryReservation(customer, pet, customerName, sector, std::move(complete));
}

void ReservationManager::OnAppointmentComplete() {
    _appointmentComplete();
    // The removal list is swapped for an empty one, so each request is handled at one claim and
    // not again at the next.
    for (const Action& callback : std::exchange(_appointmentCompleteClear, {})) _appointmentComplete.Remove(callback);
}

void ReservationManager::PlayShowAnimation(bool show) {
    if (IsActive()) _teamReservationManager->PlayShowAnimation(show);
}

void ReservationManager::CloseSubModuleDialog() {
    if (!IsActive()) return;
    _singleReservationManager->CloseDialog();
    _teamReservationManager->CloseDialog();
}

}  // namespace game
