// The model side of the world: every room's data and what spans rooms. It checks, pays and saves, and shows nothing.
//
// A change goes first through here and then, unless it was refused, through SimWorld, which makes it visible. A room
// id that names no room gives null, false, 0 or -1 and changes nothing.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/shell/player/RewardAnimationData.h"
#include "game/staff/skills/SkillData.h"
#include "game/world/RoomData.h"
#include "game/world/SimWorldAssets.h"
#include "game/world/SimWorldDataTable.h"
#include "game/world/SimWorldModel.h"
#include "game/world/SpikeDataTable.h"

namespace game {

class SimWorld;

class SimWorldData : public Object {
public:
    // Reads the tables and records, and completes what ended while the game was closed.
    explicit SimWorldData(SimWorld& world);
    // Computes every property and the star total, and announces the vault's capacity.
    void PreLoad();

    SimWorld& World() const { return _world; }
    const SimWorldInfo& Info() const { return _info; }
    const SimWorldModel& Model() const { return *_worldModel; }
    const SpikeDataTable& Spikes() const { return _spikes; }
    const SimWorldAssets& Placements() const { return _placements; }
    const RoomAddonDataTable& AddonTable() const { return _addonTable; }
    const RoomAddonGroupDataTable& AddonGroupTable() const { return _addonGroupTable; }
    void SaveRoomModel() const;
    void SaveWorldModel() const;
    // Tells the wallet how much the vault holds.
    void AnnounceVaultCapacity() const;

    // Rooms

    Ref<RoomData> GetRoomData(int roomId) const;
    // The first room of the sector.
    Ref<RoomData> GetRoomData(SectorType sector) const;
    Ref<RoomData> GetParentRoomData(int roomId) const { return GetRoomData(DepartmentId(roomId)); }
    // In the order of the table.
    const std::vector<Ref<RoomData>>& GetRoomDatas() const { return _roomList; }
    int GetRoomName(int roomId) const;
    int GetRoomLevel(int roomId) const;
    SectorType GetRoomSector(int roomId) const;
    bool CheckRoomLevel(int roomId, int level) const { return GetRoomLevel(roomId) >= level; }
    bool HasSectorOfBuilding(SectorType sector) const;
    // Built, and so are the centre and a cube that a booking desk needs.
    bool IsSectorAvailable(SectorType sector) const;
    std::vector<SectorType> GetAvailableSectors() const;

    // Statistics

    float GetTotalStat(StatsType stat) const;
    float GetTotalStat(SectorType sector, StatsType stat) const;
    SectorType GetProfitableSector() const;
    // Seconds between two customers of the sector, or 0 for none. Rooms that could be built draw customers too.
    float GetSpawnInterval(SectorType sector) const;
    // Hands the sum of the rooms' stars to the player. With `refresh`, markers and seasons react to it.
    void CalculateStar(std::optional<RewardAnimationData> animation, bool refresh);

    // Requirements, for leaving `roomLevel`

    // The requirement, if there is one and it is not met.
    std::optional<RoomRequire> GetRoomRequire(int roomId, int roomLevel) const;
    std::optional<RoomRequire> GetTechRequire(int roomId, int roomLevel) const;
    bool IsRoomRequireReady(int roomId, int roomLevel) const { return !GetRoomRequire(roomId, roomLevel); }
    bool IsTechRequireReady(int roomId, int roomLevel) const { return !GetTechRequire(roomId, roomLevel); }
    bool IsTechCanUp(int roomId, int roomLevel) const;
    bool IsRoomStarReady(int roomId) const;
    // The rooms that name this room, or technology, at any level.
    std::vector<int> GetRoomRequireTargets(int roomId) const;
    std::vector<int> GetTechRequireTargets(int techId) const;

    // World-wide bonuses, which are not saved. Global ones come from research, employees, gifts and boosts, and buffs
    // from props.

