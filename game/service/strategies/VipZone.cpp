/*
 * Places each arriving VIP on the first empty seat, or at the shared standing spot when all seats
 * are taken. Those standing do not move up: a freed seat goes to the next arrival, and PopNpc
 * looks at the seats first. The zone keeps pointers and references into the spike table, which
 * must outlive it.
 */
#include "game/service/strategies/VipZone.h"

#include <algorithm>

#include "game/service/npc/Npc.h"
#include "game/world/SimWorldConst.h"

namespace game {

VipZone::VipZone(int capacity, const std::string& spikePrefix, const SpikeDataTable& spikes)
    : _overflow(spikes.GetInfo(spikePrefix + "max")), _exit(spikes.GetInfo(SimWorldConst::SpikeExitFront)) {
    for (int number = 1; number <= capacity; ++number) {
        _seats.push_back({&spikes.GetInfo(spikePrefix + std::to_string(number))});
    }
}

void VipZone::PushNpc(Npc& npc) {
    const auto seat = std::ranges::find(_seats, nullptr, &Seat::npc);
    if (seat == _seats.end()) {
        _standing.push_back(&npc);
        npc.ActionMove(_overflow);
        return;
    }
    seat->npc = &npc;
    npc.ActionMove(*seat->spike, [](Npc& vip) { vip.ActionSitDown(); });
}

Npc* VipZone::PopNpc(std::optional<bool> needFollower) {
    const auto fits = [&](const Npc* npc) {
        // Empty seats hold null and never fit. Without needFollower any VIP does.
        return npc && (!needFollower || *needFollower == (npc->Follower != nullptr));
    };
    if (const auto seat = std::ranges::find_if(_seats, fits, &Seat::npc); seat != _seats.end()) {
        return std::exchange(seat->npc, nullptr);
    }
    const auto found = std::ranges::find_if(_standing, fits);
    if (found == _standing.end()) return nullptr;
    Npc* npc = *found;
    _standing.erase(found);
    return npc;
}

void VipZone::Dismiss() {
    const auto dismiss = [this](Npc*& npc) {
        // Takes the slot by reference to empty it, so the standing list can be cleared of nulls
        // after the loop.
        if (npc && npc->Vip == VipType::Team) std::exchange(npc, nullptr)->ActionMoveDie(_exit);
    };
    for (Seat& seat : _seats) dismiss(seat.npc);
    std::ranges::for_each(_standing, dismiss);
    std::erase(_standing, nullptr);
}

}  // namespace game
