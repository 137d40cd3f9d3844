// What changes a room: its levels, its add-ons and its employee.
#include <algorithm>

#include "game/goals/gallery/Gallery.h"
#include "game/goals/seasons/SeasonManager.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "game/shop/gembank/GemBank.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/world/SimWorld.h"
#include "game/world/SimWorldConst.h"

namespace game {
namespace {

// Each caller reports only after the player's balance has changed, so a refused payment leaves no
// record.
void TrackResource(ResourceTrackType direction, ItemType item, std::string source, int quantity, int roomId) {
    Module<GameTrack>()->ResourceTrack({.trackType = direction,
                                        .resType = item,
                                        .resSrouce = std::move(source),
                                        .quantity = quantity,
                                        .roomId = roomId});
}

}  // namespace

bool RoomData::IsInSeason() const { return roomType != RoomType::Season || Module<SeasonManager>()->IsRoomSeason(id); }

bool RoomData::MeetsBuildConditions() const {
    // A cube's own number is the level asked of its department; other rooms skip this check.
    const bool hasPlace = roomType != RoomType::Cube || _world.CheckRoomLevel(DepartmentId(id), RoomNumber(id));
    return GetLevel() == 0 && hasPlace && IsInSeason() && !GetRoomRequire() && _world.IsRoomStarReady(id);
}

// A level without add-ons passes the add-on test at once, since all_of is true for an empty list.
// BuildAddons relies on this test when it counts the add-ons of earlier levels at their full
// value.
bool RoomData::MeetsUpgradeConditions() const {
    return GetLevel() > 0 && !IsMaxLevel() && IsInSeason() &&
           std::ranges::all_of(_addons, &RoomAddonData::IsMaxLevel) && !GetRoomRequire();
}

bool RoomData::IsTechResearchable() const { return _world.IsTechCanUp(id, GetLevel()); }

bool RoomData::CanBuild() const { return MeetsBuildConditions() && !GetTechRequire(); }
bool RoomData::CanUpgrade() const { return MeetsUpgradeConditions() && !GetTechRequire(); }
bool RoomData::BuildRequireFit() const { return MeetsBuildConditions() && IsTechResearchable(); }
bool RoomData::UpgradeRequireFit() const { return MeetsUpgradeConditions() && IsTechResearchable(); }
bool RoomData::StarRequireFit() const { return GetLevel() == 0 && !GetRoomRequire() && !_world.IsRoomStarReady(id); }

std::optional<RoomRequire> RoomData::GetRoomRequire() const { return _world.GetRoomRequire(id, GetLevel()); }
std::optional<RoomRequire> RoomData::GetTechRequire() const { return _world.GetTechRequire(id, GetLevel()); }
int RoomData::GetStarRequire() const { return _world.IsRoomStarReady(id) ? 0 : _info.UnlockStar; }

// The current level is the index: a room at level 2 reads entry 2, the step to level 3. The top
// level has no next step, so it answers Cash without reading the list.
ItemType RoomData::GetUpgradeCostType() const {
    return IsMaxLevel() ? ItemType::Cash : _info.UpgradeCostType.at(GetLevel());
}

int RoomData::GetRawUpgradeCost() const { return IsMaxLevel() ? 0 : _info.UpgradeCost.at(GetLevel()); }

// The cash price is the stored property with its discounts, so it is only as fresh as the last
// property update.
int RoomData::GetUpgradePrice() const {
    return GetUpgradeCostType() == ItemType::Cash ? ToInt(Property(RoomPropertyType::UpgradeCost))
                                                  : GetRawUpgradeCost();
}

int RoomData::GetLeftUpgradeTime() const {
    if (!IsUpgrading()) return 0;
    // Subtracting as doubles lets an end already passed come out negative: an end of 100 at time
    // 130 gives -30.
    return ToInt(static_cast<double>(_model->UpgradeEndTime) - static_cast<double>(TimeUtil::GetTimeStamp()));
}

// Starts the timer only; the level and its add-ons stay as they are until CompleteLevel. Payment
// is the last step that can refuse, so nothing is charged for an upgrade that does not start.
bool RoomData::UpgradeData() {
    if (IsUpgrading() || !(CanBuild() || CanUpgrade())) return false;
    const ItemType item = GetUpgradeCostType();
    const int price = GetUpgradePrice();
    if (!Module<Player>()->ConsumeItem(item, price, false, id)) return false;
    if (item == ItemType::Gem) TrackResource(ResourceTrackType::Consume, item, "gem_rankup", price, id);

    _model->UpgradeEndTime = TimeUtil::GetTimeStamp() + ToInt(Property(RoomPropertyType::UpgradeTime));
    _world.SaveRoomModel();
    return true;
}

bool RoomData::UpgradeDataDone() {
    if (!IsUpgrading()) return false;
    // With zero or negative time left the gems are skipped and completion is free.
    if (const int left = GetLeftUpgradeTime(); left > 0) {
        const int gems = SimWorldConst::TimeToGem(left);
        if (!Module<Player>()->ConsumeItem(ItemType::Gem, gems, false, 0)) return false;
        TrackResource(ResourceTrackType::Consume, ItemType::Gem, "build", gems, id);
    }
    constexpr float ToastDelay = 0.5f;
    Module<GemBank>()->GainGem(_info.UpgradeExtraGem, Module<Player>()->GetBuildingCompletePos(), ToastDelay);
    CompleteLevel();
    return true;
}

SpeedUpResult RoomData::SpeedupUpgrade() {
    // A video can end long after the upgrade that it was meant for.
    if (!IsUpgrading() || _model->SpeedUp <= 0 || !(CanBuild() || CanUpgrade())) return SpeedUpResult::Refused;

    // The cut comes from the whole upgrade time, not from what is left. If it is 600 seconds, an
    // upgrade with 500 left finishes now, and one with 900 left keeps 300.
    const int cut = SimWorldConst::TimeToSpeedUp(ToInt(Property(RoomPropertyType::UpgradeTime)));
    if (cut >= GetLeftUpgradeTime()) {
        CompleteLevel();
        return SpeedUpResult::Finished;
    }
    _model->UpgradeEndTime -= cut;
    // This uses up the shortening for the running upgrade; AdvanceLevel grants one again for the
    // next.
    _model->SpeedUp = 0;
    _world.SaveRoomModel();
    return SpeedUpResult::Shortened;
}

// Changes the saved record only. Until BuildAddons runs, the add-ons in memory still belong to the
// old level.
void RoomData::AdvanceLevel() {
    ++_model->Level;
    _model->UpgradeEndTime = 0;
    // Were the old list kept, a new group of the same size would start with the old group's
    // levels.
    _model->AddonLevels.clear();
    _model->SpeedUp = 1;
}

// The order matters: BuildAddons reads the new level, the properties read the sums it makes, and
// the save must include the add-on levels it has refilled.
void RoomData::CompleteLevel() {
    Module<Player>()->BuildingComplete();
    AdvanceLevel();
    BuildAddons();
    UpdateAllProperty();
    _world.SaveRoomModel();
}

void RoomData::Reset() {
    // This must come before the record is wiped, because the employee is found through the serial
    // stored there. Otherwise the employee would stay assigned and its worldwide bonuses would
    // stay in force.
    ReleaseEmployee();
    *_model = {.ID = id};
    BuildAddons();
    UpdateAllProperty();
    _world.SaveRoomModel();
}

// Levels count from 1, so level 1 reads entry 0. Level 0 and levels past the end of the list have
// no group.
const RoomAddonGroupInfo* RoomData::GroupOfLevel(int level) const {
    if (level < 1 || level > std::ssize(_info.AddonGroup)) return nullptr;
    return _world.AddonGroupTable().GetInfo(_info.AddonGroup[level - 1]);
}

// Rebuilds the add-ons and their sums from nothing, so running it again never counts a bonus
// twice. It leaves the properties alone; callers follow it with UpdateAllProperty.
void RoomData::BuildAddons() {
    const auto& rows = _world.AddonTable().RoomAddonInfos;
    _addons.clear();
    _addonValues.Clear();

    // A level is left only with all its add-ons at their top, and they stay with the room.
    for (int level = 1; level < GetLevel(); ++level) {
        const RoomAddonGroupInfo* group = GroupOfLevel(level);
        if (!group) continue;
        for (const int addonId : group->Addons) {
            const RoomAddonInfo& row = rows.at(addonId);
            // Each entry is the whole effect of its level, so only the last one counts: values 5,
            // 10 and 15 add 15, not 30.
            _addonValues.Change(row.AddonType, row.Value.back());
        }
    }

    _group = GroupOfLevel(GetLevel());
    auto& levels = _model->AddonLevels;
    // A list of another length, such as the one AdvanceLevel has just emptied, cannot be matched
    // to the group, so every add-on starts at 0.
    if (_group && levels.size() != _group->Addons.size()) levels.assign(_group->Addons.size(), 0);
    for (int index = 0; _group && index < std::ssize(levels); ++index) {
        const RoomAddonInfo& row = rows.at(_group->Addons[index]);
        const int maxLevel = static_cast<int>(row.Value.size());
        // A saved level beyond the table is cut back, so 5 becomes 3 when there are three values.
        // This keeps the lookups by level in range, and the record takes the corrected level too.
        levels[index] = std::clamp(levels[index], 0, maxLevel);
        _addons.push_back(std::make_shared<RoomAddonData>(row, _group->Addons[index], index, levels[index], maxLevel));
        if (levels[index] > 0) _addonValues.Change(row.AddonType, _addons.back()->GetValue());
    }

    for (const auto& addon : EmployeeAddons()) {
        // Only local bonuses belong in this room's sums; the others are handed to the world by
        // AddEmployeeAddon.
        if (addon.Local) _addonValues.Change(addon.AddonType, static_cast<float>(addon.Value));
    }
}

// Searches the current level only, so an add-on of an earlier level gives null even though its
// bonus still counts.
std::shared_ptr<RoomAddonData> RoomData::FindAddon(int addonId) const {
    const auto found = std::ranges::find(_addons, addonId, &RoomAddonData::id);
    return found == _addons.end() ? nullptr : *found;
}

bool RoomData::IsAddonMaxLevel(int addonId) const {
    const auto addon = FindAddon(addonId);
    return addon && addon->IsMaxLevel();
}

bool RoomData::AddonFeeds(int addonId, RoomPropertyType property) const {
    const auto addon = FindAddon(addonId);
    return addon && SimWorldConst::RoomAddonProperty(addon->info.AddonType) == property;
}

// Weighs steps, not add-ons: levels 2 of 5 and 1 of 5 give 3 / 10, or 0.3. A room without add-ons
// gives 0 instead of dividing by zero.
float RoomData::GetTotalAddonAmount() const {
    int bought = 0, all = 0;
    for (const auto& addon : _addons) {
        bought += addon->level;
        all += addon->maxLevel;
    }
    return all == 0 ? 0 : static_cast<float>(bought) / static_cast<float>(all);
}

int RoomData::GetCurAddonNumber(int level) const {
    int count = 0;
    if (level == -1) {
        for (int each = 1; each <= GetLevel(); ++each) count += GetCurAddonNumber(each);
    } else if (level == 0 || level == GetLevel()) {
        for (const auto& addon : _addons) count += addon->level;
    } else if (const auto* group = GroupOfLevel(level); group && level < GetLevel()) {
        const auto& rows = _world.AddonTable().RoomAddonInfos;
        // An earlier level was left with everything bought, so its table sizes are the count: two
        // add-ons of five values give 10. A level not yet reached counts 0.
        for (const int addonId : group->Addons) count += static_cast<int>(rows.at(addonId).Value.size());
    }
    return count;
}

// The reduction is a percentage: a cost of 200 with 25 off gives 150. Above 100 the price turns
// negative, and UpgradeAddonData then refuses the purchase.
float RoomData::AddonPrice(const RoomAddonData& addon) const {
    return static_cast<float>(addon.GetUpgradeCost()) * (1 - Property(RoomPropertyType::AddonUpgradeCostSub) / 100);
}

int RoomData::GetAddonUpgradeCost(int addonId) const {
    const auto addon = FindAddon(addonId);
    return addon ? ToInt(AddonPrice(*addon)) : 0;
}

std::span<const ItemType> RoomData::GetBonusTypes() const {
    return _group ? _group->BonusTypes : std::span<const ItemType>();
}

std::span<const int> RoomData::GetBonusNumbers() const {
    return _group ? _group->BonusNumbers : std::span<const int>();
}

bool RoomData::UpgradeAddonData(int addonId) {
    const auto addon = FindAddon(addonId);
    if (!addon || addon->IsMaxLevel()) return false;
    const float price = AddonPrice(*addon);
    if (price < 0 || !Module<Player>()->ConsumeItem(ItemType::Cash, ToInt(price), false, id)) return false;

    // Both are taken before the step, because the add-on is changed in place below.
    const float shareBefore = GetTotalAddonAmount();
    const float valueBefore = addon->GetValue();
    _model->AddonLevels.at(addon->index) = ++addon->level;
    // Values are whole effects, so only the difference is added: going from 5 to 8 adds 3.
    _addonValues.Change(addon->info.AddonType, addon->GetValue() - valueBefore);
    UpdateProperty(addon->info.AddonType);
    _world.SaveRoomModel();

    const float share = GetTotalAddonAmount();
    for (int index = 0; index < std::ssize(Milestones); ++index) {
        // A milestone is paid only by the step that crosses it, and one step may cross several.
        // For a single add-on of two levels, the first step reaches 0.5 and pays the first
        // milestone; the second reaches 1 and pays the other two.
        if (shareBefore < Milestones[index] && Milestones[index] <= share) OnMileStone(index);
    }
    return true;
}

// The group exists here, since the add-on just upgraded came from it. Its reward lists need an
// entry for each milestone, or at() throws.
void RoomData::OnMileStone(int index) {
    const SimWorld& world = _world.World();
    const ItemType item = _group->BonusTypes.at(index);
    const int amount = _group->BonusNumbers.at(index);
    Module<Player>()->EarnItem(item, amount, RewardAnimationData::Create(world.GetViewMilestonePos(index), false));
    TrackResource(ResourceTrackType::Earn, item, "milestone", amount, id);
    if (roomType != RoomType::Season) {
        _world.CalculateStar(RewardAnimationData::Create(world.GetViewStarPos(index), false), true);
    }
    if (item == ItemType::Gem) Module<GemBank>()->GainGem(_group->ExtraGem, world.GetViewStarPos(index));
    Module<Gallery>()->RefreshUpBadge();
}

std::vector<EmployeeAddonModelInfo> RoomData::EmployeeAddons() const {
    if (_model->employee == 0) return {};
    return Module<EmployeeManager>()->GetEmployeeAddons(_model->employee);
}

// The old employee must be released while the record still holds its serial, and the new serial
// stored before EmployeeAddons is asked, as that reads it from the record.
void RoomData::AssignEmployee(std::uint32_t serial) {
    if (serial == _model->employee) return;
    ReleaseEmployee();
    _model->employee = serial;
    if (serial != 0) Module<EmployeeManager>()->AssignEmployee(serial, id);
    for (const auto& addon : EmployeeAddons()) AddEmployeeAddon(addon);
    // Salary is refreshed separately because the loop above does nothing for an empty room or an
    // employee without add-ons.
    UpdateProperty(RoomPropertyType::Salary);
    _world.SaveRoomModel();
}

void RoomData::AddEmployeeAddon(const EmployeeAddonModelInfo& addon) {
    const auto value = static_cast<float>(addon.Value);
    if (!addon.Local) return _world.AddGlobalAddon(addon.AddonType, value);
    _addonValues.Change(addon.AddonType, value);
    UpdateProperty(addon.AddonType);
}

// Undoes what AddEmployeeAddon did, for the add-ons the employee has at this moment. One gained
// while assigned must therefore have gone through AddEmployeeAddon too. Saving is left to the
// caller.
void RoomData::ReleaseEmployee() {
    if (_model->employee == 0) return;
    Module<EmployeeManager>()->AssignEmployee(_model->employee, 0);
    for (const auto& addon : EmployeeAddons()) {
        const auto value = static_cast<float>(addon.Value);
        if (addon.Local) {
            _addonValues.Remove(addon.AddonType, value);
            UpdateProperty(addon.AddonType);
        } else {
            _world.RemoveGlobalAddon(addon.AddonType, value);
        }
    }
    // Cleared last, since EmployeeAddons returns nothing once the serial is 0.
    _model->employee = 0;
}

}  // namespace game
