// The service logic of one room. The room ticks it and forwards the world's questions; each kind of room overrides
// what it needs, and scripts its staff and customers as chains of NPC commands.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/Namespace.h"
#include "game/world/WorldTypes.h"
#include "platform/core/Object.h"

namespace game {

class BackerSpot;
class Npc;
class NpcManager;
class Room;
class RoomData;
class SimWorld;
class SimWorldData;
enum class PuppetType : std::uint8_t;
struct SimWorldInfo;
struct SpikeDataTable;
struct SpikeInfo;

class StrategyBase : public Object {
public:
    // The kind for a sector; null for one whose rooms serve nobody themselves.
    static std::unique_ptr<StrategyBase> Create(SectorType sector);

    // Once, when every room exists.
    virtual void Init(Room& room, const SpikeDataTable& spikeDataTable, std::string spikePrefix);
    virtual void Tick(float /*delta*/) {}
    // A seasonal room's season is over.
    virtual void Reset() {}

    // The room has changed.
    virtual void UpgradeDone() {}
    virtual void CubeUpgradeDone() {}
    virtual void ExpandCapacity() {}
    virtual void UpdateSpeed() {}
    virtual void UpdateEmployee() {}
    virtual void OnCleanTrash() {}
    virtual void SetCleanTarget(int /*cubeIndex*/, SectorType /*sectorType*/) {}

    // Whether a service could start now. `petOut` is for a customer without a pet, `strict` for a VIP.
    virtual bool CanServe(bool /*petOut*/, bool /*strict*/) const { return false; }
    // Whether one more customer could queue.
    virtual bool CanPush() const { return false; }
    // Takes the customer over: from here on the strategy serves it, hands it on or sends it home.
    virtual void PushCustomer(Npc& /*customer*/) {}
    // Keeps a place in a training group.
    virtual void Booking(Npc& /*customer*/) {}
    // Sends home the team VIPs who wait in the strategy's own zone.
    virtual void DissmissVip() {}

    // A cage for a drop-off (`isIn`) or a pick-up, and this room's weight in the draw for one.
    virtual BackerSpot* GetBackerSpot(bool /*isIn*/) { return nullptr; }
    virtual int GetRuntimeRate(bool /*isIn*/) const { return 0; }
    // How full the room is now.
    virtual int GetRuntimeCapacity() const { return 0; }

    // Instant skills. Each answers how much of `count` is left for the next room.
    virtual int CleanBacker(int /*count*/) { return 0; }
    virtual int FinishTraining(int /*count*/) { return 0; }

protected:
    SimWorld& World() const;
    const SimWorldInfo& WorldInfo() const;
    int Capacity() const;
    // A way-point of this room.
    const SpikeInfo& Spike(std::string_view function, int number = 1) const;
    const SpikeInfo& Exit() const;
    // How many of the room's places are taken when the world loads.
    int StartingOccupancy() const;

    // These two are null for a room that has nobody, and, with a logged error, when the tables lack the character.
    Npc* SpawnEmployee(const SpikeInfo& spike) const;
    Npc* SpawnStaff(PuppetType type, const RoomData& room, const SpikeInfo& spike) const;
    // The speed with the room's bonus.
    static float StaffSpeed(float speed, const RoomData& room);

    // Takes the next of the sector's waiting VIPs for this room, if there is one.
    Npc* TakeWaitingVip() const;
    // The room's revenue, which floats up from whoever earned it.
    void TakePayment(const Npc& staff) const;
    // Tells whoever sent the customer that it was served: once, whichever rooms it goes on to.
    static void ReportServed(Npc& customer);

    // All of these outlive the strategy.
    Room* _room = nullptr;
    RoomData* _roomData = nullptr;
    NpcManager* _npcMgr = nullptr;
    SimWorldData* _simWorldData = nullptr;
    const SpikeDataTable* _spikeDataTable = nullptr;
    std::string _spikePrefix;
};

}  // namespace game
