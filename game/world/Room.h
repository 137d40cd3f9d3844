// The scene object of one room, built or not. It shows what the room's data says, hosts its service strategy and turns
// a tap into the opening of a panel.
#pragma once

#include <map>

#include "framework/timer/TimerHandle.h"
#include "game/world/RoomData.h"
#include "game/world/SpikeDataTable.h"
#include "platform/core/Delegate.h"
#include "platform/core/Task.h"
#include "platform/ui/PointerEvent.h"

namespace game {

class BuildingHubView;
class ModelSlot;
class SimWorld;
class StrategyBase;

class Room : public Component, public IPointerHandler {
public:
    // A tap posts one of these with a std::shared_ptr<RoomViewData>. The two "Done" and UseSkill are never posted.
    enum class Events {
        Build,
        OfficeUpgrade,
        UpgradeDone,
        DeptUpgrade,
        DeptUpgradeDone,
        VaultUpgrade,
        SeasonUpgrade,
        UseSkill
    };

    Room(SimWorld& world, RoomData& data);
    ~Room() override;

    SimWorld& World() const { return _world; }
    RoomData& Data() const { return _data; }
    // Null for a room that serves nobody itself.
    StrategyBase* Strategy() const { return _strategy.get(); }

    // Life

    // Shows the room as it is now. A seasonal room shows nothing outside its season.
    Task<> Load();
    // Once every room exists, since a strategy may look others up.
    void InitStrategy(std::unique_ptr<StrategyBase> strategy);
    // Ends the service and takes down all that is shown.
    void Reset();

    void OnPointerUp(const PointerEvent& event) override;
    void OnClickEntity();
    // Which panel a tap opens, if any.
    std::optional<Events> TapEvent() const;

    // Reactions to changes of the data

    // Brings the markers and the construction countdown up to date.
    void UpdateMarkers();
    Task<> UpgradeDone();
    void UpgradeAddon(int addonId);
    void OnCubeUpgrade();
    void ExpandCapacity();
    void UpdateEmployee();
    void UpdateSpeed();

    // For strategies

    // Where a customer appears inside the room; the index wraps round.
    const SpikeInfo& GetClientGenSpikeInfo(int index) const;
    // The length of the next service. A cube's work is timed with `GetServeTime(cube)`.
    float GetServeTime() const { return GetServeTime(_data); }
    float GetServeTime(const RoomData& room) const;

    int TrashCount() const { return _trashCount; }
    // Rolls the trash that a service leaves at the way-point, and calls the cleaners to it.
    void SetTarsh(const SpikeInfo& trashSpike);
    void OnCleanTrash(int trashCount);
    // These two show or remove the placement group of that name. A room has one effect at a time.
    void AddCageTrash(bool enable, const std::string& mod);
    void ShowEffectModel(const std::string& effect, bool enable);

    // A service is complete; a pet was served.
    void OnServeAction();
    void OnGalleryAction(int petId);
    // Counts one use of the skill of that type, which for a cube is its department's.
    void OnServeSkill(SkillType type);

    void SetOnServeAction(Action action) { _onServeAction = std::move(action); }

    // Thumbs-up lie in the room until taps collect them for the fever.

    Task<> AddThumbUp(int num);
    void ClearThumbUp();

    // Skills

    // Whether the prepared skill may be cast here.
    bool IsSkillValid() const;
    void UpdatePrepareSkillStatus();
    // Casts a skill that lasts.
    void AddSkillData(const SkillData& skill);
    // A centre shares the count out among its cubes, in their order.
    void FinishTraining(int count);
    void FinishCleanBacker(int count);

    void DumpDebugInfo() const;

private:
    // The display and the countdown of one active skill.
    struct ActiveSkill {
        // Null when the room has no place left for a marker.
        Ref<ModelSlot> marker;
        TimerHandle countdown;
    };

    void Awake() override;
    void Update() override;

    Ref<ModelSlot> AddSlot(std::string name, const char* missing = nullptr);
    Task<> LoadChairs();
    Task<> UpdateStarHub();
    Task<> UpdateTrashHub();

    Task<> UpdateBuildingStatus();
    void RefreshProgress(double remaining);
    Task<> FinishUpgrade();

    Task<> ShowSkill(SkillType type);
    void RefreshSkill(SkillType type, double left);
    void EndSkill(SkillType type);
    void UpdateSpeedWithCubes();
    void FinishInCubes(int (StrategyBase::*finish)(int), int count);

    SimWorld& _world;
    RoomData& _data;
    const RoomInfo& _info;
    std::unique_ptr<StrategyBase> _strategy;

    Ref<ModelSlot> _trigger, _mods, _chairs, _trash, _effect;
    Ref<ModelSlot> _buildHub, _upgradeHub, _starHub, _employeeHub, _trashHub, _buildingHub, _skillTarget;
    std::vector<Ref<ModelSlot>> _skillHubs;
    std::map<std::string, Ref<ModelSlot>> _cageGarbages;
    Ref<SceneObject> _feverRoot;

    TimerHandle _countdown;
    Ref<BuildingHubView> _buildHubView;
    std::map<SkillType, ActiveSkill> _skills;
    int _trashCount = 0;

    Action _onServeAction;
};

}  // namespace game
