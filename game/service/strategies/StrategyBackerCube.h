// A boarding cube: the cages that the desks fill and empty, and a keeper who cleans each one after its pet has gone.
#pragma once

#include <optional>

#include "game/service/strategies/BackerZone.h"
#include "game/service/strategies/StrategyBase.h"

namespace game {

class StrategyBackerCube : public StrategyBase {
public:
    void Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) override;
    void UpgradeDone() override;
    void ExpandCapacity() override { _backerZone->Expand(Capacity()); }
    void UpdateSpeed() override;
    BackerSpot* GetBackerSpot(bool isIn) override { return _backerZone->GetBackerSpot(isIn); }
    int GetRuntimeRate(bool isIn) const override;
    int GetRuntimeCapacity() const override { return _backerZone->GetCurCount(); }
    int CleanBacker(int count) override;

    // For the cages

    // Sends the keeper to a dirty cage, unless it has one already.
    void TryClean();
    void CageGarbage(bool enable, int cageNumber);

private:
    void StaffIdle(Npc& keeper);
    void DoClean(Npc& keeper);
    void OnCleanSpot(Npc& keeper);
    void Clean(BackerSpot& cage);

    std::optional<BackerZone> _backerZone;
    // Null until the cube is built.
    Npc* _staff = nullptr;
    // The cage that the keeper is cleaning, or walking to.
    BackerSpot* _spot = nullptr;
    int _idleIdx = 0;
};

}  // namespace game
