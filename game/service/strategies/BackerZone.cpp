/*
 * Holds a cube's numbered cages and carries each one through its states, telling the cube when one
 * turns dirty or clean. The booking desk drives a cage from claim to emptying, and the cube's
 * keeper brings it back to free. Searches match on state and run from the lowest number up, so a
 * cage's state alone decides who can get it next.
 */
#include "game/service/strategies/BackerZone.h"

#include <algorithm>

#include "game/service/npc/NpcManager.h"
#include "game/service/strategies/StrategyBackerCube.h"
#include "game/world/SimWorldConst.h"

namespace game {

using namespace SimWorldConst;
using enum BackerSpot::State;

void BackerSpot::OnPetIn(Npc& pet) {
    _pet = &pet;
    _state = Reserved;
}

// The state has to be Dirty before TryClean runs, because the keeper searches by state and would
// otherwise miss this cage.
void BackerSpot::OnPetOut() {
    _pet = nullptr;
    _state = Dirty;
    _backerCube.CageGarbage(true, spikeIdx);
    _backerCube.TryClean();
}

void BackerSpot::OnClean() {
    _state = Free;
    _backerCube.CageGarbage(false, spikeIdx);
}

BackerZone::BackerZone(StrategyBackerCube& cube, int capacity, std::string spikePrefix, const SpikeDataTable& spikes)
    : _cube(cube), _spikes(spikes), _spikePrefix(std::move(spikePrefix)) {
    Expand(capacity);
}

void BackerZone::Expand(int capacity) {
    // Numbering goes on from the cages already there: with 4 cages and a capacity of 6 this adds 5
    // and 6, and a smaller capacity adds none. Adding at the end of a deque leaves references to
    // the older cages valid.
    for (int number = static_cast<int>(_backSpots.size()) + 1; number <= capacity; ++number) {
        _backSpots.emplace_back(_cube, number,
                                _spikes.GetInfo(RoomSpikeInfoKey(_spikePrefix, SpikeBackerStaff, number)),
                                _spikes.GetInfo(RoomSpikeInfoKey(_spikePrefix, SpikeBackerPet, number)));
    }
}

void BackerZone::GenerateFakePet(int amount, NpcManager& npcs) {
    for (BackerSpot& cage : _backSpots) {
        // The first number above the amount yields null and ends the filling, as does a failed
        // request for a pet.
        Npc* pet = cage.spikeIdx <= amount ? npcs.GetNpc(PuppetType::Pet, AnyPetId) : nullptr;
        if (!pet) return;
        pet->SetSpeed(Npc::DefaultSpeed);
        pet->Spawn(cage.petSpike);
        cage.OnPetIn(*pet);
        cage.OnPetSettle();
    }
}

// Counts non-null pet pointers, so reserved and ordered cages are included.
int BackerZone::GetCurCount() const { return static_cast<int>(std::ranges::count_if(_backSpots, &BackerSpot::Pet)); }

int BackerZone::GetDirtyRate() const {
    constexpr int Weight = 1000;
    // Three resting pets give 1000, and so does one; a single ordered or dirty cage brings it to
    // 0.
    return Count(Resting) > 0 && Count(Ordered) == 0 && Count(Dirty) == 0 ? Weight : 0;
}

BackerSpot* BackerZone::First(BackerSpot::State state) {
    const auto found = std::ranges::find(_backSpots, state, &BackerSpot::GetState);
    return found == _backSpots.end() ? nullptr : &*found;
}

int BackerZone::Count(BackerSpot::State state) const {
    return static_cast<int>(std::ranges::count(_backSpots, state, &BackerSpot::GetState));
}

}  // namespace game
