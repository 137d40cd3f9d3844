// The market and the pharmacy. Shoppers take a trolley and browse, and one cashier checks them out.
#pragma once

#include <optional>

#include "game/service/strategies/StrategyBase.h"
#include "game/service/strategies/StrictLoafingZone.h"

namespace game {

class StrategyShop : public StrategyBase {
public:
    void Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) override;
    void Tick(float delta) override;
    void UpgradeDone() override { ExpandCapacity(); }
    void ExpandCapacity() override { _loafingZone->Expand(Capacity()); }
    void UpdateEmployee() override;
    bool CanServe(bool, bool) const override { return _loafingZone->CanPush(); }
    void PushCustomer(Npc& customer) override;

private:
    void OnCustomerEntry(Npc& customer);
    void Admit(Npc& customer);
    void OnCustomerCart(Npc& customer);
    void Serve(Npc& customer);
    void OnCustomerSpikeServe(Npc& customer);
    void OnServeDone(Npc& cashier);

    std::optional<StrictLoafingZone> _loafingZone;
    Npc* _cashier = nullptr;
    // At the checkout, or on the way to it.
    Npc* _customer = nullptr;
};

}  // namespace game
