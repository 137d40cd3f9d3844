/*
 * Moves shoppers from the entry through browsing to a single checkout. Admit gives a shopper a
 * place in the loafing zone and sends it for a cart, after which the zone handles the browsing.
 * Tick takes a shopper who is ready whenever the cashier is present and `_customer` is null, and
 * Serve, OnCustomerSpikeServe and OnServeDone finish the sale.
 */
#include "game/service/strategies/StrategyShop.h"

#include "game/service/npc/Npc.h"
#include "game/world/Room.h"
#include "game/world/SimWorldConst.h"
#include "game/world/SimWorldDataTable.h"

namespace game {

using namespace SimWorldConst;

void StrategyShop::Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) {
    StrategyBase::Init(room, spikeDataTable, std::move(spikePrefix));
    _loafingZone.emplace(Capacity(), _spikePrefix, spikeDataTable, WorldInfo().LoafingTime);
    UpdateEmployee();
}

void StrategyShop::UpdateEmployee() {
    if (_cashier) _cashier->DeSpawn();
    _cashier = SpawnEmployee(Spike(SpikeStaff));
    // A checkout that was under way starts over: the customer is sent to the counter again, and
    // its arrival gives the new cashier the work.
    if (_cashier && _customer) Serve(*_customer);
}

void StrategyShop::PushCustomer(Npc& customer) {
    // The world sends a VIP only when there is room for it.
    if (customer.IsVip()) return Admit(customer);
    customer.ActionMove(Spike(SpikeEntry), {this, &StrategyShop::OnCustomerEntry});
}

void StrategyShop::OnCustomerEntry(Npc& customer) {
    // Checked on arrival, because the zone can fill up during the walk to the entry.
    if (!_loafingZone->CanPush()) {
        customer.ShowEmoji(EmojiShopFull);
        customer.ActionMoveDie(Exit());
        return;
    }
    // The property shortens the timeout here: 0 leaves LoafingTimeout whole, and 100 brings it
    // down to 0.
    customer.WaitingTimeout =
        WorldInfo().LoafingTimeout * (1 - _roomData->GetRoomProperty(RoomPropertyType::WaitingTimeout) / 100);
    Admit(customer);
}

void StrategyShop::Admit(Npc& customer) {
    _loafingZone->PushNpc(customer);
    customer.ActionMove(Spike(SpikeCart), {this, &StrategyShop::OnCustomerCart});
}

void StrategyShop::OnCustomerCart(Npc& customer) {
    customer.ActionShopping({&*_loafingZone, &StrictLoafingZone::BeginLoaf});
}

void StrategyShop::Tick(float delta) {
    _loafingZone->Tick(delta);
    if (!_cashier || _customer) return;
    Npc* ready = _loafingZone->PopNpc();
    if (!ready) return;
    Serve(*ready);
    // The shopper just popped has left the zone, so one waiting VIP is let in for it.
    if (Npc* vip = TakeWaitingVip()) PushCustomer(*vip);
}

void StrategyShop::Serve(Npc& customer) {
    _customer = &customer;
    customer.ActionMove(Spike(SpikeCounter), {this, &StrategyShop::OnCustomerSpikeServe});
}

void StrategyShop::OnCustomerSpikeServe(Npc&) {
    // Without a cashier the customer stays at the counter, and `_customer` stays set until
    // UpdateEmployee serves it again.
    if (!_cashier) return;
    _cashier->PlaySound(ShopCheck, true);
    _cashier->ActionDo(AnimCheckout, _room->GetServeTime(), true, {this, &StrategyShop::OnServeDone});
    _room->OnServeSkill(SkillType::SubServeTime);
}

void StrategyShop::OnServeDone(Npc& cashier) {
    // Cleared first, so that the checkout is open to the next shopper while this one is still
    // leaving.
    Npc& customer = *std::exchange(_customer, nullptr);
    cashier.StopSound();
    TakePayment(cashier);
    if (customer.Follower) _room->OnGalleryAction(customer.Follower->ID);
    _room->OnServeAction();
    ReportServed(customer);
    customer.ActionUnShopping({this, [this](Npc& leaving) { leaving.ActionMoveDie(Exit()); }});
}

}  // namespace game
