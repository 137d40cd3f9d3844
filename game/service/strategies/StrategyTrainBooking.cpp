#include "game/service/strategies/StrategyTrainBooking.h"

#include "game/world/Room.h"
#include "game/world/SimWorld.h"

namespace game {

bool StrategyTrainBooking::CanServe(bool, bool strict) const { return IsFree() && (!strict || World().GetTrainCube()); }

void StrategyTrainBooking::PushCustomer(Npc& customer) {
    // A group may have opened since the desk fell idle, and the VIPs have waited for that.
    if (Npc* vip = IsFree() && !customer.IsVip() ? TakeWaitingVip() : nullptr) BeginServe(*vip);
    StrategyDesk::PushCustomer(customer);
}

Task<> StrategyTrainBooking::Serve() {
    const Ref<Room> cube = World().GetTrainCube();
    if (cube) cube->Strategy()->Booking(*_customer);
    co_await Receive();
    if (!cube) co_return SendCustomerHome();

    co_await Consult();
    TakePayment(*_staff);
    _room->OnServeAction();
    ReportServed(*_customer);
    cube->Strategy()->PushCustomer(*_customer);
}

}  // namespace game
