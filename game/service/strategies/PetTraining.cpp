/*
 * Moves and animates a group of pets in one of four patterns, picked by the number of the training
 * cube. The group is filled first; starting it speeds the pets up and hands over to the pattern's
 * Begin. The moving patterns then keep themselves going, since each arrival callback issues the
 * orders for the next leg. Clearing restores the speeds and empties the list that all these orders
 * loop over.
 */
#include "game/service/strategies/PetTraining.h"

#include "framework/util/RandomUtil.h"
#include "game/service/npc/Npc.h"
#include "game/world/SimWorldConst.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace game {
namespace {

using namespace SimWorldConst;

// All do the same trick.
class PetTraining1 : public IPetTraining {
    using IPetTraining::IPetTraining;

    void Begin() override {
        for (const Pupil& pupil : _pets) pupil.pet->ActionDo(AnimPetTraining1, Npc::Endless, false);
    }
};

// Each does the trick of its place.
class PetTraining2 : public IPetTraining {
    using IPetTraining::IPetTraining;

    void Begin() override {
        // The place given to AddPet decides, not the position in the list: 0 to 2 do the first
        // trick, 3 and 4 the second, 5 and up the third.
        for (const auto& [pet, place] : _pets)
            pet->ActionDo(place < 3   ? AnimPetTraining2
                          : place < 5 ? AnimPetTraining3
                                      : AnimPetTraining4,
                          Npc::Endless, false);
    }
};

// Out to a random formation and back, with a rest each time the last one is in.
class PetTraining3 : public IPetTraining {
    using IPetTraining::IPetTraining;

    static constexpr std::array Formations{SpikePetTrainSpot1, SpikePetTrainSpot2, SpikePetTrainSpot3,
                                           SpikePetTrainSpot4};
    static constexpr float Rest = 2;

    void Begin() override {
        // The size is passed as the upper bound, so this relies on Range leaving it out: the last
        // valid index is 3.
        Gather(Formations[Random::Range(0, static_cast<int>(Formations.size()))], {this, &PetTraining3::BackToStart});
    }

    void BackToStart(Npc&) {
        Gather(SpikePetChair, {this, [this](Npc&) { Begin(); }});
    }

    void Gather(std::string_view formation, NpcCallback next) {
        // The count starts afresh for each leg; a leftover from the last one would keep it from
        // matching the group's size at the right moment.
        _arrived = 0;
        MoveTo(formation, {this, [this, next](Npc& pet) {
                               // Only the last pet to arrive gets the rest, and its end starts the
                               // next leg for the whole group. With six pets the sixth arrival
                               // does it; if each pet carried the callback, the next leg would
                               // start six times.
                               if (++_arrived == _pets.size()) pet.ActionDo(AnimPetSit, Rest, false, next);
                           }});
    }

    std::size_t _arrived = 0;
};

// Round the formations without a stop: all turn as soon as the first is nearly there.
class PetTraining4 : public IPetTraining {
    using IPetTraining::IPetTraining;

    static constexpr std::array Formations{SpikePetTrainSpot1, SpikePetTrainSpot2, SpikePetTrainSpot3, SpikePetChair};
    static constexpr float TurnDistance = 1;

    void Begin() override { Run(0); }

    void Run(std::size_t leg) {
        // Each pet carries this callback, and the first to come within the turn distance sends the
        // whole group on. After leg 3, (3 + 1) % 4 leads back to leg 0.
        MoveTo(Formations[leg], {this, [this, leg](Npc&) { Run((leg + 1) % Formations.size()); }}, TurnDistance);
    }
};

}  // namespace

std::unique_ptr<IPetTraining> IPetTraining::Create(int cubeNumber, const SpikeDataTable& spikes,
                                                   std::string spikePrefix) {
    switch (cubeNumber) {
        case 1: return std::make_unique<PetTraining1>(spikes, std::move(spikePrefix));
        case 2: return std::make_unique<PetTraining2>(spikes, std::move(spikePrefix));
        case 3: return std::make_unique<PetTraining3>(spikes, std::move(spikePrefix));
        case 4: return std::make_unique<PetTraining4>(spikes, std::move(spikePrefix));
        default:
            Log::Error("There is no training pattern for cube {}", cubeNumber);
            // The base class has an empty Begin, so the caller gets a usable object and needs no
            // null check.
            return std::make_unique<IPetTraining>(spikes, std::move(spikePrefix));
    }
}

void IPetTraining::AddPet(Npc& pet, int place) {
    // A refused pet never enters the list, so it gets no speed-up, no orders and no reset from
    // this group.
    if (std::ssize(_pets) >= MaxTrainSpot) return Log::Error("No more than {} pets can train together", MaxTrainSpot);
    _pets.push_back({&pet, place});
}

void IPetTraining::BeginTrain() {
    // Each pet draws its own factor, so the group does not move in lockstep. The factor applies to
    // the current speed: a second start without Clear would make it at least four times the first.
    for (const Pupil& pupil : _pets) pupil.pet->SetSpeed(pupil.pet->Speed() * RandomUtil::Range(2.0f, 2.2f));
    Begin();
}

void IPetTraining::Clear() {
    for (const Pupil& pupil : _pets) pupil.pet->SetSpeed(Npc::DefaultSpeed);
    // With the list empty, a callback that still comes in from the pattern finds nobody to send
    // on.
    _pets.clear();
}

void IPetTraining::MoveTo(std::string_view formation, const NpcCallback& onArrival, float distance) {
    // Spike numbers start at 1 and follow the list: pets added with places 4 and 0 go to spikes 1
    // and 2.
    for (int number = 0; const Pupil& pupil : _pets)
        pupil.pet->ActionMove(_spikes.GetInfo(RoomSpikeInfoKey(_spikePrefix, formation, ++number)), onArrival,
                              distance);
}

}  // namespace game
