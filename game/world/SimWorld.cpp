// The world's life, and its side of every change to a room. Customers are in SimWorldCustomers.cpp.
#include "game/world/SimWorld.h"
#include "game/goals/guide/GameGuide.h"

#include "framework/events/EventCenter.h"
#include "framework/timer/Timer.h"
#include "game/goals/gallery/Gallery.h"
#include "game/service/npc/NpcManager.h"
#include "game/service/strategies/StrategyBase.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/module/Sounds.h"
#include "game/shell/player/Player.h"
#include "game/shell/scene/WorldScene.h"
#include "game/shell/track/GameTrack.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/world/ModelSlot.h"
#include "game/world/Room.h"
#include "game/world/RoomPanels.h"
#include "game/world/SimWorldConst.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/scene/Template.h"

namespace game {
namespace {

constexpr float BossRest = 38;

}  // namespace

// Both are defined here because the header only declares NpcManager and RoomPanels, and a
// unique_ptr needs the full type to destroy its object.
SimWorld::SimWorld() = default;
SimWorld::~SimWorld() = default;

// The order matters: the data is made before the panels, whose Init may already use it. Rooms come
// only in LoadRooms.
void SimWorld::Init() {
    _roomEventPool = Entry().EventCenter().CreateEventPool(EventPoolMode::AllowMultiHandler);
    // Trash may appear before any cleaner listens.
    _roomEventPool->SetDefaultHandler({this, [] {}});
    _data = std::make_unique<SimWorldData>(*this);
    // Pets at level 0 or above pass this test and negative levels fail. The gallery is asked at
    // each call, so a pet gained later counts too.
    _npcMgr =
        std::make_unique<NpcManager>(_assetBlock, [](int petId) { return Module<Gallery>()->GetPetLevel(petId) >= 0; });
    _seasonRoof = ModelSlot::Create("SeasonRoof", &Node(), *this, ModelSlot::NotFound);
    CreateVipZones();

    // Only the first registered class is used. Without one _panels stays null, which is why the
    // calls to it below are guarded.
    if (const auto names = Registry<RoomPanels>::Names(); !names.empty()) {
        _panels = Registry<RoomPanels>::Create(names.front());
        _panels->Init(*this);
    }
}

// Characters are preloaded before the rooms, and _loaded is set only after both. Until then Update
// does nothing.
Task<> SimWorld::Load() {
    _data->PreLoad();
    WorldScene::AddLoadingProgress(0.7f);
    co_await _npcMgr->Preload();
    WorldScene::AddLoadingProgress(0.05f);

    const auto background = ModelSlot::Create("Bg_Root", &Node(), *this, ModelSlot::NotFound);
    // The world can be played without its background.
    if (_data->Placements().GetInfos(SimWorldConst::ModBackground)) {
        co_await background->Show({SimWorldConst::ModBackground});
    } else {
        Log::Error("[SimWorld] Load: Background Mod not found !");
    }
    co_await LoadRooms();

    // From here on Update runs, and any AddExhibit that was waiting goes on. The listeners are
    // added after this, since their handlers work on the rooms that LoadRooms has made.
    _loaded = true;
    UpdateNpcSpwaners();
    AddModuleEventListener(&SimWorld::OnTechStatusUpdateEvent);
    if (_panels) {
        // Added only when there are panels, so the handler can use _panels without a test.
        Module<Player>()->AddItemChangeListener(ItemType::Cash,
                                                {this, [this](std::int64_t) { _panels->OnCashChange(); }});
    }
    GenerateFakeCustomers();
    WorldScene::AddLoadingProgress(0.05f);
}

// Every load is started before the first is waited for, so the rooms load side by side. Strategies
// are created in a last pass.
Task<> SimWorld::LoadRooms() {
    std::vector<Task<>> loads;
    for (const auto& data : _data->GetRoomDatas()) {
        const auto room = SceneObject::Create(std::to_string(data->id), &Node())->AddComponent<Room>(*this, *data);
        // The room is entered in both maps before its load starts, so that a lookup made during
        // the load finds it.
        _rooms[data->id] = room;
        _sectorRooms[data->sectorType].push_back(room);
        loads.push_back(room->Load());
    }
    // A room that fails to show is logged, and must not keep the others from working.
    for (const Task<>& load : loads) {
        // Waiting for the end, instead of awaiting the task itself, keeps an exception inside
        // until Result is called under the guard.
        co_await WaitUntil([&load] { return load.IsDone(); });
        Guard([&load] { load.Result(); });
    }
    // By now every room has its entry and its load has ended, well or badly. Before this
    // Strategy() may be null, so callers test it.
    for (const auto& [id, room] : _rooms) room->InitStrategy(StrategyBase::Create(room->Data().sectorType));
}

Task<Asset<Template>> SimWorld::LoadModel(const std::string& address) {
    // The task is stored, not the model, so a second request made during loading shares the first
    // load. Its outcome is kept as well: later calls do not try that address again.
    const auto [entry, isNew] = _models.try_emplace(address);
    if (isNew) entry->second = _assetBlock.LoadAssetAsync<Template>(address);
    return entry->second;
}

void SimWorld::Update() {
    if (!_loaded) return;
    const float delta = Clock::DeltaTime();
    for (auto& [sector, spawner] : _npcSpawners) SpawnTick(sector, spawner, delta);
    AppointTick(delta);

    // However long the player takes over a guide, the cash that it asks for must still be there.
    if (!GameGuide::Guide()) _salaryTimer -= delta;
    if (_salaryTimer <= 0) {
        // Set to the full interval, not increased by it. If the timer stands at -0.2, the next
        // charge is still 60 away and not 59.8, and one very long frame charges only once.
        _salaryTimer = SalaryInterval;
        ChargeSalary();
    }
}

void SimWorld::ChargeSalary() {
    // Employees without a room are paid too. Each part is converted to a whole number before the
    // sum, so fractions of the two are not added together.
    const auto salary = ToInt<std::int64_t>(_data->GetTotalStat(StatsType::Salary)) +
                        ToInt<std::int64_t>(Module<EmployeeManager>()->GetAllUnassignEmployeeSalary());
    const auto player = Module<Player>();
    player->ConsumeItem(ItemType::Cash, salary, true);
    PlayUISound("cash_decrease");
    player->DeductMoney(salary);
}

// Renews itself: the countdown calls this method again at the refresh time. OnLoad starts the
// first round.
void SimWorld::UpdateRefillLimit() {
    if (TimeUtil::GetTimeStamp() >= _data->GetRefillRefreshTime()) _data->ResetRefillLimit();
    // The refresh time is read again here, because the reset above may have moved it.
    const auto left = static_cast<double>(_data->GetRefillRefreshTime() - TimeUtil::GetTimeStamp());
    // OnLoad can call this while a countdown is running; without closing the old one, two would go
    // on side by side.
    _refillCountdown.Close();
    _refillCountdown = Entry().Timer().OpenCountdownOneSecond(left, {this, &SimWorld::UpdateRefillLimit}, true);
}

// A sector without rooms gives an empty span, so callers can loop without a test. The span looks
// into _sectorRooms and must not be kept while rooms are being added.
std::span<const Ref<Room>> SimWorld::GetSectorRooms(SectorType sector) const {
    const auto found = _sectorRooms.find(sector);
    return found == _sectorRooms.end() ? std::span<const Ref<Room>>() : found->second;
}

RoomCameraInfo SimWorld::GetRoomCameraInfo(int roomId) const {
    auto room = _data->GetRoomData(roomId);
    // A cube at level 0 borrows its department's view. If the room or that department is unknown,
    // the default is returned.
    if (room && room->roomType == RoomType::Cube && room->GetLevel() == 0) room = _data->GetParentRoomData(roomId);
    return room ? RoomCameraInfo{room->Info().CameraSize, room->Info().CameraPos} : RoomCameraInfo::Default;
}

int SimWorld::GetRuntimeCapacity(SectorType sector) const {
    int total = 0;
    for (const auto& room : GetSectorRooms(sector)) {
        // Rooms have no strategy until LoadRooms ends, and count as 0 until then.
        if (room->Strategy()) total += room->Strategy()->GetRuntimeCapacity();
    }
    return total;
}

bool SimWorld::IsRoomBuild(int roomId) const {
    const auto room = _data->GetRoomData(roomId);
    return room && room->Status() != RoomStatus::UnBuilt;
}

bool SimWorld::RoomBuilding(int roomId) const {
    const auto room = _data->GetRoomData(roomId);
    return room && room->IsUpgrading();
}

bool SimWorld::RoomUpAvailable(int roomId) const {
    const auto room = _data->GetRoomData(roomId);
    return room && room->CanUpgrade();
}

int SimWorld::GetRealSalary(int roomId) const {
    const auto room = _data->GetRoomData(roomId);
    // An unknown room gives -1, which cannot be mistaken for a salary of 0.
    return room ? ToInt(room->GetRoomProperty(RoomPropertyType::Salary)) : -1;
}

int SimWorld::GetCurrentAddonNumber(int roomId, int level) const {
    const auto room = _data->GetRoomData(roomId);
    return room ? room->GetCurAddonNumber(level) : 0;
}

// Buffs are a set and are not counted: enabling one twice and disabling it once leaves it off.
void SimWorld::EnableBuff(BuffType buff, bool enable) {
    if (enable) {
        _buffs.insert(buff);
    } else {
        _buffs.erase(buff);
    }
}

Task<> SimWorld::AddExhibit(int exhibitType) {
    // An unknown type is dropped at once, before the wait for loading.
    if (exhibitType < 0 || exhibitType >= std::ssize(SimWorldConst::ExhibitInfoDict)) co_return;
    // What the player owns is put in place at start-up, which may be before the characters have loaded.
    co_await WaitUntil([this] { return _loaded; });
    const std::string group(SimWorldConst::ExhibitInfoDict[exhibitType]);
    // An empty group name in the table stands for the boss, who is a character and has no model to
    // place.
    if (group.empty()) co_return SpawnBoss();
    // An exhibit is one model, the first of its group.
    const auto* placements = _data->Placements().GetInfos(group);
    if (!placements || placements->empty()) {
        Log::Error("{}{}", ModelSlot::NotFound, group);
        co_return;
    }
    const AssetInfo& placement = placements->front();
    if (const Asset<Template> model = co_await LoadModel(placement.Path)) {
        ModelSlot::Instantiate(*model, placement, &Node());
    }
}

// The boss is passed along by callbacks: a rest at the stand leads to BossGoSit, and that to
// BossGoIdle, which then names itself as the next step.
void SimWorld::SpawnBoss() {
    Npc* boss = _npcMgr->GetNpc(PuppetType::Boss, SimWorldConst::BossId);
    if (!boss) return;
    boss->Spawn(_data->Spikes().GetInfo(SimWorldConst::SpikeBossStand));
    boss->ActionDo("", BossRest, false, {this, &SimWorld::BossGoSit});
}

void SimWorld::BossGoSit(Npc& boss) {
    const SpikeInfo& seat = _data->Spikes().GetInfo(SimWorldConst::SpikeBossSit);
    boss.ActionMoveDo(seat, "sit", BossRest, false, {this, &SimWorld::BossGoIdle});
}

void SimWorld::BossGoIdle(Npc& boss) {
    const SpikeInfo& stand = _data->Spikes().GetInfo(SimWorldConst::SpikeBossStand);
    boss.ActionMoveDo(stand, "", BossRest, false, {this, &SimWorld::BossGoIdle});
}

// Tested here to spare the load. AddThumbUp tests the fever again once the model is there.
void SimWorld::ThumbUp(int roomId, int num) {
    if (const auto room = GetRoom(roomId); room && !Module<Player>()->InFever()) room->AddThumbUp(num).Detach();
}

void SimWorld::ClearThumbUp() {
    for (const auto& [id, room] : _rooms) room->ClearThumbUp();
}

void SimWorld::UpgradeRoom(int roomId) {
    UpdateMarkers({roomId});
    Module<GameTrack>()->LevelUpTrack({.roomId = roomId, .level = _data->GetRoomLevel(roomId)});
    FireModuleEvent(CommentDirtyEventArgs::Create());
}

void SimWorld::SpeedUpRoomUpgrade(int roomId) { UpdateMarkers({roomId}); }

// Expects the data to hold the new level already; OnUpgradeFinish makes sure of that for its own
// calls. The event goes out last, when spawners and markers are up to date, though the room's own
// UpgradeDone may still be running.
void SimWorld::UpgradeRoomDone(int roomId) {
    const auto data = _data->GetRoomData(roomId);
    if (!data) return;
    UpdateNpcSpwaners();
    // Rooms that require this one may have become available, so their markers change as well as
    // those of its cubes.
    UpdateMarkers(_data->GetRoomRequireTargets(roomId));
    for (const auto& cube : data->Cubes()) UpdateMarkers({cube->id});
    PlayUISound("construction_finish");

    // The type is tested too, so that only a cube reports its upgrade to a department.
    if (const auto parent = GetParentRoom(roomId); parent && data->roomType == RoomType::Cube) parent->OnCubeUpgrade();
    if (const auto room = GetRoom(roomId)) room->UpgradeDone().Detach();
    if (data->roomType == RoomType::Vault) _data->AnnounceVaultCapacity();
    FireModuleEvent(BuildingConstructionCompletedEvent::Create(roomId));
}

void SimWorld::OnUpgradeFinish(int roomId) {
    // If the data refuses, nothing is announced. Otherwise the world is updated first and the
    // panels last, so they read the final state.
    if (!_data->UpgradeRoomDataDone(roomId)) return;
    UpgradeRoomDone(roomId);
    if (_panels) _panels->OnUpgradeFinished(roomId);
}

void SimWorld::UpgradeRoomAddon(int roomId, int addonId) {
    const auto data = _data->GetRoomData(roomId);
    // An unknown room or add-on ends the call before anything is updated or tracked.
    const auto addon = data ? data->GetAddonData(addonId) : nullptr;
    if (!addon) return;
    if (const auto room = GetRoom(roomId)) room->UpgradeAddon(addonId);
    // Other add-ons do not touch the rate at which customers come, so the spawners are left alone
    // for them.
    if (SimWorldConst::RoomAddonProperty(addon->info.AddonType) == RoomPropertyType::SpawnEnhance) UpdateNpcSpwaners();

    Module<GameTrack>()->LevelUpTrack({roomId, addonId, LevelUpTrackInfo::AddonUp, addon->level});
    FireModuleEvent(UpgradeAddonEvent::Create(roomId, addonId));
}

void SimWorld::RoomAssignEmployee(int roomId, int oldRoomId) {
    // The old room comes first, then the new one. An id without a room is skipped, so
    // UnAssginEmployee can pass 0 as the old room.
    for (const int id : {oldRoomId, roomId}) {
        if (const auto room = GetRoom(id)) room->UpdateEmployee();
    }
    UpdateNpcSpwaners();
}

Task<> SimWorld::UnAssginEmployee(int roomId) {
    // Serial 0 means no employee, so assigning it empties the room. If the data refuses, neither
    // the room nor the panels are touched.
    if (!_data->AssignEmployee(roomId, 0, 0)) co_return;
    RoomAssignEmployee(roomId, 0);
    if (_panels) co_await _panels->OnEmployeeRemoved();
}

void SimWorld::EmployeeAddAddon(int roomId, std::uint32_t serial, const EmployeeAddonModelInfo& addon) {
    const auto data = _data->GetRoomData(roomId);
    // Serial 0 needs its own test: an empty room also holds 0, and would otherwise match.
    if (!data || serial == 0 || data->ModelInfo().employee != serial) return;
    // The add-on must be in the data before salary, spawners and speed are worked out, since all
    // of them may depend on it.
    data->AddEmployeeAddon(addon);
    data->UpdateProperty(RoomPropertyType::Salary);
    UpdateNpcSpwaners();
    if (const auto room = GetRoom(roomId)) room->UpdateSpeed();
}

void SimWorld::SetCleanTarget(int cubeId, int targetIndex) {
    const auto department = GetParentRoom(cubeId);
    if (!department || !department->Strategy()) return;
    // Room numbers start at 1 and the strategy's index at 0, so cube number 3 becomes index 2. A
    // targetIndex outside the list makes at() throw.
    department->Strategy()->SetCleanTarget(RoomNumber(cubeId) - 1, SimWorldConst::CleanTargetList.at(targetIndex));
}

void SimWorld::OnTechStatusUpdateEvent(const TechStatusUpdateEvent& event) {
    UpdateNpcSpwaners();
    // Only rooms that require one of the changed techs are refreshed, while the spawners are
    // updated once for the whole event.
    for (const int techId : event.Techs) UpdateMarkers(_data->GetTechRequireTargets(techId));
}

void SimWorld::UpdateMarkers(const std::vector<int>& roomIds) {
    for (const int id : roomIds) {
        // Ids without a scene object are skipped, so the lists from the data can be passed in as
        // they are.
        if (const auto room = GetRoom(id)) room->UpdateMarkers();
    }
}

void SimWorld::OnGainStar() {
    // A star may matter to any room's requirements, so all markers are refreshed instead of a
    // chosen few.
    for (const auto& [id, room] : _rooms) room->UpdateMarkers();
}

void SimWorld::UpdateRoomSpeed() {
    for (const auto& [id, room] : _rooms) room->UpdateSpeed();
}

void SimWorld::FireUpdateUpgradingToolsEvent() {
    FireModuleEvent(UpdateUpgradingToolsEvent::Create(GetUpgradeTools(), GetIdleUpgradeTools()));
}

void SimWorld::NotifyUpgradeCoinLimitEvent(int limit) { FireModuleEvent(UpgradeCoinLimitEvent::Create(limit)); }

Task<> SimWorld::LoadRoom(int roomId) {
    const auto room = GetRoom(roomId);
    return room ? room->Load() : Task<>();
}

Task<> SimWorld::ResetSeasonRoom(int roomId) {
    // The data is reset first, because the room and then the panels take their new state from it.
    _data->ResetRoom(roomId);
    if (const auto room = GetRoom(roomId)) room->Reset();
    if (_panels) co_await _panels->OnSeasonRoomReset();
}

Task<> SimWorld::UpdateSeasonRoof(bool enable) { return _seasonRoof->ShowIf(enable, SimWorldConst::ModSeasonRoof); }

void SimWorld::PrepareSkill(SkillData skill) {
    // Replaces a skill prepared earlier. Every room's target marker depends on the prepared skill,
    // so all are refreshed, here and in CancelSkill.
    _data->SetPrepareSkill(std::move(skill));
    UpdatePrepareSkillStatus();
}

void SimWorld::CancelSkill() {
    _data->SetPrepareSkill(std::nullopt);
    UpdatePrepareSkillStatus();
}

void SimWorld::UseSkill(int roomId) {
    const auto room = GetRoom(roomId);
    const auto skill = _data->PrepareSkill();
    // A room where this type is still running is refused, so a cast neither stacks nor extends it.
    // IsSkillValid hides the target for the same case.
    if (!room || !skill || room->Data().GetSkillModelInfo(skill->skillType)) return;

    const int count = ToInt(skill->value);
    // The first three kinds act at once and leave no record in the room, so they can be cast there
    // again. The rest are stored and run until their uses or time end. For the instant kinds the
    // value is a number: 3 finishes up to 3 trainings.
    switch (skill->skillType) {
        case SkillType::FinishTraining: room->FinishTraining(count); break;
        case SkillType::FinishCleanBacker: room->FinishCleanBacker(count); break;
        case SkillType::AddCustomer: GenerateRoomCustomer(room, count).Detach(); break;
        default: room->AddSkillData(*skill);
    }
    // The room may just have stopped being a target, while the skill itself stays prepared for
    // others.
    UpdatePrepareSkillStatus();
}

void SimWorld::UpdatePrepareSkillStatus() {
    for (const auto& [id, room] : _rooms) room->UpdatePrepareSkillStatus();
}

// The world keeps ownership; callers get only a reference.
Ref<RoomPanels> SimWorld::Panels() const { return _panels.get(); }
Task<> SimWorld::OpenRoomUI(int roomId) { return _panels ? _panels->OpenRoomUI(roomId) : Task<>(); }
Task<> SimWorld::ShowVaultStatsView() { return _panels ? _panels->ShowVaultStatsView() : Task<>(); }

Vector3 SimWorld::GetViewMilestonePos(int milestone) const {
    return _panels ? _panels->GetViewMilestonePos(milestone) : Vector3(0);
}

Vector3 SimWorld::GetViewStarPos(int milestone) const {
    return _panels ? _panels->GetViewStarPos(milestone) : Vector3(0);
}

void SimWorld::AddServiceCompleteCallback(int roomId, Action callback) {
    // For an unknown room the callback is dropped and never runs.
    if (const auto room = GetRoom(roomId)) room->SetOnServeAction(std::move(callback));
}

void SimWorld::OnServed(SectorType sector) {
    // Counted before the listener runs, so that ServedCount already includes this service when it
    // asks.
    ++_servedCount;
    _onMissionService(sector);
}

void SimWorld::AddTrash(int roomId, SectorType sector, const SpikeInfo& spikeTrash, int trashCount) {
    // Sent on the world's own pool, so it reaches those who subscribed through
    // AddRoomEventListener.
    _roomEventPool->Fire(this, TrashAddEventArg::Create(roomId, sector, spikeTrash, trashCount));
}

// The way back from AddTrash: a cleaner reports here, and the room lowers its count and updates
// its marker.
void SimWorld::CleanTrash(int roomId, int trashCount) {
    if (const auto room = GetRoom(roomId)) room->OnCleanTrash(trashCount);
}

}  // namespace game
