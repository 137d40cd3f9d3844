/*
 * Matches trash jobs with cleaners, from whichever side becomes available: a new job looks for a
 * free cleaner, and a cleaner that finishes looks for an open job. A cleaner goes from job to job
 * until it is full or nothing fits, empties its load at the trash can and returns to standby. Jobs
 * are shared between the list and the cleaner at work, with a flag that keeps a second cleaner
 * away. The callbacks hold references to the cleaners, so entries in the map must stay where they
 * are.
 */
#include "game/service/strategies/StrategyClean.h"

#include <algorithm>

#include "game/service/npc/Npc.h"
#include "game/world/Room.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"

namespace game {

using namespace SimWorldConst;

void StrategyClean::Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) {
    StrategyBase::Init(room, spikeDataTable, std::move(spikePrefix));
    // The cleaners are set up before the listener is added, so the first trash event already finds
    // them.
    CubeUpgradeDone();
    World().AddRoomEventListener({this, &StrategyClean::OnTrashAddEvent});
}

void StrategyClean::CubeUpgradeDone() {
    for (const auto& cube : _roomData->Cubes()) {
        const int number = RoomNumber(cube->id);
        // This runs again after each cube upgrade, and a cube that has its cleaner is left alone.
        if (_staffs.contains(number)) continue;
        const SpikeInfo& standby = Spike(SpikeStandby, number);
        Npc* npc = SpawnStaff(PuppetType::CleaningStaff, *cube, standby);
        if (!npc) continue;
        // Cubes are numbered from 1 but their targets from 0: cube 3 reads target 2.
        const SectorType target = CleanTargetList.at(_simWorldData->GetCleanTarget(number - 1));
        const auto added =
            _staffs.emplace(number, CleanStaff{*npc, *cube, standby, Spike(SpikeTrashCan, number), target});
        // Jobs may have been waiting since before this cleaner existed, and nobody offers them
        // again.
        TryCleanRoom(added.first->second);
    }
    UpdateSpeed();
}

void StrategyClean::UpdateSpeed() {
    for (auto& [number, cleaner] : _staffs)
        cleaner.npc.SetSpeed(StaffSpeed(WorldInfo().CleanerMoveSpeed, cleaner.roomData));
}

void StrategyClean::SetCleanTarget(int cubeIndex, SectorType sectorType) {
    const auto found = _staffs.find(cubeIndex + 1);
    // A cube without a cleaner has nothing to change here; its target is read from the world data
    // when the cleaner is spawned.
    if (found == _staffs.end()) return;
    CleanStaff& cleaner = found->second;
    // A job under way is finished first; the new target counts from the next search.
    cleaner.targetType = sectorType;
    // A job that it had to pass over is not offered again.
    if (cleaner.IsFree()) TryCleanRoom(cleaner);
}

int StrategyClean::GetRuntimeCapacity() const {
    int carried = 0;
    for (const auto& [number, cleaner] : _staffs) carried += cleaner.trashCount;
    return carried;
}

NpcCallback StrategyClean::Then(void (StrategyClean::*next)(CleanStaff&), CleanStaff& cleaner) {
    // Captures the cleaner by reference, which works because a map does not move its entries when
    // others are added.
    return {this, [this, next, &cleaner](Npc&) { (this->*next)(cleaner); }};
}

void StrategyClean::OnTrashAddEvent(const TrashAddEventArg& event) {
    if (event.TrashCount == 0) return;
    // The job stays in the list even if no cleaner can take it now.
    _trashRooms.push_back(
        std::make_shared<TrashRoom>(TrashRoom{event.RoomId, event.SectorType, event.SpikeTrash, event.TrashCount}));
    TryCleanRoom(_trashRooms.back());
}

void StrategyClean::TryCleanRoom(const std::shared_ptr<TrashRoom>& job) {
    // The map is sorted, so the free cleaner with the lowest cube number gets the job.
    for (auto& [number, cleaner] : _staffs) {
        if (cleaner.IsFree() && cleaner.Fits(*job)) return Assign(cleaner, job);
    }
}

