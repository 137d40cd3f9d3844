// Where VIPs wait: a row of seats, and one spot where any number more can stand. They never lose patience.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/world/SpikeDataTable.h"

namespace game {

class Npc;

class VipZone {
public:
    // The way-points are the prefix followed by 1 to `capacity`, and by "max".
    VipZone(int capacity, const std::string& spikePrefix, const SpikeDataTable& spikes);

    void PushNpc(Npc& npc);
    // Takes out the first VIP in seat order, then in order of arrival, and gives it no orders. With `needFollower`,
    // only one who has, or has not, a pet. Null when there is none.
    Npc* PopNpc(std::optional<bool> needFollower = std::nullopt);
    // Sends the VIPs of team events home.
    void Dismiss();

private:
    struct Seat {
        const SpikeInfo* spike;
        Npc* npc = nullptr;
    };

    std::vector<Seat> _seats;
    std::vector<Npc*> _standing;
    const SpikeInfo& _overflow;
    const SpikeInfo& _exit;
};

}  // namespace game
