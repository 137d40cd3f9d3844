// A training cube. The desks book its places one by one; when every pet has reached its place they train as a group,
// and then go home with their owners by the back exit.
#pragma once

#include <memory>
#include <vector>

#include "game/service/strategies/PetTraining.h"
#include "game/service/strategies/StrategyBase.h"

namespace game {

class StrategyTrainCube : public StrategyBase {
public:
    void Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) override;
    void UpgradeDone() override;
    void ExpandCapacity() override { _capacity = std::max(_capacity, Capacity()); }
    bool CanPush() const override;
    void Booking(Npc& customer) override;
    // For a customer that was booked.
    void PushCustomer(Npc& customer) override;
    int GetRuntimeCapacity() const override { return static_cast<int>(_customers.size()); }
    int FinishTraining(int count) override;

private:
    enum class Phase { Booking, Training, Leaving };

    struct TrainingCustomer {
        Npc* customer;
        Npc* pet;
        // The place, from 0.
        int idx;
        // The pet has reached it.
        bool ready = false;
    };

    void StaffIdle(Npc& trainer);
    void OnCustomerEntry(Npc& customer);
    void OnPetReady(Npc& pet);
    bool IsAllReady() const;
    void OnServeDone(Npc& trainer);
    void OnPetExit(Npc& pet);
    // Through one of the gates of that function, drawn at random.
    void SendPet(Npc& pet, std::string_view gates, const SpikeInfo& target, Delegate<void(Npc&)> onArrival) const;

    std::unique_ptr<IPetTraining> _petTraining;
    // Null until the cube is built.
    Npc* _staff = nullptr;
    int _capacity = 0;
    std::vector<TrainingCustomer> _customers;
    Phase _phase = Phase::Booking;
    int _idleIdx = 0;
};

}  // namespace game