// Does not check whether the cleaner is free: OnCleanRoomDone calls it while the cleaner still
// holds its finished job. Older jobs come first.
bool StrategyClean::TryCleanRoom(CleanStaff& cleaner) {
    const auto job =
        std::ranges::find_if(_trashRooms, [&](const auto& each) { return !each->cleaning && cleaner.Fits(*each); });
    if (job == _trashRooms.end()) return false;
    Assign(cleaner, *job);
    return true;
}

void StrategyClean::Assign(CleanStaff& cleaner, std::shared_ptr<TrashRoom> job) {
    job->cleaning = true;
    cleaner.npc.ActionMoveDo(job->spikeTrash, AnimClean, WorldInfo().WashDuration, false,
                             Then(&StrategyClean::OnCleanRoomDone, cleaner));
    // The move comes last, since the order above still reads the trash position through the
    // pointer.
    cleaner.trashRoom = std::move(job);
}

void StrategyClean::OnCleanRoomDone(CleanStaff& cleaner) {
    // This copy keeps the finished job at hand, because the search below may replace the cleaner's
    // own pointer with the next one.
    const std::shared_ptr<TrashRoom> job = cleaner.trashRoom;
    const int capacity = ToInt(cleaner.roomData.GetRoomProperty(RoomPropertyType::Capacity));
    // With room for 10, 7 carried and 5 lying there, it takes 3 and leaves 2.
    const int taken = std::clamp(capacity - cleaner.trashCount, 0, job->trashCount);
    cleaner.npc.PlaySound(WasteCleaned, false);
    cleaner.trashCount += taken;
    job->trashCount -= taken;
    World().CleanTrash(job->roomId, taken);

    if (job->trashCount > 0) {
        // The rest is opened to others at once. This cleaner is not among the free ones, as it
        // still holds the job.
        job->cleaning = false;
        TryCleanRoom(job);
    } else {
        std::erase(_trashRooms, job);
    }

    // A full cleaner does not search at all. When a search succeeds, Assign has already given the
    // next order, so neither walk below may be added. A cleaner with 4 of 10 and no job goes to
    // the trash can.
    if (const bool full = cleaner.trashCount >= capacity; full || !TryCleanRoom(cleaner)) {
        if (!full && cleaner.trashCount == 0)  // it has nothing to dump
            cleaner.npc.ActionMove(cleaner.spikeStandby, Then(&StrategyClean::OnReturnStandBy, cleaner));
        else
            cleaner.npc.ActionMove(cleaner.spikeDrop, Then(&StrategyClean::OnMoveTrashCan, cleaner));
    }
    cleaner.npc.ShowCleanerStatus(cleaner.trashCount, capacity);
}

void StrategyClean::OnMoveTrashCan(CleanStaff& cleaner) {
    // The time comes from the cleaner's cube, so each cube's own upgrades count.
    cleaner.npc.ActionDo(AnimDrop, _room->GetServeTime(cleaner.roomData), true,
                         Then(&StrategyClean::OnProcessTrash, cleaner));
    _room->OnServeSkill(SkillType::SubServeTime);
}

void StrategyClean::OnProcessTrash(CleanStaff& cleaner) {
    // The load counts as carried until the dumping is over. The cleaner still is not free, so new
    // trash does not interrupt its walk back.
    cleaner.trashCount = 0;
    cleaner.npc.ActionMove(cleaner.spikeStandby, Then(&StrategyClean::OnReturnStandBy, cleaner));
    cleaner.npc.HideStatus();
}

void StrategyClean::OnReturnStandBy(CleanStaff& cleaner) {
    // Cleared before the search, which may set a new job that a later reset would lose. The search
    // picks up jobs that came in during the walk.
    cleaner.trashRoom = nullptr;
    TryCleanRoom(cleaner);
}

}  // namespace game
