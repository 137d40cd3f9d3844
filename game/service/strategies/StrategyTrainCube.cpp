/*
 * Takes a group of pets through the phases Booking, Training and Leaving. Booking reserves a
 * place, PushCustomer brings the owner and pet in, and OnCustomerEntry sends them to their
 * separate places. The last pet to arrive starts the training from OnPetReady, and OnServeDone
 * sends the pets out. OnPetExit removes the members one by one, and the last removal opens the
 * cube for booking again.
 */
#include "game/service/strategies/StrategyTrainCube.h"

#include <algorithm>

#include "game/service/npc/Npc.h"
#include "game/world/Room.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"
#include "platform/core/Random.h"

namespace game {
namespace {

using namespace SimWorldConst;

constexpr int IdleSpotCount = 3;
constexpr int GateCount = 4;
// How long an owner waits for the pet to come over.
constexpr float ReunionTime = 3;

}  // namespace

void StrategyTrainCube::Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) {
    StrategyBase::Init(room, spikeDataTable, std::move(spikePrefix));
    _petTraining = IPetTraining::Create(RoomNumber(_roomData->id), spikeDataTable, _spikePrefix);
    UpgradeDone();

    // Fills the cube at the start only if there is a trainer, and stops at the first customer that
    // cannot be spawned.
    for (int count = _staff ? StartingOccupancy() : 0; count > 0; --count) {
        Npc* customer = World().SpawnCustomer(_roomData->sectorType, 0, DogId, room.GetClientGenSpikeInfo(0));
        if (!customer) return;
        customer->RoomId = _roomData->id;
        // The booking must come first, since OnCustomerEntry sends away anyone it does not find in
        // `_customers`.
        Booking(*customer);
        PushCustomer(*customer);
    }
}

void StrategyTrainCube::UpgradeDone() {
    if (!_staff) {
        _staff = SpawnStaff(PuppetType::Trainer, *_roomData, Spike(SpikeStaffChair));
        if (_staff) StaffIdle(*_staff);
    }
    ExpandCapacity();
}

void StrategyTrainCube::StaffIdle(Npc& trainer) {
    // The callback is this method again, so the trainer keeps going round spots 1, 2, 3 and back
    // to 1 until it gets other orders.
    trainer.ActionMoveDo(Spike(SpikeStaffIdle, _idleIdx + 1), AnimRest, WorldInfo().RestDuration, false,
                         {this, &StrategyTrainCube::StaffIdle});
    _idleIdx = (_idleIdx + 1) % IdleSpotCount;
}

bool StrategyTrainCube::CanPush() const {
    // Nobody can join during Training or Leaving, so the group stays fixed from the whistle until
    // the last pet is out.
    return _staff && _phase == Phase::Booking && GetRuntimeCapacity() < _capacity;
}

void StrategyTrainCube::Booking(Npc& customer) {
    // The index is the member count before the insertion: the third to book gets 2, and so chair
    // 3. Members are removed only while booking is closed, so no index is given twice. Without a
    // free place nothing is stored.
    if (CanPush()) _customers.push_back({&customer, customer.Follower, GetRuntimeCapacity()});
}

void StrategyTrainCube::PushCustomer(Npc& customer) {
    const SpikeInfo& enterSpot = Spike(SpikeEnterSpot);
    customer.ClearCommand().AddStatusCommand(SitStatus, false);
    customer.AddPickUpCommand(*Ref<Npc>(customer.Follower)).AddMoveCommand(enterSpot).AddDiscardCommand(enterSpot);
    customer.AddCallbackCommand({this, &StrategyTrainCube::OnCustomerEntry}).DoAction();
}

void StrategyTrainCube::OnCustomerEntry(Npc& customer) {
    const auto member = std::ranges::find(_customers, &customer, &TrainingCustomer::customer);
    if (member == _customers.end()) return customer.ActionMoveDie(Exit());
    customer.ActionMove(Spike(SpikeCustomerChair, member->idx + 1), [](Npc& owner) { owner.ActionSitDown(); });
    // Only the pet's arrival is reported. The training does not wait for the owner to sit down.
    SendPet(*member->pet, SpikeInCube, Spike(SpikePetChair, member->idx + 1), {this, &StrategyTrainCube::OnPetReady});
}

void StrategyTrainCube::SendPet(Npc& pet, std::string_view gates, const SpikeInfo& target,
                                NpcCallback onArrival) const {
    pet.ClearCommand().AddStatusCommand(SitStatus, false);
    pet.AddMoveCommand(Spike(gates, Random::Range(0, GateCount) + 1)).AddMoveCommand(target);
    pet.AddCallbackCommand(std::move(onArrival)).DoAction();
}

void StrategyTrainCube::OnPetReady(Npc& pet) {
    // The result is used unchecked, so this callback may be given only to pets of booked members.
    TrainingCustomer& member = *std::ranges::find(_customers, &pet, &TrainingCustomer::pet);
    member.ready = true;
    _petTraining->AddPet(pet, member.idx);
    if (!IsAllReady()) return;

    _phase = Phase::Training;
    _staff->PlaySound(TrainingWhistle, true);
    _staff->ActionMoveDo(Spike(SpikeStaffChair), AnimTraining, _room->GetServeTime(), true,
                         {this, &StrategyTrainCube::OnServeDone});
    _room->OnServeSkill(SkillType::SubServeTime);
    _petTraining->BeginTrain();
}

bool StrategyTrainCube::IsAllReady() const {
    // A full cube is required, not just ready pets: with a capacity of 6, five ready pets wait for
    // a sixth. If the capacity grows before the start, the group waits for the added places too.
    return GetRuntimeCapacity() >= _capacity && std::ranges::all_of(_customers, &TrainingCustomer::ready);
}

int StrategyTrainCube::FinishTraining(int count) {
    // Outside of training the count comes back unchanged. Otherwise the training ends at once and
    // uses up one, so 3 becomes 2. OnServeDone changes the phase, so a second call costs nothing.
    if (_phase != Phase::Training) return count;
    OnServeDone(*_staff);
    return count - 1;
}

void StrategyTrainCube::OnServeDone(Npc& trainer) {
    _phase = Phase::Leaving;
    trainer.ActionStandUp();
    trainer.StopSound();
    _petTraining->Clear();
    // The members stay in the list here, because OnPetExit still has to find the owner by the pet.
    for (const TrainingCustomer& member : _customers) {
        _room->OnGalleryAction(member.pet->ID);
        SendPet(*member.pet, SpikeOutCube, Spike(SpikeExitSpot), {this, &StrategyTrainCube::OnPetExit});
    }
}

void StrategyTrainCube::OnPetExit(Npc& pet) {
    const auto member = std::ranges::find(_customers, &pet, &TrainingCustomer::pet);
    // Taken before the erase, which invalidates `member`.
    Npc& owner = *member->customer;
    _customers.erase(member);

    pet.ActionFollow(owner);
    owner.ClearCommand().AddStatusCommand(SitStatus, false).AddWorkCommand("", ReunionTime, false);
    owner.AddMoveCommand(Spike(SpikeExitCenter)).AddMoveCommand(_spikeDataTable->GetInfo(SpikeExitBack));
    owner.AddCallbackCommand([](Npc& leaving) { leaving.ActionDie(); }).DoAction();

    // The trainer stays standing and booking stays closed until the last pet is out. Owners may
    // still be on their way to the back exit when the cube reopens.
    if (!_customers.empty()) return;
    _phase = Phase::Booking;
    StaffIdle(*_staff);
}

}  // namespace game
