// The world module: it owns the rooms and the characters, brings customers in and routes them, and charges salaries.
// Other modules find rooms through it, and tell it what they have changed in its data.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "framework/assets/AssetBlock.h"
#include "framework/events/EventPool.h"
#include "framework/timer/TimerHandle.h"
#include "game/service/strategies/VipZone.h"
#include "game/shell/module/GameModule.h"
#include "game/shell/module/GameUtil.h"
#include "game/world/SimWorldData.h"

namespace platform {
class Template;
}  // namespace platform

namespace game {

class BackerSpot;
class ModelSlot;
class Npc;
class NpcManager;
class Room;
class RoomPanels;
struct TechStatusUpdateEvent;

// A room has left trash. It travels on the world's own event pool.
struct TrashAddEventArg : EventArgs<TrashAddEventArg> {
    int RoomId = 0;
    game::SectorType SectorType = game::SectorType::Null;
    SpikeInfo SpikeTrash;
    int TrashCount = 0;
};

class SimWorld : public GameModule {
public:
    static constexpr float SalaryInterval = 60;

    // The look of a guest: puppet ids, a portrait's address and the text id of a name.
    struct ActorList {
        int Customer = 0;
        std::string Avatar;
        int Pet = 0;
        int Name = 0;
    };

    SimWorld();
    ~SimWorld() override;

    Task<> Load() override;
    void OnLoad() override { UpdateRefillLimit(); }

    bool Loaded() const { return _loaded; }
    SimWorldData& Data() const { return *_data; }
    NpcManager& NpcMgr() const { return *_npcMgr; }
    // A model of the world. Each is loaded once and kept.
    Task<Asset<Template>> LoadModel(const std::string& address);

    // Rooms' scene objects, which exist from Load on

    Ref<Room> GetRoom(int roomId) const { return _rooms.ValueOr(roomId); }
    Ref<Room> GetParentRoom(int roomId) const { return GetRoom(DepartmentId(roomId)); }
    // In the order of the table, which is the order in which customers try them.
    std::span<const Ref<Room>> GetSectorRooms(SectorType sector) const;
    // An unbuilt cube gives its department's.
    RoomCameraInfo GetRoomCameraInfo(int roomId) const;
    int GetRuntimeCapacity(SectorType sector) const;

    // Questions that the data answers

    SectorType GetRoomSector(int roomId) const { return _data->GetRoomSector(roomId); }
    int GetRoomName(int roomId) const { return _data->GetRoomName(roomId); }
    bool HasSectorOfBuilding(SectorType sector) const { return _data->HasSectorOfBuilding(sector); }
    std::vector<SectorType> GetSectorOfBuildings() const { return _data->GetAvailableSectors(); }
    bool RoomHasBuilding(int roomId, int level) const { return _data->CheckRoomLevel(roomId, level); }
    // Built or being built.
    bool IsRoomBuild(int roomId) const;
    // Being built or upgraded.
    bool RoomBuilding(int roomId) const;
    bool RoomUpAvailable(int roomId) const;
    int GetRealSalary(int roomId) const;
    int GetCurrentAddonNumber(int roomId, int level) const;
    int GetUpgradeTools() const { return _data->GetUpgradeTools(); }
    int GetIdleUpgradeTools() const { return _data->GetIdleUpgradeTools(); }
    int GetUpgradingRoomNumber() const { return _data->GetUpgradingRoomNumber(); }
    const std::vector<Ref<RoomData>>& GetUpgradingRooms() const { return _data->GetUpgradingRooms(); }

    // What other features give

    void AddUpgradeTools() { _data->AddUpgradeTools(); }
    void UpdateAddonType(std::span<const UpdateAddonArg> changes) { _data->UpdateAddons(changes); }
    void UpdateBuffAddonType(std::span<const UpdateAddonArg> changes) { _data->UpdateBuffAddons(changes); }
    float GetBuffAddonValue(AddonType type) const { return _data->GetBuffAddonValue(type); }
    void EnableBuff(BuffType buff, bool enable);
    bool HasBuff(BuffType buff) const { return _buffs.contains(buff); }
    Task<> AddExhibit(int exhibitType);
    // Lays thumbs-up in a room, unless the fever runs.
    void ThumbUp(int roomId, int num);
    void ClearThumbUp();

    // Each of these follows the operation of the same kind in the data, once that has succeeded.

    void UpgradeRoom(int roomId);
    void SpeedUpRoomUpgrade(int roomId);
    void UpgradeRoomDone(int roomId);
    void UpgradeRoomAddon(int roomId, int addonId);
    void RoomAssignEmployee(int roomId, int oldRoomId);
    void SetCleanTarget(int cubeId, int targetIndex);

    // These change the data themselves.

    // Ends a room's upgrade now, for gems if it has time left, and brings the open panels up to date.
    void OnUpgradeFinish(int roomId);
    Task<> UnAssginEmployee(int roomId);
    // An employee has learnt an add-on, and may cost more for it. Nothing happens unless they work in that room.
    void EmployeeAddAddon(int roomId, std::uint32_t serial, const EmployeeAddonModelInfo& addon);

    // Seasons

    Task<> LoadRoom(int roomId);
    Task<> ResetSeasonRoom(int roomId);
    Task<> UpdateSeasonRoof(bool enable);

    // Skills. While one is prepared a tap on a room casts it, through its callback, instead of opening a panel.