    float GetAddonValue(AddonType type) const { return _globalAddons[type]; }
    float GetBuffAddonValue(AddonType type) const { return _buffAddons[type]; }
    void UpdateAddons(std::span<const UpdateAddonArg> changes);
    void UpdateBuffAddons(std::span<const UpdateAddonArg> changes);
    void AddGlobalAddon(AddonType type, float value);
    void RemoveGlobalAddon(AddonType type, float value);

    // Builders. An upgrade of more than a second takes one until it completes.

    int GetUpgradeTools() const { return _worldModel->upgradingTools; }
    int GetIdleUpgradeTools() const { return GetUpgradeTools() - GetUpgradingRoomNumber(); }
    void AddUpgradeTools();
    // The rooms that hold a builder, the first to end first.
    const std::vector<Ref<RoomData>>& GetUpgradingRooms() const { return _upgradingRooms; }
    int GetUpgradingRoomNumber() const { return static_cast<int>(_upgradingRooms.size()); }
    Ref<RoomData> GetUpgradingRoom() const { return _upgradingRooms.empty() ? nullptr : _upgradingRooms.front(); }
    // The id of that first room while no builder is idle, else 0.
    int GetUpgradingRoomFull() const;
    // Whether upgrading this room must wait for a builder.
    bool IsUpgradingToolFull(int roomId) const;

    // Operations on rooms

    bool UpgradeRoomData(int roomId);
    // Costs gems while time is left.
    bool UpgradeRoomDataDone(int roomId);
    SpeedUpResult SpeedUpRoomDataUpgrade(int roomId);
    bool UpgradeRoomAddonData(int roomId, int addonId);
    // Empties the old room, if there is one, and gives the employee (0 for none) to the other.
    bool AssignEmployee(int roomId, int oldRoomId, std::uint32_t employee);
    void ResetRoom(int roomId);

    // The skill that the player is aiming

    const std::optional<SkillData>& PrepareSkill() const { return _prepareSkill; }
    void SetPrepareSkill(std::optional<SkillData> skill) { _prepareSkill = std::move(skill); }
    bool IsSkillPrepare() const { return _prepareSkill && _prepareSkill->skillId != 0; }
    bool IsSkillFake() const { return _prepareSkill && _prepareSkill->skillId == 0; }
    bool IsRoomValid(SectorType sector) const;

    // By cleaning cube, 0 to 3: an index into SimWorldConst::CleanTargetList.
    int GetCleanTarget(int index) const;
    void SetCleanTarget(int index, int target);

    // The day's vault refills.
    void ResetRefillLimit();
    void SubRefillLimit();
    TimeStamp GetRefillRefreshTime() const { return _worldModel->FillRefreshEndTime; }

    void DumpDebugInfo() const;

private:
    struct RoomEntry {
        std::unique_ptr<RoomData> data;
        std::vector<RoomRequire> roomRequires;
        std::vector<RoomRequire> techRequires;
    };
    using Requires = std::vector<RoomRequire> RoomEntry::*;

    void AddRoom(const RoomInfo& info);
    std::optional<RoomRequire> FindRequire(Requires list, int roomId, int roomLevel) const;
    std::vector<int> FindRequireTargets(Requires list, int requireId) const;
    void OnAddonChanged(AddonType type);
    void SortUpgradingRooms();
    void FreeBuilder(const RoomData& room);

    SimWorld& _world;
    const SimWorldInfo& _info;
    const RoomAddonDataTable& _addonTable;
    const RoomAddonGroupDataTable& _addonGroupTable;
    const SpikeDataTable& _spikes;
    const SimWorldAssets& _placements;
    std::shared_ptr<RoomModel> _roomModel;
    std::shared_ptr<SimWorldModel> _worldModel;

    OrderedMap<int, RoomEntry> _rooms;
    std::vector<Ref<RoomData>> _roomList;
    std::vector<Ref<RoomData>> _upgradingRooms;
    AddonValues _globalAddons;
    AddonValues _buffAddons;
    std::optional<SkillData> _prepareSkill;
    // Until PreLoad, bonuses are only collected.
    bool _computed = false;
};

}  // namespace game
