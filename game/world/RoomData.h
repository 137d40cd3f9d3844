// The rules of one room: its table row and saved record joined with every bonus that reaches it.
//
// Whoever serves customers reads the properties computed here, never the table. Start, finish and speed up upgrades
// through SimWorldData, which keeps the builders.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "game/world/RoomDataTable.h"
#include "game/world/RoomModel.h"
#include "platform/core/Object.h"

namespace game {

class SimWorldData;
struct EmployeeAddonModelInfo;
struct SkillData;

// The sum of the bonuses of each kind.
class AddonValues {
public:
    float operator[](AddonType type) const;
    // A first change may be negative; after that a sum stops at 0.
    void Change(AddonType type, float difference);
    void Remove(AddonType type, float value);
    void Clear() { _values.clear(); }
    std::string Dump() const;

private:
    std::map<AddonType, float> _values;
};

// One add-on of a room's current level. It stays readable, but no longer changes, once the room has left that level.
struct RoomAddonData {
    bool IsMaxLevel() const { return level >= maxLevel; }
    float GetValue() const { return level > 0 ? info.Value[level - 1] : 0; }
    // These two are -1 at the top level.
    float GetNextValue() const { return IsMaxLevel() ? -1 : info.Value[level]; }
    int GetUpgradeCost() const { return IsMaxLevel() ? -1 : info.UpgradeCost[level]; }
    float GetLevelAmount() const { return static_cast<float>(level) / static_cast<float>(maxLevel); }

    const RoomAddonInfo& info;
    int id = 0;
    // The place in the level's group and in the saved AddonLevels.
    int index = 0;
    int level = 0;
    int maxLevel = 0;
};

enum class SpeedUpResult { Refused, Shortened, Finished };

class RoomData : public Object {
public:
    // The shares of a level's add-ons at which a milestone is paid and a star earned.
    static constexpr std::array Milestones{0.3f, 0.6f, 1.0f};

    // The properties are valid only after UpdateAllProperty.
    RoomData(SimWorldData& world, const RoomInfo& info, std::shared_ptr<RoomModelInfo> model);

    const int id;
    const SectorType sectorType;
    const RoomType roomType;

    SimWorldData& World() const { return _world; }
    const RoomInfo& Info() const { return _info; }
    const RoomModelInfo& ModelInfo() const { return *_model; }
    RoomStatus Status() const;
    bool IsUpgrading() const { return _model->UpgradeEndTime != 0; }
    // 0 until it is built.
    int GetLevel() const { return _model->Level; }
    bool IsMaxLevel() const { return GetLevel() >= _info.MaxLevel; }
    // False only for a seasonal room outside its season.
    bool IsInSeason() const;
    bool NeedStaff() const { return GetLevel() > 0 && _model->employee == 0; }
    // The placement groups that show the current level.
    std::vector<std::string> GetMods() const;
    // A department's cubes, built or not, in number order; none for other rooms.
    std::vector<Ref<RoomData>> Cubes() const;

    // Properties

    // A department's efficiency, capacity and salary are the sums over its cubes.
    float GetRoomProperty(RoomPropertyType property) const;
    float GetNextCapacity() const;
    float GetStat(StatsType stat) const;
    int GetStar() const;
    void UpdateProperty(RoomPropertyType property);
    void UpdateProperty(AddonType type);
    void UpdateAllProperty();

    // Each of these rolls the room's odds anew.
    float GetServeTime() const;
    float GetRevenue() const;
    float GetTips() const;
    float GetTrashCount() const;
    // Where a served customer goes next; Null for home.
    SectorType NextSector() const;

    // Building and upgrading

    bool CanBuild() const;
    bool CanUpgrade() const;
    // As those two, but the technology need only be open to research. They decide the markers over the room.
    bool BuildRequireFit() const;
    bool UpgradeRequireFit() const;
    // Not built, and short of stars though not of rooms.
    bool StarRequireFit() const;
    // What is still missing for the next level.
    std::optional<RoomRequire> GetRoomRequire() const;
    std::optional<RoomRequire> GetTechRequire() const;
    int GetStarRequire() const;
    ItemType GetUpgradeCostType() const;
    int GetRawUpgradeCost() const;
    // What the next level really costs: discounts apply to cash only.
    int GetUpgradePrice() const;
    // Seconds; 0 when no upgrade runs, and negative when its end has passed.
    int GetLeftUpgradeTime() const;

