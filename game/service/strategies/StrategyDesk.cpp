/*
 * Runs a one-attendant desk as a loop around `_step`. A free desk hands a customer to Attend,
 * which awaits Serve, brings the attendant back to its chair and asks TryServe for the next one.
 * Inside Serve, orders go through Step, which stores them, issues them and returns a task that
 * OnStepDone completes. Because the orders stay stored, PutOnDuty can issue them again to a new
 * attendant. Init has to come first, since it creates the waiting zone and sets both spikes.
 */
#include "game/service/strategies/StrategyDesk.h"

#include "game/world/Room.h"
#include "game/world/SimWorldConst.h"
#include "game/world/SimWorldDataTable.h"

namespace game {
namespace {

using namespace SimWorldConst;

constexpr float WelcomeTime = 1;

}  // namespace

void StrategyDesk::Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) {
    StrategyBase::Init(room, spikeDataTable, std::move(spikePrefix));
    _waitingZone.emplace(Capacity(), _spikePrefix, spikeDataTable);
    _initSpike = &Spike(SpikeStaffChair);
    _petSpike = &Spike(SpikePetChair);
    UpdateEmployee();
}

void StrategyDesk::UpdateSpeed() {
    if (_staff) _staff->SetSpeed(StaffSpeed(WorldInfo().MoveSpeed, *_roomData));
}

void StrategyDesk::UpdateEmployee() {
    if (_staff) {
        // The pet has to leave the attendant's hands before the despawn, so that a repeated
        // CarryPetTo can pick it up at `_petSpike`.
        if (Npc* carried = _staff->Entity().Release()) carried->PlaceAt(*_petSpike);
        _staff->DeSpawn();
    }
    PutOnDuty(SpawnEmployee(*_initSpike));
}

void StrategyDesk::PutOnDuty(Npc* staff) {
    _staff = staff;
    if (!_staff) return;
    UpdateSpeed();
    _staff->SetStatus(SitStatus, IsAtChair());
    // A stored step means that a service is under way: its orders are repeated for this attendant,
    // and no new customer is taken.
    _step ? GiveOrders() : TryServe();
}

void StrategyDesk::Abandon() {
    // The service may be what called us. It belongs to the life that ends here, and is never resumed.
    Renew();
    _step.reset();
    if (_staff) std::exchange(_staff, nullptr)->DeSpawn();
    if (_customer) std::exchange(_customer, nullptr)->DeSpawn();
    _pet = nullptr;
    _initSpike = &Spike(SpikeStaffChair);
    _waitingZone->Dismiss();
    _waitingZone.emplace(Capacity(), _spikePrefix, *_spikeDataTable);
}

bool StrategyDesk::IsFree() const { return _staff && !_step && _room->TrashCount() <= 0; }
bool StrategyDesk::IsAtChair() const { return _initSpike == &Spike(SpikeStaffChair); }

void StrategyDesk::PushCustomer(Npc& customer) {
    if (IsFree()) return BeginServe(customer);
    if (!_waitingZone->CanPush()) {
        customer.ShowEmoji(EmojiNoWaiting);
        return customer.ActionMoveDie(Exit());
    }
    // The property counts in hundredths and scales the patience that the customer brought: 100
    // gives a factor of 1 + 1 = 2.
    customer.WaitingTimeout *= 1 + _roomData->GetRoomProperty(RoomPropertyType::WaitingTimeout) / 100;
    _waitingZone->PushNpc(customer);
}

void StrategyDesk::TryServe() {
    if (!IsFree()) return;
    Npc* vip = TakeWaitingVip();
    // PopNpc is reached only when there is no VIP, so nobody is taken off a seat and then left
    // unserved.
    if (Npc* next = vip ? vip : _waitingZone->PopNpc()) BeginServe(*next);
}

Task<> StrategyDesk::Attend(Npc* customer) {
    _customer = customer;
    _pet = customer->Follower;
    co_await Serve();
    _customer = _pet = nullptr;
    if (!IsAtChair()) co_await WalkTo(Spike(SpikeStaffChair));
    _staff->ActionSitDown();
    // IsFree needs `_step` to be empty, so this must come before TryServe, or the desk would count
    // as busy.
    _step.reset();
    TryServe();
}

Task<> StrategyDesk::Step(Orders orders) {
    // Stored before being issued, since GiveOrders reads them from `_step`. What the orders
    // capture by reference must outlive the step, as they can run more than once.
    _step = PendingStep{std::move(orders), {}};
    GiveOrders();
    return _step->done.GetTask();
}

