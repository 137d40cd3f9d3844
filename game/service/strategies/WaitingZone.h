// A room's row of waiting seats. Customers are taken in order of arrival, and lose patience only once they sit.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/world/SpikeDataTable.h"
#include "platform/core/Object.h"

namespace game {

class Npc;

class WaitingZone : public Object {
public:
    WaitingZone(int capacity, std::string spikePrefix, const SpikeDataTable& spikes);

    // Seats are never taken away.
    void Expand(int capacity);

    bool CanPush() const { return !_freeSeats.empty(); }
    // Seated, or on the way to a seat.
    int GetCurCount() const { return static_cast<int>(_waitingNpcs.size()); }

    // Sends the customer to the seat that has been free the longest. With none free, nothing happens.
    void PushNpc(Npc& npc);
    // Takes out the customer who came first, and gives it no orders. Null when there is none.
    Npc* PopNpc();
    // Counts down `Npc::WaitingTimeout`, and sends home those who have none left.
    void Tick(float delta);
    // Sends everybody home.
    void Dismiss();

private:
    struct WaitingNpc {
        Npc* npc;
        const SpikeInfo* seat;
        bool sitdown = false;
    };

    void OnSeatReached(Npc& npc);
    Npc& Remove(std::size_t index);
    void ForcePopNpc(std::size_t index);

    const SpikeDataTable& _spikes;
    std::string _spikePrefix;
    int _capacity = 0;
    std::deque<const SpikeInfo*> _freeSeats;
    std::vector<WaitingNpc> _waitingNpcs;
};

}  // namespace game
