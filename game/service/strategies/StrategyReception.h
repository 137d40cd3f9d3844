// Where every customer comes first. A receptionist at each built counter has a word with it and sends it on.
#pragma once

#include <map>
#include <optional>

#include "game/service/strategies/StrategyBase.h"
#include "game/service/strategies/VipZone.h"
#include "game/service/strategies/WaitingZone.h"

namespace game {

class StrategyReception : public StrategyBase {
public:
    void Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) override;
    void Tick(float delta) override { _waitingZone->Tick(delta); }
    void CubeUpgradeDone() override;
    void ExpandCapacity() override { _waitingZone->Expand(Capacity()); }
    void PushCustomer(Npc& customer) override;
    void DissmissVip() override { _vipZone->Dismiss(); }
    int GetRuntimeCapacity() const override { return _waitingZone->GetCurCount(); }

private:
    struct ReceptionStaff {
        Npc& staff;
        const RoomData& roomData;
        const SpikeInfo& spikeCounter;
        // At the counter, or on the way to it.
        Npc* customer = nullptr;
    };

    void OnCustomerEntry(Npc& customer);
    void Serve(ReceptionStaff& counter, Npc* customer);
    void OnCustomerSpikeServe(ReceptionStaff& counter);
    void OnServeDone(ReceptionStaff& counter);

    std::optional<VipZone> _vipZone;
    std::optional<WaitingZone> _waitingZone;
    // By the number of the counter: they can be built in any order.
    std::map<int, ReceptionStaff> _staffs;
};

}  // namespace game
