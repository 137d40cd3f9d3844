/*
 * Scripts two seasonal services on top of the desk's steps. In both, the customer is received and
 * sent to the sofa, the attendant brings the pet to the table, operates, reports to the season and
 * returns the pet at the exchange. StrategyLeo has the pet walk by its own orders, while in
 * StrategyFish it is carried and handed over. Orders given directly to the pet or customer are not
 * awaited, so they overlap with the attendant's next step.
 */
#include "game/service/strategies/StrategySeason.h"

#include "game/goals/seasons/SeasonManager.h"
#include "game/world/Room.h"
#include "game/world/RoomAction.h"
#include "game/world/SimWorldConst.h"

namespace game {
namespace {

using namespace SimWorldConst;

// A path point is passed this far off, so that the walk does not halt there.
constexpr float Close = 1;
// Held after the pet is put on the table and again after it is taken off.
constexpr float LiftTime = 0.5f;
constexpr float ReachTime = 0.3f;

}  // namespace

void StrategySeason::UpgradeDone() {
    StrategyDesk::UpgradeDone();
    // The upgrade may be what makes an attendant available, so spawning is tried again here.
    UpdateEmployee();
}

void StrategySeason::UpdateEmployee() {
    // An attendant on duty is kept, unlike at an ordinary desk. If the spawn gives null, PutOnDuty
    // leaves the room without one.
    if (!_staff) PutOnDuty(SpawnStaff(_attendant, *_roomData, Spike(SpikeStaffChair)));
}

const SpikeInfo& StrategySeason::PathPoint(int number) const { return Spike(SpikeExtraPath, number); }

Task<> StrategySeason::Operate() {
    return Step([this](NpcCallback done) { _staff->ActionDo(AnimOperator, _room->GetServeTime(), true, done); });
}

bool StrategySeason::ReportToSeason() {
    Module<SeasonManager>()->OnFinishServe();
    // OnFinishServe can lead to Reset, and Abandon then clears `_staff`, the customer and the pet.
    // The caller must stop on false, since its next lines use all three.
    return _staff != nullptr;
}

void StrategySeason::SeeOff() {
    SendCustomerHome();
    // SendCustomerHome has cleared `_customer` by now, but `_pet` is kept until Serve returns to
    // Attend.
    _room->OnGalleryAction(_pet->ID);
    _room->OnServeAction();
}

void StrategyLeo::Reset() {
    StrategySeason::Reset();
    // An abandoned service does not reach its own Scan(false), so the scanner is switched off
    // here.
    Scan(false);
}

void StrategyLeo::UpgradeDone() {
    StrategySeason::UpgradeDone();
    // The new level has a new scanner.
    Scan(_scanning);
}

void StrategyLeo::Scan(bool scanning) {
    // Remembered even when no scanner is found, so that UpgradeDone can apply the state to the
    // next one.
    _scanning = scanning;
    if (const auto scanner = _room->Node().GetComponentInChildren<RoomAction>()) scanner->DoAction(AnimScan, scanning);
}

Task<> StrategyLeo::LeadPetPast(int pathPoint) {
    // The pet gets its order once and is not waited for; the attendant's walk alone ends the step.
    _pet->ActionMove(PathPoint(pathPoint));
    return WalkTo(PathPoint(pathPoint), Close);
}

Task<> StrategyLeo::Serve() {
    co_await CustomerWalksTo(Spike(SpikeCustomerEnterDoor));
    _pet->ActionUnFollow();
    co_await Welcome();
    // The pet goes to its chair while the customer walks, and only the customer's arrival is
    // awaited.
    _pet->ActionMove(Spike(SpikePetChair));
    co_await CustomerWalksTo(Spike(SpikeCustomerChair));
    co_await Talk();
    SendCustomerToSofa();

    co_await WalkTo(Spike(SpikePick, 1));
    for (const int point : {1, 2, 3}) co_await LeadPetPast(point);
    _pet->ActionMove(Spike(SpikePetByTable));
    co_await WalkTo(Spike(SpikeStaffTable));
    _pet->ActionUnFollow(Spike(SpikePetTable));
    _pet->SetStatus(AnimScan, true);
    co_await Pause(LiftTime);

    co_await WalkTo(PathPoint(3), Close);
    co_await WalkTo(PathPoint(2));
    co_await WalkTo(Spike(SpikeStaffOperation));
    Scan(true);
    co_await Operate();
    Scan(false);
    // On false the pet and customer are gone, so the way back must not begin.
    if (!ReportToSeason()) co_return;

    co_await WalkTo(PathPoint(2), Close);
    co_await WalkTo(Spike(SpikePick, 2));
    _pet->ActionUnFollow(Spike(SpikePetByTable));
    _pet->SetStatus(AnimScan, false);
    co_await Pause(LiftTime);
    for (const int point : {2, 1}) co_await LeadPetPast(point);
    _pet->ActionMove(Spike(SpikePetExchange));
    // The customer sets off together with the pet, and the step waits for neither of them.
    _customer->ActionMove(Spike(SpikeCustomerExchange));
    co_await WalkTo(Spike(SpikeStaffExchange));
    SeeOff();
}

Task<> StrategyFish::Serve() {
    co_await CustomerWalksTo(Spike(SpikeCustomerEnterDoor));
    co_await Welcome();
    co_await CustomerWalksTo(Spike(SpikeCustomerPut));
    // Here the customer holds the pet and sets it on the chair, so `done` hangs on the customer's
    // order.
    co_await Step([this](NpcCallback done) { _customer->ActionUnBind(Spike(SpikePetChair), done); });
    co_await CustomerWalksTo(Spike(SpikeCustomerChair));
    co_await Talk();
    SendCustomerToSofa();

    co_await WalkTo(Spike(SpikePick));
    co_await Pause(ReachTime);
    co_await Step([this](NpcCallback done) { _staff->ActionBind(*_pet, done); });
    for (const int point : {1, 2, 3}) co_await WalkTo(PathPoint(point), Close);
    co_await WalkTo(Spike(SpikeStaffTable));
    co_await PutPetDown(Spike(SpikePetTable));
    co_await WalkTo(Spike(SpikeStaffOperation));
    co_await Operate();
    if (!ReportToSeason()) co_return;

    co_await WalkTo(Spike(SpikeStaffTable));
    co_await Step([this](NpcCallback done) { _staff->ActionBind(*_pet, done); });
    co_await WalkTo(PathPoint(3), Close);
    // Sent ahead while the attendant still has points 2 and 1 to pass.
    _customer->ActionMove(Spike(SpikeCustomerExchange));
    for (const int point : {2, 1}) co_await WalkTo(PathPoint(point), Close);
    co_await WalkTo(Spike(SpikeStaffExchange));
    // The pet has to change hands before SeeOff sends the customer to the exit.
    co_await Step([this](NpcCallback done) { _staff->ActionPassThePet(*_customer, done); });
    SeeOff();
}

}  // namespace game
