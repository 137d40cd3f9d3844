// The cages of one boarding cube. A cage goes round: free, reserved, resting, ordered out, dirty, and free again.
#pragma once

#include <deque>
#include <string>

#include "game/world/SpikeDataTable.h"

namespace game {

class Npc;
class NpcManager;
class StrategyBackerCube;

class BackerSpot {
public:
    enum class State { Free, Reserved, Resting, Ordered, Dirty };

    BackerSpot(StrategyBackerCube& cube, int number, const SpikeInfo& staff, const SpikeInfo& pet)
        : spikeIdx(number), staffSpike(staff), petSpike(pet), _backerCube(cube) {}

    State GetState() const { return _state; }
    // In the cage, or on the way in or out.
    Npc* Pet() const { return _pet; }

    void OnPetIn(Npc& pet);
    void OnPetSettle() { _state = State::Resting; }
    void OnPetOrdered() { _state = State::Ordered; }
    void OnPetOut();
    void OnClean();

    // The cage's number, from 1.
    const int spikeIdx;
    const SpikeInfo& staffSpike;
    const SpikeInfo& petSpike;

private:
    StrategyBackerCube& _backerCube;
    State _state = State::Free;
    Npc* _pet = nullptr;
};

class BackerZone {
public:
    BackerZone(StrategyBackerCube& cube, int capacity, std::string spikePrefix, const SpikeDataTable& spikes);

    // Cages are never taken away, and those there are stay where they are: a desk may be holding one.
    void Expand(int capacity);
    // Fills the first cages with resting pets.
    void GenerateFakePet(int amount, NpcManager& npcs);

    // The first cage that is free for a drop-off (`isIn`), or has a pet to pick up; null for none.
    BackerSpot* GetBackerSpot(bool isIn) { return First(isIn ? BackerSpot::State::Free : BackerSpot::State::Resting); }
    BackerSpot* GetDirtySpot() { return First(BackerSpot::State::Dirty); }

    // Cages with a pet.
    int GetCurCount() const;
    int GetEmptryCount() const { return Count(BackerSpot::State::Free); }
    // The cube's weight in the draw for a pick-up. It gives out no pet until the last one's cage is clean.
    int GetDirtyRate() const;

private:
    BackerSpot* First(BackerSpot::State state);
    int Count(BackerSpot::State state) const;

    StrategyBackerCube& _cube;
    const SpikeDataTable& _spikes;
    std::string _spikePrefix;
    std::deque<BackerSpot> _backSpots;
};

}  // namespace game