    void PrepareSkill(SkillData skill);
    void CancelSkill();
    // Applies the prepared skill, which stays prepared.
    void UseSkill(int roomId);

    // Panels

    // Null when no class of panels is registered.
    Ref<RoomPanels> Panels() const;
    Task<> OpenRoomUI(int roomId);
    Task<> ShowVaultStatsView();
    Vector3 GetViewMilestonePos(int milestone) const;
    Vector3 GetViewStarPos(int milestone) const;

    // Listeners to services. Each replaces the one before it; the first kind runs only once.

    void AddServiceCompleteCallback(int roomId, Action callback);
    void AddMissonServiceCallback(Delegate<void(SectorType)> callback) { _onMissionService = std::move(callback); }
    void AddPetGalleryServiceCallback(Delegate<void(int petId, SectorType)> callback) {
        _onPetService = std::move(callback);
    }
    // Services since the game was launched.
    int ServedCount() const { return _servedCount; }

    // Trash

    void AddRoomEventListener(const EventHandler& handler) { _roomEventPool->Subscribe(handler); }
    void RemoveRoomEventListener(const EventHandler& handler) { _roomEventPool->Unsubscribe(handler); }
    void AddTrash(int roomId, SectorType sector, const SpikeInfo& spikeTrash, int trashCount);
    void CleanTrash(int roomId, int trashCount);

    // Guests and other customers that features send

    ActorList RandomActorList(SectorType sector) const;
    ActorList CreateActorList(int puppetId, int petId, int name) const;
    // One VIP, whose name is a text id. `complete` runs when the service is done.
    void DispatchActor(int customer, int pet, int customerName, SectorType sector, Delegate<void(Npc&)> complete);
    // So many VIPs, one after every interval, unless another team is still arriving. `complete` gets `serial` for each.
    void DispatchActorTeam(SectorType sector, std::string eventName, int number, float interval, int serial,
                           Delegate<void(int)> complete);
    // Sends home the team VIPs who are still waiting.
    void DismissActorTeam();
    void GenerateCustomer(int roomId, int petId);

    // Routing, for strategies

    // A customer who wants that sector, walking at the customers' speed, at the way-point. Null if the tables lack it.
    Npc* SpawnCustomer(SectorType sector, int customerId, int petId, const SpikeInfo& spike);
    // Hands a new customer to the reception.
    void OnSpawnCustomer(Npc& customer);
    // Sends a customer on to its sector. Its patience there is longer by that fraction.
    void DispatchCustomer(Npc& customer, float timeoutRatioAdd);
    // Takes the next VIP that a free room of the sector could serve out of the sector's zone.
    Npc* GetWaitingVip(SectorType sector);
    Ref<Room> GetTrainCube() const;
    // A cage for a drop-off (`isIn`) or a pick-up.
    BackerSpot* GetBackerSpot(bool isIn) const;

    // For the data and the rooms

    void UpdateNpcSpwaners();
    void UpdateRoomSpeed();
    void OnGainStar();
    void OnServed(SectorType sector);
    void OnPetServed(int petId, SectorType sector) { _onPetService(petId, sector); }
    void FireUpdateUpgradingToolsEvent();
    void NotifyUpgradeCoinLimitEvent(int limit);

private:
    struct NpcSpawner {
        float interval = 0;
        float timer = 0;
    };
    struct AppointSpawner {
        SectorType sectorType;
        std::string eventName;
        float interval;
        float timer;
        int count;
        int serial;
        Delegate<void(int)> onComplete;
    };

    void Init() override;
    void Update() override;

    Task<> LoadRooms();
    void ChargeSalary();
    void UpdateRefillLimit();
    void OnTechStatusUpdateEvent(const TechStatusUpdateEvent& event);
    void UpdateMarkers(const std::vector<int>& roomIds);
    void UpdatePrepareSkillStatus();
    void SpawnBoss();
    void BossGoSit(Npc& boss);
    void BossGoIdle(Npc& boss);

    void CreateVipZones();
    void SpawnTick(SectorType sector, NpcSpawner& spawner, float delta);
    void AppointTick(float delta);
    const SpikeInfo& Entrance() const;
    void GenerateFakeCustomers();
    Task<> GenerateRoomCustomer(Ref<Room> room, int count);
    void PlaceCustomerInRoom(Room& room, int index);
    void DispatchVip(Npc& customer);
    void OnCustomerLobby(Npc& customer);

    AssetBlock _assetBlock;
    std::map<std::string, Task<Asset<Template>>> _models;

    std::unique_ptr<SimWorldData> _data;
    std::unique_ptr<NpcManager> _npcMgr;
    std::unique_ptr<RoomPanels> _panels;
    Ref<EventPool> _roomEventPool;
    OrderedMap<int, Ref<Room>> _rooms;
    std::map<SectorType, std::vector<Ref<Room>>> _sectorRooms;
    Ref<ModelSlot> _seasonRoof;

    std::map<SectorType, NpcSpawner> _npcSpawners;
    std::optional<AppointSpawner> _appointSpawner;
    std::map<SectorType, VipZone> _vipZones;

    Delegate<void(SectorType)> _onMissionService;
    Delegate<void(int, SectorType)> _onPetService;
    int _servedCount = 0;

    std::set<BuffType> _buffs;
    float _salaryTimer = SalaryInterval;
    TimerHandle _refillCountdown;
    bool _loaded = false;
};

}  // namespace game