    bool UpgradeData();
    // Completes the running upgrade, for gems if it has time left.
    bool UpgradeDataDone();
    SpeedUpResult SpeedupUpgrade();
    // Back to a room that was never built.
    void Reset();

    // Add-ons

    std::shared_ptr<const RoomAddonData> GetAddonData(int addonId) const { return FindAddon(addonId); }
    std::vector<std::shared_ptr<const RoomAddonData>> GetAddonDatas() const { return {_addons.begin(), _addons.end()}; }
    bool IsAddonMaxLevel(int addonId) const;
    bool IsCapacityAddon(int addonId) const { return AddonFeeds(addonId, RoomPropertyType::Capacity); }
    bool IsSpeedAddon(int addonId) const { return AddonFeeds(addonId, RoomPropertyType::MoveSpeed); }
    // What this room alone has of a kind, from its add-ons and its employee.
    float GetAddonValue(AddonType type) const { return _addonValues[type]; }
    // The bought share of the current level's add-ons, 0 to 1.
    float GetTotalAddonAmount() const;
    // Add-on steps bought at a level; 0 asks for the current level and -1 for all.
    int GetCurAddonNumber(int level) const;
    int GetAddonUpgradeCost(int addonId) const;
    std::span<const ItemType> GetBonusTypes() const;
    std::span<const int> GetBonusNumbers() const;
    int GetAddonGroupExtraGem() const { return _group ? _group->ExtraGem : 0; }

    bool UpgradeAddonData(int addonId);

    // The employee

    // 0 leaves the room without one.
    void AssignEmployee(std::uint32_t serial);
    // Puts an add-on of the room's employee into force, here or in the whole world.
    void AddEmployeeAddon(const EmployeeAddonModelInfo& addon);

    // Skills. A room has at most one of each type, and a department's act on its cubes.

    const std::vector<RoomSkillModelInfo>& GetSkillModelInfos() const { return _model->skills; }
    // Good until the room's skills change.
    const RoomSkillModelInfo* GetSkillModelInfo(SkillType type) const;
    bool AddSkill(const SkillData& skill);
    // Counts one use of a skill that lasts for so many, and ends it at the last. False when there is no such skill.
    bool UseSkillOnce(SkillType type);
    void OnSkillEnd(SkillType type);

    void DumpDebugInfo() const;

private:
    float Property(RoomPropertyType property) const { return _properties[static_cast<int>(property)]; }
    float Calculate(RoomPropertyType property) const;
    float CalCapacity(int level) const;
    float CalSalary() const;
    float SumAddons(std::span<const AddonType> types) const;
    float Ratio(RoomPropertyType property) const;
    float Amount(RoomPropertyType property) const;
    float SkillValue(SkillType type) const;
    void OnSkillsChanged();

    bool MeetsBuildConditions() const;
    bool MeetsUpgradeConditions() const;
    bool IsTechResearchable() const;
    // The next level, with no upgrade running and none of its add-ons bought.
    void AdvanceLevel();
    void CompleteLevel();

    const RoomAddonGroupInfo* GroupOfLevel(int level) const;
    std::shared_ptr<RoomAddonData> FindAddon(int addonId) const;
    bool AddonFeeds(int addonId, RoomPropertyType property) const;
    float AddonPrice(const RoomAddonData& addon) const;
    void BuildAddons();
    void OnMileStone(int index);

    std::vector<EmployeeAddonModelInfo> EmployeeAddons() const;
    void ReleaseEmployee();

    SimWorldData& _world;
    const RoomInfo& _info;
    std::shared_ptr<RoomModelInfo> _model;
    const RoomAddonGroupInfo* _group = nullptr;
    std::vector<std::shared_ptr<RoomAddonData>> _addons;
    AddonValues _addonValues;
    std::array<float, RoomPropertyCount> _properties{};
};

}  // namespace game
