/*
 * Runs a boarding cube whose keeper works in a loop: find a dirty cage, walk there, clean it, look
 * again, and stroll between standby points when there is none. The pointer to the current cage
 * doubles as the busy mark, so new dirt never diverts a keeper on a job. An idle keeper does not
 * look for work itself; it is called by TryClean when a pet leaves.
 */
#include "game/service/strategies/StrategyBackerCube.h"

#include "framework/util/RandomUtil.h"
#include "game/service/npc/Npc.h"
#include "game/world/Room.h"
#include "game/world/SimWorldConst.h"
#include "game/world/SimWorldDataTable.h"

namespace game {
namespace {

using namespace SimWorldConst;

constexpr int StandbyCount = 2;
// In whole seconds.
constexpr int ShortestRest = 5, LongestRest = 8;

}  // namespace

void StrategyBackerCube::Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) {
    StrategyBase::Init(room, spikeDataTable, std::move(spikePrefix));
    // The zone must exist before UpgradeDone, which searches and expands it, and it needs the
    // capacity and prefix that the base Init makes available.
    _backerZone.emplace(*this, Capacity(), _spikePrefix, spikeDataTable);
    UpgradeDone();
    _backerZone->GenerateFakePet(StartingOccupancy(), *_npcMgr);
}

void StrategyBackerCube::UpgradeDone() {
    // SpawnStaff gives null while the room is at level 0, so each upgrade tries again until there
    // is a keeper.
    if (!_staff) {
        _staff = SpawnStaff(PuppetType::Backer, *_roomData, Spike(SpikeStandby));
        TryClean();
    }
    UpdateSpeed();
    ExpandCapacity();
}

void StrategyBackerCube::UpdateSpeed() {
    if (_staff) _staff->SetSpeed(StaffSpeed(WorldInfo().MoveSpeed, *_roomData));
}

int StrategyBackerCube::GetRuntimeRate(bool isIn) const {
    return isIn ? _backerZone->GetEmptryCount() : _backerZone->GetDirtyRate();
}

void StrategyBackerCube::CageGarbage(bool enable, int cageNumber) {
    _room->AddCageTrash(enable, fmt::format("{}{}_{}", ModCageGarbagePrefix, RoomNumber(_roomData->id), cageNumber));
}

void StrategyBackerCube::TryClean() {
    if (!_staff || _spot) return;
    _spot = _backerZone->GetDirtySpot();
    if (!_spot) return StaffIdle(*_staff);
    _staff->ActionMove(_spot->staffSpike, {this, &StrategyBackerCube::DoClean});
}

void StrategyBackerCube::StaffIdle(Npc& keeper) {
    // The + 1 allows for an exclusive upper bound, so that the rest can last 5, 6, 7 or 8 seconds.
    const auto rest = static_cast<float>(RandomUtil::Range(ShortestRest, LongestRest + 1));
    // The callback is this method again, so the stroll goes on until another order comes. The
    // index alternates 0 and 1, which leads to standby points 1 and 2 in turn.
    keeper.ActionMoveDo(Spike(SpikeStandby, _idleIdx + 1), "", rest, false, {this, &StrategyBackerCube::StaffIdle});
    _idleIdx = (_idleIdx + 1) % StandbyCount;
}

void StrategyBackerCube::DoClean(Npc& keeper) {
    keeper.PlaySound(SoundBackerClear, true);
    keeper.ActionDo(AnimClear, _room->GetServeTime(), true, {this, &StrategyBackerCube::OnCleanSpot});
    _room->OnServeSkill(SkillType::SubServeTime);
}

void StrategyBackerCube::OnCleanSpot(Npc&) {
    Clean(*_spot);
    TryClean();
}

void StrategyBackerCube::Clean(BackerSpot& cage) {
    cage.OnClean();
    // An instant clean may hit a cage that the keeper is not at; then its job and sound go on.
    if (&cage != _spot) return;
    _spot = nullptr;
    _staff->StopSound();
}

// With a count of 5 and 2 dirty cages this returns 3; without a keeper the whole count goes back.
int StrategyBackerCube::CleanBacker(int count) {
    if (!_staff) return count;
    for (; count > 0; --count) {
        BackerSpot* cage = _backerZone->GetDirtySpot();
        if (!cage) break;
        Clean(*cage);
    }
    // If the keeper's own cage was among those cleaned, it is free now and needs a new order;
    // otherwise this does nothing.
    TryClean();
    return count;
}

}  // namespace game
