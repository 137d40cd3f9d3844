// The training desk. It keeps a place in a training group for each customer, takes the fee and sends it to that group.
#pragma once

#include "game/service/strategies/StrategyDesk.h"

namespace game {

class StrategyTrainBooking : public StrategyDesk {
public:
    bool CanServe(bool petOut, bool strict) const override;
    void PushCustomer(Npc& customer) override;

private:
    Task<> Serve() override;
};

}  // namespace game
