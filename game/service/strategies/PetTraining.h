// What a group of pets does while it trains. Each training cube has a pattern of its own; the trainer keeps the time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/world/SpikeDataTable.h"
#include "platform/core/Delegate.h"

namespace game {

class Npc;

class IPetTraining : public Object {
public:
    // For cube 1 to 4. Any other number is logged, and its pets stand still.
    static std::unique_ptr<IPetTraining> Create(int cubeNumber, const SpikeDataTable& spikes, std::string spikePrefix);

    IPetTraining(const SpikeDataTable& spikes, std::string spikePrefix)
        : _spikes(spikes), _spikePrefix(std::move(spikePrefix)) {}

    // A pet has reached its place, which counts from 0. One for which the formations have no room is logged and sits
    // out.
    void AddPet(Npc& pet, int place);
    void BeginTrain();
    // Forgets the group. It gives no orders, and the pattern runs on until the pets have had their next ones.
    void Clear();

protected:
    struct Pupil {
        Npc* pet;
        int place;
    };

    virtual void Begin() {}
    // Pets take their places in a formation in the order in which they settled.
    void MoveTo(std::string_view formation, const Delegate<void(Npc&)>& onArrival, float distance = 0);

    std::vector<Pupil> _pets;

private:
    const SpikeDataTable& _spikes;
    std::string _spikePrefix;
};

}  // namespace game
