/*
 * Serves one customer from the claim of a cage to the farewell, as a coroutine that waits for each
 * walk and talk. Whether the customer brings a pet decides between drop-off and pick-up, and
 * without a cage it is sent home after the reception. The cage's state is changed at fixed points,
 * because the other desks and the keeper act on it.
 */
#include "game/service/strategies/StrategyBackerBooking.h"

#include "game/service/strategies/BackerZone.h"
#include "game/world/Room.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"

namespace game {
namespace {

using namespace SimWorldConst;

constexpr float NoCagePause = 0.5f;

}  // namespace

bool StrategyBackerBooking::CanServe(bool petOut, bool strict) const {
    // The flag is turned round because a customer without a pet needs an occupied cage. A customer
    // who is not strict is accepted even when no cage fits.
    return IsFree() && (!strict || World().GetBackerSpot(!petOut));
}

Task<> StrategyBackerBooking::Serve() {
    const bool bringsPet = static_cast<bool>(_pet);
    // Claimed at once, so that the other desk cannot have it.
    BackerSpot* const cage = World().GetBackerSpot(bringsPet);
    if (cage) bringsPet ? cage->OnPetIn(*_pet) : cage->OnPetOrdered();

    co_await Receive();
    if (!cage) {
        SendCustomerHome();
        co_await Pause(NoCagePause);
    } else if (bringsPet) {
        co_await DropOff(cage);
    } else {
        co_await PickUp(cage);
    }
}

Task<> StrategyBackerBooking::DropOff(BackerSpot* cage) {
    _customer->Follower = nullptr;
    co_await Consult();
    ReportServed(*_customer);
    SendCustomerHome();
    TakePayment(*_staff);
    _room->OnGalleryAction(_pet->ID);
    _room->OnServeAction();

    co_await CarryPetTo(cage->staffSpike);
    co_await PutPetDown(cage->petSpike);
    // Only now can the pet be picked up; while it was being carried the cage stayed reserved.
    cage->OnPetSettle();
}

Task<> StrategyBackerBooking::PickUp(BackerSpot* cage) {
    co_await Consult();
    TakePayment(*_staff);
    _room->OnServeAction();
    SendCustomerToSofa();

    co_await WalkTo(cage->staffSpike);
    // The pet is taken from the cage before OnPetOut below, which clears the cage's pointer.
    _pet = cage->Pet();
    _petSpike = &cage->petSpike;
    _customer->ActionMove(Spike(SpikeCustomerExchange));
    co_await CarryPetTo(Spike(SpikeStaffExchange));
    co_await PutPetDown(Spike(SpikePetExchange));

    // The cage turns dirty only after the handover, and this call also alerts the keeper.
    cage->OnPetOut();
    _customer->Follower = _pet.Get();
    ReportServed(*_customer);
    SendCustomerHome();
    _room->OnGalleryAction(_pet->ID);
}

}  // namespace game
