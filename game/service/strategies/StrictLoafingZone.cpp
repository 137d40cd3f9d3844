/*
 * Keeps shoppers moving between browsing spots until they are ready to pay. A spot is either in
 * the free list or held by one shopper, and PushNpc, ChangeSpike and PopNpc pass it between the
 * two. PushNpc only reserves; BeginLoaf starts the walk, and Tick counts time once OnNpcSettle has
 * marked the arrival. Ready shoppers stay in the loafing list, and keep their spot, until PopNpc.
 */
#include "game/service/strategies/StrictLoafingZone.h"

#include <algorithm>

#include "game/service/npc/Npc.h"
#include "game/world/SimWorldConst.h"
#include "platform/core/Random.h"

namespace game {

using namespace SimWorldConst;

StrictLoafingZone::StrictLoafingZone(int capacity, std::string spikePrefix, const SpikeDataTable& spikes,
                                     float loafingTime)
    : _spikes(spikes), _spikePrefix(std::move(spikePrefix)), _loafingTime(loafingTime) {
    Expand(capacity);
}

void StrictLoafingZone::Expand(int capacity) {
    // Numbers start at 1 and carry on from the present capacity: growing from 3 to 5 adds spots 4
    // and 5, and a smaller value does nothing.
    while (_capacity < capacity)
        _freeSpots.push_back(&_spikes.GetInfo(RoomSpikeInfoKey(_spikePrefix, SpikeLoafing, ++_capacity)));
}

const SpikeInfo* StrictLoafingZone::PickSpike() {
    if (_freeSpots.empty()) return nullptr;
    const auto picked = _freeSpots.begin() + Random::Range(0, static_cast<int>(_freeSpots.size()));
    const SpikeInfo* spot = *picked;
    _freeSpots.erase(picked);
    return spot;
}

void StrictLoafingZone::PushNpc(Npc& npc) {
    if (const SpikeInfo* spot = PickSpike()) _loafingNpcs.push_back({&npc, spot, _loafingTime});
}

void StrictLoafingZone::BeginLoaf(Npc& npc) {
    const auto shopper = std::ranges::find(_loafingNpcs, &npc, &LoafingNpc::npc);
    if (shopper != _loafingNpcs.end()) npc.ActionMove(*shopper->spot, {this, &StrictLoafingZone::OnNpcSettle});
}

void StrictLoafingZone::OnNpcSettle(Npc& npc) {
    const auto shopper = std::ranges::find(_loafingNpcs, &npc, &LoafingNpc::npc);
    // A ready shopper can be popped while still walking to its next spot.
    if (shopper == _loafingNpcs.end()) return;
    shopper->browsing = true;
    npc.ActionDo(AnimPick, Npc::Endless, false);
}

void StrictLoafingZone::Tick(float delta) {
    for (LoafingNpc& shopper : _loafingNpcs) {
        if (shopper.ready || !shopper.browsing) continue;
        // With 12 seconds of patience and 5 per spot, a shopper that always finds a free spot
        // becomes ready 2 seconds into its third.
        if ((shopper.npc->WaitingTimeout -= delta) <= 0) {
            shopper.ready = true;
            _readyNpcs.push_back(shopper.npc);
        }
        // It may still move on in the step in which it becomes ready; after that it stays.
        if ((shopper.duration -= delta) <= 0) ChangeSpike(shopper);
    }
}

void StrictLoafingZone::ChangeSpike(LoafingNpc& shopper) {
    // Drawn before the old one is freed, which therefore cannot come up again.
    const SpikeInfo* next = PickSpike();
    // The time left stays at or below zero, so the next tick tries again.
    if (!next) return;
    _freeSpots.push_back(shopper.spot);
    // Keeping the ready flag stops Tick from queuing the shopper twice.
    shopper = {shopper.npc, next, _loafingTime, false, shopper.ready};
    BeginLoaf(*shopper.npc);
}

Npc* StrictLoafingZone::PopNpc() {
    if (_readyNpcs.empty()) return nullptr;
    const auto vip = std::ranges::find_if(_readyNpcs, &Npc::IsVip);
    Npc* const npc = vip == _readyNpcs.end() ? _readyNpcs.front() : *vip;
    std::erase(_readyNpcs, npc);

    const auto shopper = std::ranges::find(_loafingNpcs, npc, &LoafingNpc::npc);
    _freeSpots.push_back(shopper->spot);
    _loafingNpcs.erase(shopper);
    return npc;
}

}  // namespace game