void StrategyDesk::OnStepDone(Npc&) {
    // A customer can arrive while there is no attendant. Completing runs the service on, which replaces the step.
    if (_staff) TaskSource(_step->done).Complete();
}

Task<> StrategyDesk::CustomerWalksTo(const SpikeInfo& spike) {
    return Step([this, &spike](NpcCallback done) { _customer->ActionMove(spike, done); });
}

Task<> StrategyDesk::WalkTo(const SpikeInfo& spike, float distance) {
    return Step(
        [this, &spike, distance](NpcCallback done) { _staff->ActionMove(spike, OnReaching(spike, done), distance); });
}

Task<> StrategyDesk::CarryPetTo(const SpikeInfo& spike) {
    return Step([this, &spike](NpcCallback done) {
        _staff->ClearCommand().AddStatusCommand(SitStatus, false).AddPickUpCommand(*_pet).AddMoveCommand(spike);
        _staff->AddCallbackCommand(OnReaching(spike, done)).DoAction();
    });
}

NpcCallback StrategyDesk::OnReaching(const SpikeInfo& spike, NpcCallback done) {
    return {this, [this, &spike, done](Npc& staff) {
                // Recorded before `done`, which can run the service on to another walk or to the
                // IsAtChair check in Attend.
                _initSpike = &spike;
                done(staff);
            }};
}

Task<> StrategyDesk::PutPetDown(const SpikeInfo& place) {
    // Changed before the orders go out: if the attendant is replaced while still holding the pet,
    // UpdateEmployee already puts it at the new place.
    _petSpike = &place;
    return Step([this](NpcCallback done) { _staff->ActionUnBind(*_petSpike, done); });
}

Task<> StrategyDesk::Pause(float seconds) {
    return Step([this, seconds](NpcCallback done) { _staff->ActionDo("", seconds, false, done); });
}

Task<> StrategyDesk::Welcome() {
    return Step([this](NpcCallback done) {
        _staff->ClearCommand().AddStatusCommand(SitStatus, false).AddWorkCommand(AnimWelcome, WelcomeTime, false);
        _staff->AddCallbackCommand(done).DoAction();
    });
}

Task<> StrategyDesk::Talk() {
    return Step([this](NpcCallback done) {
        // Only the attendant's queue gets `done`, so its talk ends the step while the customer's
        // runs alongside for the same duration.
        for (Npc* npc : {_customer.Get(), _staff})
            npc->ClearCommand()
                .AddStatusCommand(SitStatus, true)
                .AddWorkCommand(AnimTalk, WorldInfo().TalkDuration, false);
        _customer->DoAction();
        _staff->AddCallbackCommand(done).DoAction();
    });
}

Task<> StrategyDesk::Receive() {
    co_await CustomerWalksTo(Spike(SpikeCustomerEnterDoor));
    co_await Welcome();
    co_await CustomerWalksTo(Spike(SpikeCustomerChair));
    _petSpike = &Spike(SpikePetChair);
    if (_pet) _pet->ActionUnFollow(*_petSpike);
    co_await Talk();
}

Task<> StrategyDesk::Consult() {
    return Step([this](NpcCallback done) {
        _customer->ActionDo(AnimTalk, Npc::Endless, false);
        BeginWork(AnimTalk, done);
    });
}

void StrategyDesk::BeginWork(std::string_view action, NpcCallback done, const SpikeInfo* spike) {
    _staff->ClearCommand();
    if (spike) _staff->AddMoveCommand(*spike);
    _staff->AddWorkCommand(action, _room->GetServeTime(), true);
    // The arrival is noted after the work, not after the walk. If the attendant is replaced during
    // the work, the next one appears at the previous place, walks over and starts the full serve
    // time again.
    _staff->AddCallbackCommand(spike ? OnReaching(*spike, done) : done).DoAction();
    _room->OnServeSkill(SkillType::SubServeTime);
}

void StrategyDesk::SendCustomerToSofa() {
    // This is not a step: the service goes on while the customer walks, and a new attendant does
    // not repeat it.
    _customer->ActionMove(Spike(SpikeSofa), [](Npc& customer) { customer.ActionSitDown(); });
}

void StrategyDesk::SendCustomerHome() {
    // The pet is told to follow first, because the next line clears `_customer`. `_pet` stays set,
    // and SeeOff still reads it.
    if (_customer->Follower) _customer->Follower->ActionFollow(*_customer);
    std::exchange(_customer, nullptr)->ActionMoveDie(Exit());
}

}  // namespace game
