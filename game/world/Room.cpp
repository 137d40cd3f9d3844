// A room's look, taps and construction. What service and skills leave in it is in RoomService.cpp.
#include "game/world/Room.h"

#include "framework/timer/Timer.h"
#include "game/goals/seasons/SeasonManager.h"
#include "game/service/strategies/StrategyBase.h"
#include "game/shell/player/Player.h"
#include "game/world/ModelSlot.h"
#include "game/world/RoomEventArgs.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"
#include "game/world/markers/HubViews.h"

namespace game {
namespace {

// In screen pixels: a pointer that has moved further was dragging the camera.
constexpr float TapSlop = 3;
// The pause in UpgradeDone between the new models standing and the strategy hearing of them.
constexpr int SettleMilliseconds = 50;

}  // namespace

// The room keeps references to the world, the data and the data's table row, so these must outlive
// it.
Room::Room(SimWorld& world, RoomData& data) : _world(world), _data(data), _info(data.Info()) {}
// Defined here because the header only declares StrategyBase, and the unique_ptr needs the
// complete type to delete it.
Room::~Room() = default;

// Creates the slots empty; Load and the markers fill them later. They must sit below this node,
// because Reset finds them by searching its children.
void Room::Awake() {
    // Models carry their own world positions; this one is for whoever points at the room.
    Node().SetPosition({_info.FeverPos.x, 0, _info.FeverPos.z});

    const auto root = [this](const char* part) { return fmt::format("{}_{}Root", _data.id, part); };
    _trigger = AddSlot(root("Trigger"));
    _mods = AddSlot(root("Mod"));
    _chairs = AddSlot(root("Chair"), "Chair Mod not found! name = ");
    _trash = AddSlot(root("Trash"));
    _skillTarget = AddSlot(root("Skill"));
    _effect = AddSlot(root("Effect"));
    _feverRoot = SceneObject::Create(root("Fever"), &Node());

    _buildHub = AddSlot("Build_root", "[RoomView] UpdateBuildHub: Mod not found ! id = ");
    _upgradeHub = AddSlot("Upgrade_root", "[RoomView] UpdateUpgradeHub: Mod not found ! id = ");
    _trashHub = AddSlot("Trash_root");
    _employeeHub = AddSlot("Employee_root");
    _starHub = AddSlot("Star_root");
    _buildingHub = AddSlot("Building_root");
    for (const std::string& group : _info.SkillAddonHub) _skillHubs.push_back(AddSlot(group));
}

Ref<ModelSlot> Room::AddSlot(std::string name, const char* missing) {
    return ModelSlot::Create(std::move(name), &Node(), _world, missing ? missing : ModelSlot::NotFound);
}

// The returned task covers the trigger, the room's models and the chairs. Markers and skill
// displays load on their own, so whoever awaits this does not wait for them.
Task<> Room::Load() {
    if (!_data.IsInSeason()) return {};
    UpdateMarkers();
    for (const RoomSkillModelInfo& skill : _data.GetSkillModelInfos()) ShowSkill(skill.Type).Detach();
    return WhenAll<void>({_trigger->Show({_info.TriggerMod}), _mods->Show(_data.GetMods()), LoadChairs()});
}

// Chair groups are named by a prefix for the level and a number from 1. With the prefix "Chair"
// and a capacity of 3 that is Chair1, Chair2 and Chair3. When the capacity grows to 4 the list
// only gains Chair4, so the slot leaves the other three standing.
Task<> Room::LoadChairs() {
    std::vector<std::string> chairs;
    const int level = _data.GetLevel();
    // Level 1 uses entry 0. An unbuilt room, a level beyond the table or an empty prefix leaves
    // the list empty, which clears the chairs.
    if (level > 0 && level <= std::ssize(_info.ChairMods) && !_info.ChairMods[level - 1].empty()) {
        const int count = ToInt(_data.GetRoomProperty(RoomPropertyType::Capacity));
        for (int number = 1; number <= count; ++number)
            chairs.push_back(_info.ChairMods[level - 1] + std::to_string(number));
    }
    return _chairs->Show(std::move(chairs));
}

void Room::InitStrategy(std::unique_ptr<StrategyBase> strategy) {
    _strategy = std::move(strategy);
    if (_strategy)
        _strategy->Init(*this, _world.Data().Spikes(), SimWorldConst::RoomSpikePrefix(_data.sectorType, _data.id));
}

void Room::Update() {
    if (_strategy) _strategy->Tick(Clock::DeltaTime());
}

// The strategy goes first, while the room it works on is still intact. The countdowns are closed
// before the displays go, so that no tick arrives for a marker that has been taken down.
void Room::Reset() {
    if (_strategy) _strategy->Reset();
    _countdown.Close();
    for (const auto& [type, skill] : _skills) skill.countdown.Close();
    _skills.clear();
    for (const auto& slot : Node().GetComponentsInChildren<ModelSlot>()) slot->Clear();
    ClearThumbUp();
}

void Room::OnPointerUp(const PointerEvent& event) {
    // The limit itself still counts as a tap: 2 pixels across and 2 up are about 2.8 and pass, 4
    // pixels in one direction do not.
    if (glm::distance(event.pressPosition, event.position) <= TapSlop) OnClickEntity();
}

// One tap does one thing, in this order: cast a prepared skill, collect a thumb, open a panel.
// While a skill is prepared the tap goes no further, even in a room where the skill may not be
// cast.
void Room::OnClickEntity() {
    const SimWorldData& world = _world.Data();
    if (world.PrepareSkill()) {
        if (world.IsSkillPrepare() && IsSkillValid()) world.PrepareSkill()->useCallback(_data.id);
    } else if (_feverRoot->ChildCount() > 0) {
        // One thumb for each tap. Its position is read before it is destroyed, and the reference
        // is tested again because AddFever runs in between.
        const Ref<SceneObject> thumb = &_feverRoot->Child(0);
        Module<Player>()->AddFever(thumb->Position());
        if (thumb) thumb->Destroy();
    } else if (const auto event = TapEvent()) {
        Entry().InputEventDispatcher().FireInputEvent(*this, *event, RoomViewData::Create(_data));
    }
}

// Asking is not free of effects: for an unbuilt seasonal room whose start guide is not over, this
// tries to start the guide and opens no panel.
std::optional<Room::Events> Room::TapEvent() const {
    if (!_data.IsInSeason()) return std::nullopt;
    if (_data.GetLevel() == 0) {
        if (_data.roomType == RoomType::Season && !Module<SeasonManager>()->IsSeasonStartGuideOver()) {
            Module<SeasonManager>()->TryStartSeasonGuide();
            return std::nullopt;
        }
        return Events::Build;
    }
    switch (_data.roomType) {
        case RoomType::Office: return Events::OfficeUpgrade;
        case RoomType::Dept: return Events::DeptUpgrade;
        case RoomType::Vault: return Events::VaultUpgrade;
        case RoomType::Season: return Events::SeasonUpgrade;
        default: return std::nullopt;
    }
}

// Build, upgrade and star markers are hidden while construction runs. The employee marker does not
// depend on it, so an office can ask for staff during an upgrade.
void Room::UpdateMarkers() {
    if (!_data.IsInSeason()) return;
    const bool isIdle = !_data.IsUpgrading();
    _buildHub->ShowIf(isIdle && _data.BuildRequireFit(), _info.BuildHub).Detach();
    _upgradeHub->ShowIf(isIdle && _data.UpgradeRequireFit(), _info.UpgradeHub).Detach();
    _employeeHub->ShowIf(_data.roomType == RoomType::Office && _data.NeedStaff(), _info.EmployeeHub).Detach();
    UpdateStarHub().Detach();
    UpdateBuildingStatus().Detach();
}

Task<> Room::UpdateStarHub() {
    co_await _starHub->ShowIf(!_data.IsUpgrading() && _data.StarRequireFit(), _info.StarHub);
    // The view is part of the loaded model, so it can be looked up only after the wait. There is
    // none if the marker is hidden.
    if (const auto view = _starHub->Find<StarHubView>()) view->SetCount(_info.UnlockStar);
}

// Closes the old countdown before it opens another, so repeated calls never leave two running for
// one room. Once construction is over, it closes the countdown and hides the marker.
Task<> Room::UpdateBuildingStatus() {
    _countdown.Close();
    if (_data.IsUpgrading()) {
        _countdown = Entry().Timer().OpenCountdown(_data.GetLeftUpgradeTime(), {this, &Room::FinishUpgrade}, true,
                                                   {this, &Room::RefreshProgress});
    }
    co_await _buildingHub->ShowIf(_data.IsUpgrading(), _info.BuildingHub);
    // A view found earlier has already been given its times, and RefreshProgress keeps it current.
    if (_buildHubView) co_return;
    _buildHubView = _buildingHub->Find<BuildingHubView>();
    if (!_buildHubView) co_return;
    _buildHubView->Show(_data.GetRoomProperty(RoomPropertyType::UpgradeTime),
                        static_cast<float>(_data.GetLeftUpgradeTime()));
}

// Runs on each progress call of the countdown. With an upgrade time of 200 and 50 left, the
// progress is 1 - 50 / 200 = 0.75. Only the room that GetUpgradingRoomFull names reports it to the
// player module; the marker is refreshed in any case.
void Room::RefreshProgress(double remaining) {
    const auto left = static_cast<float>(remaining);
    if (_world.Data().GetUpgradingRoomFull() == _data.id) {
        Module<Player>()->BuildProgress(Clamp01(1 - left / _data.GetRoomProperty(RoomPropertyType::UpgradeTime)));
    }
    if (_buildHubView) _buildHubView->Refresh(left);
}

Task<> Room::FinishUpgrade() {
    // The countdown may run out while the world is still loading.
    co_await WaitUntil([this] { return _world.Loaded(); });
    // The countdown runs on real time, the end on a clock that can be set back. Finishing early would cost gems.
    if (_data.GetLeftUpgradeTime() > 0) {
        // Opens a new countdown for the time that is left, which leads back here.
        co_await UpdateBuildingStatus();
    } else {
        _world.OnUpgradeFinish(_data.id);
    }
}

// The strategy hears of the new level last, when the models it may work with are standing.
Task<> Room::UpgradeDone() {
    co_await Load();
    co_await Delay(SettleMilliseconds);
    if (_strategy) _strategy->UpgradeDone();
}

// For a cube the department is handled first, then the cube itself; for other rooms the department
// is null and skipped. The add-on is looked up in this room's data both times, since it was bought
// here.
void Room::UpgradeAddon(int addonId) {
    // The counters and the cleaners are run by their department.
    const auto department = _data.roomType == RoomType::Cube ? _world.GetParentRoom(_data.id) : nullptr;
    for (const Ref<Room>& room : {department, Ref<Room>(this)}) {
        if (room && _data.IsCapacityAddon(addonId)) room->ExpandCapacity();
        if (room && _data.IsSpeedAddon(addonId)) room->UpdateSpeed();
    }
    UpdateMarkers();
}

void Room::OnCubeUpgrade() {
    if (_strategy) _strategy->CubeUpgradeDone();
    LoadChairs().Detach();
}

void Room::ExpandCapacity() {
    if (_strategy) _strategy->ExpandCapacity();
    LoadChairs().Detach();
}

void Room::UpdateEmployee() {
    if (_strategy) _strategy->UpdateEmployee();
    UpdateMarkers();
}

void Room::UpdateSpeed() {
    if (_strategy) _strategy->UpdateSpeed();
}

// The vault's dump is that of the whole world's data, not of the room.
void Room::DumpDebugInfo() const {
    if (_data.roomType == RoomType::Vault) return _world.Data().DumpDebugInfo();
    _data.DumpDebugInfo();
}

}  // namespace game
