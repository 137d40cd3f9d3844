// The browsing spots of a shop. One of them always stays free, so that the shoppers can keep changing places.
#pragma once

#include <string>
#include <vector>

#include "game/world/SpikeDataTable.h"
#include "platform/core/Object.h"

namespace game {

class Npc;

class StrictLoafingZone : public Object {
public:
    // A shopper moves on after `loafingTime` seconds at one spot.
    StrictLoafingZone(int capacity, std::string spikePrefix, const SpikeDataTable& spikes, float loafingTime);

    // Spots are never taken away.
    void Expand(int capacity);

    bool CanPush() const { return _freeSpots.size() > 1; }
    // Reserves a spot, if any is free, and gives no orders.
    void PushNpc(Npc& npc);
    // Sends the shopper to its spot. It is ready to pay once it has browsed for its `Npc::WaitingTimeout`.
    void BeginLoaf(Npc& npc);
    void Tick(float delta);
    // Takes out the shopper who was ready first, VIPs before the others, and gives it no orders. Null for none.
    Npc* PopNpc();

private:
    struct LoafingNpc {
        Npc* npc;
        const SpikeInfo* spot;
        // Seconds left at this spot.
        float duration;
        // At the spot.
        bool browsing = false;
        // Done browsing, and waiting to be taken to the counter.
        bool ready = false;
    };

    const SpikeInfo* PickSpike();
    void ChangeSpike(LoafingNpc& shopper);
    void OnNpcSettle(Npc& npc);

    const SpikeDataTable& _spikes;
    std::string _spikePrefix;
    float _loafingTime;
    int _capacity = 0;
    std::vector<const SpikeInfo*> _freeSpots;
    std::vector<LoafingNpc> _loafingNpcs;
    std::vector<Npc*> _readyNpcs;
};

}  // namespace game
