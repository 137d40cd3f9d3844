// A room where one attendant serves one customer at a time, while the others wait on its seats.
//
// A kind of desk writes its service as one coroutine that awaits steps:
//
//   co_await CarryPetTo(Spike(SpikeStaffTub));
//   co_await PutPetDown(Spike(SpikePetTub));
//   TakePayment(*_staff);
//
// The attendant can be replaced or removed during any step. The service then stands still, and the next attendant
// repeats that step from the last place that was reached. What comes between two steps therefore runs exactly once,
// and always with an attendant.
#pragma once

#include <functional>
#include <optional>

#include "game/service/npc/Npc.h"
#include "game/service/strategies/StrategyBase.h"
#include "game/service/strategies/WaitingZone.h"
#include "platform/core/Task.h"

namespace game {

class StrategyDesk : public StrategyBase {
public:
    void Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) override;
    void Tick(float delta) override { _waitingZone->Tick(delta); }
    void UpgradeDone() override { ExpandCapacity(); }
    void ExpandCapacity() override { _waitingZone->Expand(Capacity()); }
    void UpdateSpeed() override;
    void UpdateEmployee() override;
    void OnCleanTrash() override { TryServe(); }
    bool CanServe(bool, bool) const override { return IsFree(); }
    bool CanPush() const override { return _waitingZone->CanPush(); }
    void PushCustomer(Npc& customer) override;

protected:
    // Gives the orders of a step, with `done` as the callback of the one that ends it.
    using Orders = std::function<void(NpcCallback done)>;

    // Serves `_customer`, who is on its way out or to another room by the end.
    virtual Task<> Serve() = 0;

    bool IsFree() const;
    void BeginServe(Npc& customer) { Attend(&customer).Detach(); }
    // Seats a new attendant, or has it take up the service that is under way.
    void PutOnDuty(Npc* staff);
    // Takes the attendant, the customer and the pet out of the world, and sends everybody else home.
    void Abandon();

    // Steps

    Task<> Step(Orders orders);
    Task<> CustomerWalksTo(const SpikeInfo& spike);
    // With a `distance`, the step ends that far short and the walk goes on.
    Task<> WalkTo(const SpikeInfo& spike, float distance = 0);
    Task<> CarryPetTo(const SpikeInfo& spike);
    Task<> PutPetDown(const SpikeInfo& place);
    Task<> Pause(float seconds);
    Task<> Welcome();
    // Both sit down and have a word.
    Task<> Talk();
    // The customer comes to the door, is welcomed, sits the pet on its chair and talks.
    Task<> Receive();
    // The paid part of a booking: more talk, for the serve time.
    Task<> Consult();

    // The attendant's orders for a serve time of work under a progress bar, at `spike` if it must walk there first.
    void BeginWork(std::string_view action, NpcCallback done, const SpikeInfo* spike = nullptr);
    void SendCustomerToSofa();
    // With its pet, if it has one.
    void SendCustomerHome();

    std::optional<WaitingZone> _waitingZone;
    Npc* _staff = nullptr;
    Ref<Npc> _customer;
    Ref<Npc> _pet;
    // Where a new attendant appears, and where one who goes off duty leaves the pet that it carries.
    const SpikeInfo* _initSpike = nullptr;
    const SpikeInfo* _petSpike = nullptr;

private:
    struct PendingStep {
        Orders orders;
        TaskSource<> done;
    };

    void TryServe();
    Task<> Attend(Npc* customer);
    void GiveOrders() { _step->orders({this, &StrategyDesk::OnStepDone}); }
    void OnStepDone(Npc&);
    // Notes that the attendant has got there, and then calls `done`.
    NpcCallback OnReaching(const SpikeInfo& spike, NpcCallback done);
    bool IsAtChair() const;

    // Set from the start of a service until the attendant is back in its chair.
    std::optional<PendingStep> _step;
};

}  // namespace game
