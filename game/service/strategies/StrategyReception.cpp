/*
 * Passes customers from the entrance to a counter and on to the world. PushCustomer walks a
 * newcomer to an entry, where OnCustomerEntry finds it a free counter, a waiting place or the
 * exit. At a counter, Serve, OnCustomerSpikeServe and OnServeDone follow each other through
 * callbacks, and OnServeDone calls Serve again with the next in line. A counter is free exactly
 * when its `customer` is null.
 */
#include "game/service/strategies/StrategyReception.h"

#include "framework/util/RandomUtil.h"
#include "game/service/npc/Npc.h"
#include "game/shell/player/Player.h"
#include "game/world/Room.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"

namespace game {
namespace {

using namespace SimWorldConst;

constexpr int EntryCount = 6;
constexpr float VipTalkTime = 0.5f;
// How long a customer looks for a seat before giving up.
constexpr float NoSeatPause = 3;

}  // namespace

void StrategyReception::Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) {
    StrategyBase::Init(room, spikeDataTable, std::move(spikePrefix));
    _waitingZone.emplace(Capacity(), _spikePrefix, spikeDataTable);
    _vipZone.emplace(MaxReceptionVipWaiting, SpikeReceptionVipWaiting, spikeDataTable);
    // Both zones must exist by now, since this call expands the waiting zone and takes customers
    // from it.
    CubeUpgradeDone();
}

void StrategyReception::CubeUpgradeDone() {
    ExpandCapacity();
    // Only the counters up to the department's level open, whatever their cubes say.
    for (int number = 1; number <= _roomData->GetLevel(); ++number) {
        const Ref<RoomData> cube = _simWorldData->GetRoomData(CubeId(_roomData->id, number));
        // This runs again after later upgrades, so counters that already have a receptionist are
        // skipped. A failed spawn adds no entry and is tried again next time.
        if (!cube || _staffs.contains(number)) continue;
        Npc* staff = SpawnStaff(PuppetType::Receptionist, *cube, Spike(SpikeStaff, number));
        if (!staff) continue;
        // Callbacks keep references to these entries. A std::map does not move its elements on
        // insertion, so opening another counter leaves them valid.
        const auto added = _staffs.emplace(number, ReceptionStaff{*staff, *cube, Spike(SpikeCounter, number)}).first;
        Serve(added->second, _waitingZone->PopNpc());
    }
}

void StrategyReception::PushCustomer(Npc& customer) {
    const SpikeInfo& entry = Spike(SpikeEntry, RandomUtil::Range(0, EntryCount) + 1);
    customer.ActionMove(entry, {this, &StrategyReception::OnCustomerEntry});
}

void StrategyReception::OnCustomerEntry(Npc& customer) {
    // The map is ordered by number, so the lowest free counter is taken, for VIPs and others
    // alike.
    for (auto& [number, counter] : _staffs) {
        if (!counter.customer) return Serve(counter, &customer);
    }
    if (customer.IsVip()) {
        _vipZone->PushNpc(customer);
    } else if (_waitingZone->CanPush()) {
        customer.WaitingTimeout = WorldInfo().ReceptionWaitingTimeout;
        _waitingZone->PushNpc(customer);
    } else {
        customer.ShowEmoji(EmojiNoWaiting);
        customer.ActionMoveDieDelay(Exit(), nullptr, NoSeatPause);
    }
}

void StrategyReception::Serve(ReceptionStaff& counter, Npc* customer) {
    // Set before the walk begins, so that nobody else is sent to this counter meanwhile. A null
    // customer marks it free.
    counter.customer = customer;
    if (customer)
        customer->ActionMove(counter.spikeCounter, {this, [this, &counter](Npc&) { OnCustomerSpikeServe(counter); }});
}

void StrategyReception::OnCustomerSpikeServe(ReceptionStaff& counter) {
    const float duration = counter.customer->IsVip() ? VipTalkTime : _room->GetServeTime(counter.roomData);
    counter.staff.ActionDo(AnimTalk, duration, true, {this, [this, &counter](Npc&) { OnServeDone(counter); }});
    // Endless, because the receptionist's callback decides when the talk is over.
    counter.customer->ActionDo(AnimTalk, Npc::Endless, false);
    _room->OnServeSkill(SkillType::SubServeTime);
}

void StrategyReception::OnServeDone(ReceptionStaff& counter) {
    if (const auto tip = ToInt<std::int64_t>(counter.roomData.GetTips()); tip > 0)
        Module<Player>()->EarnItem(ItemType::Cash, tip,
                                   RewardAnimationData::Create(counter.staff.GetEffectPos(), true));
    // The customer must be sent on before Serve overwrites `counter.customer` below.
    World().DispatchCustomer(*counter.customer,
                             counter.roomData.GetRoomProperty(RoomPropertyType::WaitingTimeout) / 100);
    _room->OnServeSkill(SkillType::AddRevenue);

    Npc* vip = _vipZone->PopNpc();
    // VIPs go first, and a seat is emptied only when none is waiting. With both zones empty this
    // passes null and frees the counter.
    Serve(counter, vip ? vip : _waitingZone->PopNpc());
}

}  // namespace game
