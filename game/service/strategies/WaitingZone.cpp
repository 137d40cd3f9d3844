/*
 * Hands out seats in a circle: the front of the free queue is taken, and a seat given up goes to
 * the back. A seat is either in that queue or held by one entry of the waiting list, which stays
 * in order of arrival. All departures go through Remove, which keeps both in step.
 */
#include "game/service/strategies/WaitingZone.h"

#include <algorithm>

#include "game/service/npc/Npc.h"
#include "game/world/SimWorldConst.h"

namespace game {

using namespace SimWorldConst;

WaitingZone::WaitingZone(int capacity, std::string spikePrefix, const SpikeDataTable& spikes)
    : _spikes(spikes), _spikePrefix(std::move(spikePrefix)) {
    Expand(capacity);
}

void WaitingZone::Expand(int capacity) {
    while (_capacity < capacity)
        _freeSeats.push_back(&_spikes.GetInfo(RoomSpikeInfoKey(_spikePrefix, SpikeWaiting, ++_capacity)));
}

void WaitingZone::PushNpc(Npc& npc) {
    if (!CanPush()) return;
    const SpikeInfo* seat = _freeSeats.front();
    _freeSeats.pop_front();
    _waitingNpcs.push_back({&npc, seat});
    npc.ActionMove(*seat, {this, &WaitingZone::OnSeatReached});
}

void WaitingZone::OnSeatReached(Npc& npc) {
    const auto waiting = std::ranges::find(_waitingNpcs, &npc, &WaitingNpc::npc);
    // The customer may have been popped while still walking to the seat.
    if (waiting == _waitingNpcs.end()) return;
    waiting->sitdown = true;
    npc.ActionSitDown();
}

Npc* WaitingZone::PopNpc() { return _waitingNpcs.empty() ? nullptr : &Remove(0); }

void WaitingZone::Tick(float delta) {
    // Runs backwards because ForcePopNpc erases the entry, which shifts only those already
    // visited.
    for (std::size_t index = _waitingNpcs.size(); index-- > 0;) {
        const WaitingNpc& waiting = _waitingNpcs[index];
        if (waiting.sitdown && (waiting.npc->WaitingTimeout -= delta) < 0) ForcePopNpc(index);
    }
}

void WaitingZone::Dismiss() {
    while (!_waitingNpcs.empty()) ForcePopNpc(_waitingNpcs.size() - 1);
}

Npc& WaitingZone::Remove(std::size_t index) {
    // Copied, since erasing would leave a reference pointing at the wrong entry.
    const WaitingNpc waiting = _waitingNpcs[index];
    _waitingNpcs.erase(_waitingNpcs.begin() + static_cast<std::ptrdiff_t>(index));
    _freeSeats.push_back(waiting.seat);
    return *waiting.npc;
}

void WaitingZone::ForcePopNpc(std::size_t index) {
    Npc& npc = Remove(index);
    npc.ShowEmoji(EmojiTimeout);
    npc.ActionMoveDie(_spikes.GetInfo(SpikeExitFront));
}

}  // namespace game
