// The boarding desk. The employee carries a customer's pet to a cage, or fetches one for a customer who has none.
#pragma once

#include "game/service/strategies/StrategyDesk.h"

namespace game {

class StrategyBackerBooking : public StrategyDesk {
public:
    bool CanServe(bool petOut, bool strict) const override;

private:
    Task<> Serve() override;
    Task<> DropOff(BackerSpot* cage);
    Task<> PickUp(BackerSpot* cage);
};

}  // namespace game
