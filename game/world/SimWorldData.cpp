/*
 * Joins the rows of the room table to their saved records and answers what concerns several rooms:
 * sums, requirements, bonuses and builders. _rooms owns the room data, while _roomList, in table
 * order, and _upgradingRooms, by end time, refer to the same objects. The constructor fills these
 * lists, and PreLoad must follow before properties or stars are read; after that, a changed bonus
 * reaches the rooms through OnAddonChanged. An upgrade is put to the RoomData first, and the
 * builder list changes only if it accepts. Changes to the world record are saved at once.
 */
#include "game/world/SimWorldData.h"

#include <algorithm>

#include "framework/save/DataModelManager.h"
#include "framework/tables/DataTableManager.h"
#include "game/goals/seasons/SeasonManager.h"
#include "game/shell/player/Player.h"
#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"
#include "platform/core/Log.h"

namespace game {
namespace {

constexpr float NoBuildProgress = -1;
// Customers per minute below this count as none, which keeps GetSpawnInterval from dividing by
// zero or returning a negative time.
constexpr float LeastSpawnRate = 0.00001f;

template <class T>
const T& WorldTable() {
    return Table<T>(T::TableName);
}

// Keeps one entry per text and the same order, because FindRequire uses the room's level as the
// index.
std::vector<RoomRequire> ParseRequires(const std::vector<std::string>& texts) {
    std::vector<RoomRequire> parsed;
    for (const std::string& text : texts) parsed.push_back(RoomRequire::Parse(text));
    return parsed;
}

// The limit is strict: an upgrade of exactly one second takes no builder.
bool NeedsBuilder(const RoomData& room) { return room.GetRoomProperty(RoomPropertyType::UpgradeTime) > 1; }

}  // namespace

SimWorldData::SimWorldData(SimWorld& world)
    : _world(world),
      _info(WorldTable<SimWorldDataTable>().GetInfo()),
      _addonTable(WorldTable<RoomAddonDataTable>()),
      _addonGroupTable(WorldTable<RoomAddonGroupDataTable>()),
      _spikes(WorldTable<SpikeDataTable>()),
      _placements(WorldTable<SimWorldAssets>()),
      _roomModel(Entry().DataModel().GetData<RoomModel>()),
      _worldModel(Entry().DataModel().GetData<SimWorldModel>()) {
    const auto& rooms = WorldTable<RoomDataTable>().RoomInfos;
    // RoomData receives this object while the lists are still filling, so during its construction
    // only rooms earlier in the table can be found.
    for (const auto& [id, info] : rooms) AddRoom(info);
    // Kept in the record, for tables that may know it again.
    for (const auto& saved : _roomModel->RoomModelInfos) {
        if (!rooms.contains(saved->ID)) Log::Warning("The saved room {} is in no table and is left out", saved->ID);
    }
    // AddRoom appends in table order, but the readers of the list expect the earliest end at the
    // front.
    SortUpgradingRooms();
}

void SimWorldData::AddRoom(const RoomInfo& info) {
    // A room without a record starts at its default level. The model and the room are given the
    // same record.
    auto model = _roomModel->GetInfo(info.ID);
    if (!model) {
        model = std::make_shared<RoomModelInfo>(info.ID, SimWorldConst::RoomDefaultLevel(info.ID));
        _roomModel->AddInfo(model);
    }
    auto data = std::make_unique<RoomData>(*this, info, model);
    // The references are taken before the pointer is moved into _rooms. They stay good because the
    // move hands over ownership and leaves the object where it is. Ids must be unique, since
    // replacing an entry would destroy a room that the lists still refer to.
    _roomList.emplace_back(data.get());
    if (data->IsUpgrading()) _upgradingRooms.emplace_back(data.get());
    _rooms[info.ID] = {std::move(data), ParseRequires(info.RoomRequire), ParseRequires(info.TechRequire)};
}

void SimWorldData::PreLoad() {
    // Properties come first, as the vault's capacity below is one of them. The flag then lets
    // later bonus changes recompute at once, and the stars are set without a refresh, so the world
    // and the seasons do not react yet.
    for (const auto& room : _roomList) room->UpdateAllProperty();
    _computed = true;
    CalculateStar(std::nullopt, false);
    AnnounceVaultCapacity();
}

void SimWorldData::SaveRoomModel() const { Entry().DataModel().SaveData(_roomModel); }
void SimWorldData::SaveWorldModel() const { Entry().DataModel().SaveData(_worldModel); }

Ref<RoomData> SimWorldData::GetRoomData(int roomId) const {
    const RoomEntry* entry = _rooms.Find(roomId);
    return entry ? entry->data.get() : nullptr;
}

Ref<RoomData> SimWorldData::GetRoomData(SectorType sector) const {
    const auto found = std::ranges::find(_roomList, sector, &RoomData::sectorType);
    return found == _roomList.end() ? nullptr : *found;
}

int SimWorldData::GetRoomName(int roomId) const {
    const auto room = GetRoomData(roomId);
    return room ? room->Info().Name : -1;
}

int SimWorldData::GetRoomLevel(int roomId) const {
    const auto room = GetRoomData(roomId);
    return room ? room->GetLevel() : -1;
}

SectorType SimWorldData::GetRoomSector(int roomId) const {
    const auto room = GetRoomData(roomId);
    return room ? room->sectorType : SectorType::Null;
}

bool SimWorldData::HasSectorOfBuilding(SectorType sector) const {
    // A room at level 0 has data but is not built, so its presence in the list is not enough.
    return std::ranges::any_of(_roomList,
                               [=](const auto& room) { return room->sectorType == sector && room->GetLevel() > 0; });
}

bool SimWorldData::IsSectorAvailable(SectorType sector) const {
    using enum SectorType;
    if (!HasSectorOfBuilding(sector)) return false;
    if (sector == BackerBooking) return HasSectorOfBuilding(BackerCenter) && HasSectorOfBuilding(BackerCube);
    if (sector == TrainingBooking) return HasSectorOfBuilding(TrainingCenter) && HasSectorOfBuilding(TrainingCube);
    return true;
}

std::vector<SectorType> SimWorldData::GetAvailableSectors() const {
    std::vector<SectorType> sectors;
    // The result keeps the order of OfficeSectorList, and sectors outside that list are not
    // reported.
    for (const SectorType sector : SimWorldConst::OfficeSectorList) {
        if (IsSectorAvailable(sector)) sectors.push_back(sector);
    }
    return sectors;
}

float SimWorldData::GetTotalStat(StatsType stat) const {
    float total = 0;
    for (const auto& room : _roomList) total += room->GetStat(stat);
    return total;
}

float SimWorldData::GetTotalStat(SectorType sector, StatsType stat) const {
    // This one figure is asked of the world instead of being summed from the rooms.
    if (stat == StatsType::RuntimeCapacity) return static_cast<float>(_world.GetRuntimeCapacity(sector));
    float total = 0;
    for (const auto& room : _roomList) {
        if (room->sectorType == sector) total += room->GetStat(stat);
    }
    return total;
}

SectorType SimWorldData::GetProfitableSector() const {
    // On a tie the sector that stands first in the list wins, so with no income anywhere it is the
    // first office. The list must not be empty, as the result is dereferenced.
    return *std::ranges::max_element(SimWorldConst::OfficeSectorList, {},
                                     [this](SectorType sector) { return GetTotalStat(sector, StatsType::Income); });
}

float SimWorldData::GetSpawnInterval(SectorType sector) const {
    float perMinute = 0;
    for (const auto& room : _roomList) {
        if (room->sectorType == sector && (room->GetLevel() > 0 || room->BuildRequireFit())) {
            perMinute += room->GetRoomProperty(RoomPropertyType::SpawnEnhance);
        }
    }
    // Rates add up and the interval is their inverse: rooms with 2 and 3 customers a minute make
    // 5, so one comes every 12 seconds.
    return perMinute < LeastSpawnRate ? 0 : 60 / perMinute;
}

// Sums afresh on each call, so nothing can drift. The player gets the total before the world is
// told, so that whatever reacts can already read the new number.
void SimWorldData::CalculateStar(std::optional<RewardAnimationData> animation, bool refresh) {
    int stars = 0;
    for (const auto& room : _roomList) stars += room->GetStar();
    Module<Player>()->SetStar(stars, animation);
    if (!refresh) return;
    _world.OnGainStar();
    Module<SeasonManager>()->TryStartSeason(stars);
}

// `list` picks the room or the technology requirements. A level outside the list has none: with
// three entries, levels 0 to 2 can have one and level 3 gives nullopt. An unknown room gives
// nullopt too, which the callers take as nothing left to meet, so IsRoomRequireReady is true for
// it.
std::optional<RoomRequire> SimWorldData::FindRequire(Requires list, int roomId, int roomLevel) const {
    const RoomEntry* entry = _rooms.Find(roomId);
    if (!entry || roomLevel < 0 || roomLevel >= std::ssize(entry->*list)) return std::nullopt;
    return (entry->*list)[roomLevel];
}

std::optional<RoomRequire> SimWorldData::GetRoomRequire(int roomId, int roomLevel) const {
    const auto require = FindRequire(&RoomEntry::roomRequires, roomId, roomLevel);
    // A required room that does not exist has level -1, so a requirement of level 0 or more on it
    // stays unmet.
    return require && !CheckRoomLevel(require->requireId, require->level) ? require : std::nullopt;
}

std::optional<RoomRequire> SimWorldData::GetTechRequire(int roomId, int roomLevel) const {
    const auto require = FindRequire(&RoomEntry::techRequires, roomId, roomLevel);
    const bool isMet = !require || Module<TechnologyTree>()->IsTechnologyActive(require->requireId, require->level);
    return isMet ? std::nullopt : require;
}

bool SimWorldData::IsTechCanUp(int roomId, int roomLevel) const {
    const auto require = FindRequire(&RoomEntry::techRequires, roomId, roomLevel);
    // Only the technology's id is passed on, so the level that the requirement asks for plays no
    // part. Without a requirement the answer is true.
    return !require || Module<TechnologyTree>()->CanUp(require->requireId);
}

bool SimWorldData::IsRoomStarReady(int roomId) const {
    const auto room = GetRoomData(roomId);
    return room && Module<Player>()->Star() >= room->Info().UnlockStar;
}

std::vector<int> SimWorldData::FindRequireTargets(Requires list, int requireId) const {
    std::vector<int> targets;
    for (const auto& [id, entry] : _rooms) {
        // The count serves as a yes or no, so a room that names the id at several levels is listed
        // once.
        if (std::ranges::count(entry.*list, requireId, &RoomRequire::requireId)) targets.push_back(id);
    }
    return targets;
}

std::vector<int> SimWorldData::GetRoomRequireTargets(int roomId) const {
    return FindRequireTargets(&RoomEntry::roomRequires, roomId);
}

std::vector<int> SimWorldData::GetTechRequireTargets(int techId) const {
    return FindRequireTargets(&RoomEntry::techRequires, techId);
}

void SimWorldData::UpdateAddons(std::span<const UpdateAddonArg> changes) {
    // Only the difference is passed on: a bonus going from 10 to 15 hands over 5. The old value
    // must therefore be the one last applied, or the total drifts.
    for (const auto& change : changes) AddGlobalAddon(change.addonType, change.newValue - change.oldValue);
}

void SimWorldData::UpdateBuffAddons(std::span<const UpdateAddonArg> changes) {
    for (const auto& change : changes) {
        _buffAddons.Change(change.addonType, change.newValue - change.oldValue);
        OnAddonChanged(change.addonType);
    }
}

void SimWorldData::AddGlobalAddon(AddonType type, float value) {
    _globalAddons.Change(type, value);
    OnAddonChanged(type);
}

void SimWorldData::RemoveGlobalAddon(AddonType type, float value) {
    _globalAddons.Remove(type, value);
    OnAddonChanged(type);
}

// Brings the rooms up to date with one changed bonus. Before PreLoad there is nothing to do, since
// it computes all properties anyway, and a type that maps to no room property ends here too. The
// vault types must therefore have a property in RoomAddonProperty to reach the announcement.
void SimWorldData::OnAddonChanged(AddonType type) {
    const auto property = SimWorldConst::RoomAddonProperty(type);
    if (!_computed || !property) return;
    // The bonus is world-wide, so all rooms are recomputed, and before the calls below, as the
    // vault's new capacity is read from its room.
    for (const auto& room : _roomList) room->UpdateProperty(*property);
    if (property == RoomPropertyType::SpawnEnhance) _world.UpdateNpcSpwaners();
    if (property == RoomPropertyType::MoveSpeed) _world.UpdateRoomSpeed();
    if (type == AddonType::VaultCapacityAddRatio || type == AddonType::VaultCapacityAdd) AnnounceVaultCapacity();
}

void SimWorldData::AnnounceVaultCapacity() const {
    // Needs a room of the Vault sector in the table, built or not, as the result is not tested for
    // null.
    const float capacity = GetRoomData(SectorType::Vault)->GetRoomProperty(RoomPropertyType::Capacity);
    _world.NotifyUpgradeCoinLimitEvent(ToInt(capacity));
}

void SimWorldData::AddUpgradeTools() {
    ++_worldModel->upgradingTools;
    SaveWorldModel();
    _world.FireUpdateUpgradingToolsEvent();
    Module<Player>()->BuildProgress(NoBuildProgress);
}

int SimWorldData::GetUpgradingRoomFull() const {
    // With two builders and two rooms upgrading none is idle, so the room that ends first is
    // named; a third builder makes it 0.
    return !_upgradingRooms.empty() && GetIdleUpgradeTools() <= 0 ? _upgradingRooms.front()->id : 0;
}

bool SimWorldData::IsUpgradingToolFull(int roomId) const {
    const auto room = GetRoomData(roomId);
    // An unknown room counts as one that needs a builder, so for such an id the answer is simply
    // whether none is idle.
    return (!room || NeedsBuilder(*room)) && GetIdleUpgradeTools() <= 0;
}

void SimWorldData::SortUpgradingRooms() {
    // Stable, so rooms that end at the same moment keep their order. Call it whenever a room is
    // added or an end time changes.
    std::ranges::stable_sort(_upgradingRooms, {}, [](const auto& room) { return room->ModelInfo().UpgradeEndTime; });
}

void SimWorldData::FreeBuilder(const RoomData& room) {
    // A room whose upgrade took no builder is not in the list, so the progress is left alone, but
    // the event is fired either way.
    if (std::erase(_upgradingRooms, &room)) Module<Player>()->BuildProgress(NoBuildProgress);
    _world.FireUpdateUpgradingToolsEvent();
}

bool SimWorldData::UpgradeRoomData(int roomId) {
    const auto room = GetRoomData(roomId);
    if (!room || !room->UpgradeData()) return false;
    if (NeedsBuilder(*room) && GetIdleUpgradeTools() > 0) {
        _upgradingRooms.push_back(room);
        // The new room need not end last: one ending in 600 seconds goes between those ending in
        // 300 and 900.
        SortUpgradingRooms();
    }
    _world.FireUpdateUpgradingToolsEvent();
    return true;
}

bool SimWorldData::UpgradeRoomDataDone(int roomId) {
    const auto room = GetRoomData(roomId);
    if (!room || !room->UpgradeDataDone()) return false;
    FreeBuilder(*room);
    return true;
}

SpeedUpResult SimWorldData::SpeedUpRoomDataUpgrade(int roomId) {
    const auto room = GetRoomData(roomId);
    // A missing room counts as refused, so the dereference below is reached only with a real one.
    const SpeedUpResult result = room ? room->SpeedupUpgrade() : SpeedUpResult::Refused;
    if (result == SpeedUpResult::Shortened) SortUpgradingRooms();
    if (result == SpeedUpResult::Finished) FreeBuilder(*room);
    return result;
}

bool SimWorldData::UpgradeRoomAddonData(int roomId, int addonId) {
    const auto room = GetRoomData(roomId);
    return room && room->UpgradeAddonData(addonId);
}

bool SimWorldData::AssignEmployee(int roomId, int oldRoomId, std::uint32_t employee) {
    const auto room = GetRoomData(roomId);
    if (!room) return false;
    // The target was checked first, so an unknown one leaves the old room staffed. Emptying comes
    // before assigning, so if both ids are the same the employee still ends up in the room.
    if (const auto oldRoom = GetRoomData(oldRoomId)) oldRoom->AssignEmployee(0);
    room->AssignEmployee(employee);
    return true;
}

void SimWorldData::ResetRoom(int roomId) {
    const auto room = GetRoomData(roomId);
    if (!room) return;
    // Read before the reset, which may clear the very state that tells whether a builder has to be
    // released.
    const bool wasUpgrading = room->IsUpgrading();
    room->Reset();
    if (wasUpgrading) FreeBuilder(*room);
}

bool SimWorldData::IsRoomValid(SectorType sector) const {
    // The skill's id is not looked at, so a skill that IsSkillFake reports has valid sectors as
    // well.
    return _prepareSkill && std::ranges::count(_prepareSkill->ValidSectors, sector);
}

int SimWorldData::GetCleanTarget(int index) const {
    const auto& targets = _worldModel->CleanRooms;
    // The saved list may be shorter than the number of cubes, and a saved target may lie beyond
    // the target list. Both fall back to 0, so the result can be used as an index.
    const int target = index >= 0 && index < std::ssize(targets) ? targets[index] : 0;
    return target >= 0 && target < std::ssize(SimWorldConst::CleanTargetList) ? target : 0;
}

void SimWorldData::SetCleanTarget(int index, int target) {
    // Growing the list fills the new places with 0, the same target that GetCleanTarget gives for
    // a missing one. An index outside the list throws in at(). The target itself is stored
    // unchecked, as it is checked on reading.
    _worldModel->CleanRooms.resize(SimWorldModel::CleanerCount);
    _worldModel->CleanRooms.at(index) = target;
    SaveWorldModel();
}

void SimWorldData::ResetRefillLimit() {
    _worldModel->FillRefreshEndTime = TimeUtil::GetTomorrowTimeStamp();
    _worldModel->FillLimit = _info.RefillLimit;
    SaveWorldModel();
}

void SimWorldData::SubRefillLimit() {
    // There is no lower bound here, so a refill must be left when this is called.
    --_worldModel->FillLimit;
    SaveWorldModel();
}

void SimWorldData::DumpDebugInfo() const {
    std::string intervals;
    for (const SectorType sector : SimWorldConst::OfficeSectorList) {
        intervals += fmt::format("{}SpwanInterval : {}\n", EnumName(sector), GetSpawnInterval(sector));
    }
    // The empty arguments are padded with dashes to draw the lines between the sections.
    Log::Info(
        "[Global Addon Info] : \n\n***Global Addons: \n{}{:-<49}\n***Buff Addons: \n{}{:-<50}\n"
        "***SimWorldProperties Addons: \n{}{:-<50}",
        _globalAddons.Dump(), "", _buffAddons.Dump(), "", intervals, "");
}

}  // namespace game
