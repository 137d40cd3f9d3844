// The cleaning department. Each built cube has a cleaner, who fetches the trash that blocks a salon or a clinic.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/service/strategies/StrategyBase.h"
#include "game/world/SpikeDataTable.h"
#include "platform/core/Delegate.h"

namespace game {

struct TrashAddEventArg;

class StrategyClean : public StrategyBase {
public:
    void Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix) override;
    void CubeUpgradeDone() override;
    void UpdateSpeed() override;
    void SetCleanTarget(int cubeIndex, SectorType sectorType) override;
    // The trash that the cleaners carry.
    int GetRuntimeCapacity() const override;

private:
    // A cleaning job.
    struct TrashRoom {
        int roomId;
        SectorType sectorType;
        SpikeInfo spikeTrash;
        int trashCount;
        // A cleaner is at it, or on the way.
        bool cleaning = false;
    };

    struct CleanStaff {
        bool IsFree() const { return !trashRoom; }
        bool Fits(const TrashRoom& job) const { return targetType == SectorType::Null || targetType == job.sectorType; }

        Npc& npc;
        const RoomData& roomData;
        const SpikeInfo& spikeStandby;
        const SpikeInfo& spikeDrop;
        SectorType targetType;
        int trashCount = 0;
        // The last job, which it keeps until it is back at its rest point.
        std::shared_ptr<TrashRoom> trashRoom = nullptr;
    };

    // A callback for the cleaner's orders.
    Delegate<void(Npc&)> Then(void (StrategyClean::*next)(CleanStaff&), CleanStaff& cleaner);

    void OnTrashAddEvent(const TrashAddEventArg& event);
    // Offers a job to the free cleaners.
    void TryCleanRoom(const std::shared_ptr<TrashRoom>& job);
    // Sends the cleaner to the first open job that fits, and answers whether there was one.
    bool TryCleanRoom(CleanStaff& cleaner);
    void Assign(CleanStaff& cleaner, std::shared_ptr<TrashRoom> job);
    void OnCleanRoomDone(CleanStaff& cleaner);
    void OnMoveTrashCan(CleanStaff& cleaner);
    void OnProcessTrash(CleanStaff& cleaner);
    void OnReturnStandBy(CleanStaff& cleaner);

    // By the number of the cube: they can be built in any order.
    std::map<int, CleanStaff> _staffs;
    std::vector<std::shared_ptr<TrashRoom>> _trashRooms;
};

}  // namespace game
