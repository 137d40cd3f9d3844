// A room's state, properties and skills. Building and buying are in RoomDataUpgrades.cpp.
#include "game/world/RoomData.h"

#include <algorithm>

#include "framework/localization/LocalizationManager.h"
#include "framework/util/RandomUtil.h"
#include "game/staff/employees/EmployeeManager.h"
#include "game/world/SimWorldConst.h"
#include "game/world/SimWorldData.h"
#include "platform/core/Log.h"

namespace game {
namespace {

using enum RoomPropertyType;

// In percent. A blast without add-ons turns a revenue of 200 into 300.
constexpr float BaseRevenueBlast = 50;
// Odds of revenue and of moving on count as none up to here.
constexpr float NegligibleOdds = 0.01f;

// Percentages are whole numbers: 200 raised by 15 is 230.
float Raise(float base, float percent) { return base * (1 + percent / 100); }
// 200 lowered by 25 is 150. The result has no lower limit here, which is the difference from
// Discount.
float Lower(float base, float percent) { return base * (1 - percent / 100); }
// However many discounts add up, a hundredth remains.
float Discount(float base, float percent) { return base * std::max(1 - percent / 100, 0.01f); }

// The entry of a level in an array that starts at level 1; 0 outside it.
template <class T>
float AtLevel(const std::vector<T>& values, int level) {
    return level >= 1 && level <= std::ssize(values) ? static_cast<float>(values[level - 1]) : 0;
}

// Odds are in percent. Those not above `least` fail before the draw, so a room without such a
// bonus uses up no random number.
bool Roll(float odds, float least = 0) { return odds > least && odds > static_cast<float>(RandomUtil::Range(1, 101)); }

}  // namespace

// A kind that was never given reads as 0, and reading adds no entry.
float AddonValues::operator[](AddonType type) const {
    const auto found = _values.find(type);
    return found == _values.end() ? 0 : found->second;
}

// The first difference of a kind is stored as it comes; later sums are held at 0 or above. After
// 5, a change of -8 leaves 0, not -3.
void AddonValues::Change(AddonType type, float difference) {
    const auto [entry, isNew] = _values.try_emplace(type, difference);
    if (!isNew) entry->second = std::max(entry->second + difference, 0.0f);
}

// Skips a kind that has no entry, since Change would otherwise store the negative value as its
// first.
void AddonValues::Remove(AddonType type, float value) {
    if (_values.contains(type)) Change(type, -value);
}

std::string AddonValues::Dump() const {
    std::string text;
    for (const auto& [type, value] : _values) text += fmt::format("{} : {}\n", AddonTypeName(type), value);
    return text;
}

RoomData::RoomData(SimWorldData& world, const RoomInfo& info, std::shared_ptr<RoomModelInfo> model)
    : id(info.ID),
      sectorType(info.SectorType),
      roomType(info.RoomType),
      _world(world),
      _info(info),
      _model(std::move(model)) {
    // A record may be older than the table.
    _model->Level = std::clamp(_model->Level, 0, info.MaxLevel);
    // A level cut down to the maximum may come with an old end time. It has to go before the check
    // below, which would advance the level once more.
    if (IsMaxLevel()) _model->UpgradeEndTime = 0;

    // What ran out while the game was closed ends without rewards.
    if (IsUpgrading() && GetLeftUpgradeTime() <= 0) AdvanceLevel();
    // An end time of 0 marks a skill without a time limit, which ends by its uses instead. The
    // records are erased directly because OnSkillEnd would recompute and save in the middle of
    // construction.
    std::erase_if(_model->skills, [](const RoomSkillModelInfo& skill) {
        return skill.EndTime != 0 && skill.EndTime <= TimeUtil::GetTimeStamp();
    });

    BuildAddons();
    // Bonuses that are not local count for other rooms too, so their values go into the world's
    // sums.
    for (const auto& addon : EmployeeAddons()) {
        if (!addon.Local) _world.AddGlobalAddon(addon.AddonType, static_cast<float>(addon.Value));
    }
}

// Construction is tested first: a room being built for the first time is at level 0 but counts as
// Upgrading, not UnBuilt.
RoomStatus RoomData::Status() const {
    if (IsUpgrading()) return RoomStatus::Upgrading;
    return GetLevel() == 0 ? RoomStatus::UnBuilt : RoomStatus::Normal;
}

// Indexed by the level itself, unlike the arrays read through AtLevel: entry 0 is the look of the
// unbuilt room. One entry may name several groups, so "a,b" gives two. A level beyond the table
// shows nothing.
std::vector<std::string> RoomData::GetMods() const {
    if (GetLevel() >= std::ssize(_info.Mods)) return {};
    const auto names = SplitWords(_info.Mods[GetLevel()], ",");
    return {names.begin(), names.end()};
}

// Covers the numbers 1 to the department's highest level, not its present one, so cubes that are
// not built yet are included. Rooms of other types get an empty list, which lets callers loop
// without a check.
std::vector<Ref<RoomData>> RoomData::Cubes() const {
    std::vector<Ref<RoomData>> cubes;
    for (int number = 1; roomType == RoomType::Dept && number <= _info.MaxLevel; ++number) {
        if (const auto cube = _world.GetRoomData(CubeId(id, number))) cubes.push_back(cube);
    }
    return cubes;
}

// A department has no figure of its own for the listed properties: two cubes with 3 and 4 give 7.
// Other properties and other rooms read the stored value.
float RoomData::GetRoomProperty(RoomPropertyType property) const {
    if (roomType != RoomType::Dept || !std::ranges::count(SimWorldConst::TotalCalPropertyList, property)) {
        return Property(property);
    }
    float total = 0;
    for (const auto& cube : Cubes()) total += cube->Property(property);
    return total;
}

// The array starts at level 1, so the entry at index GetLevel() is the next level's. With five
// entries, level 4 gives the value for level 5, and level 5 gives 0.
float RoomData::GetNextCapacity() const {
    return GetLevel() < std::ssize(_info.Capacity) ? CalCapacity(GetLevel() + 1) : 0;
}

// Only offices and cubes have figures. An office counts as staffed when it has an employee, a cube
// as soon as it is built. Income is efficiency times revenue, so an efficiency of 4 and a revenue
// of 30 give 120. Salary is reported whether or not the room is staffed.
float RoomData::GetStat(StatsType stat) const {
    const bool isOffice = roomType == RoomType::Office;
    if (!isOffice && roomType != RoomType::Cube) return 0;
    const bool isStaffed = isOffice ? _model->employee != 0 : GetLevel() > 0;
    switch (stat) {
        case StatsType::Employees: return isStaffed ? 1 : 0;
        case StatsType::Efficiency: return isStaffed ? Property(Efficiency) : 0;
        case StatsType::Income: return isOffice && isStaffed ? Property(Efficiency) * Property(Revenue) : 0;
        case StatsType::Salary: return Property(Salary);
        case StatsType::Capacity: return isOffice ? 0 : Property(Capacity);
        default: return 0;
    }
}

// Each level below the present one counts as a full set of milestones, and those reached at this
// level are added. If the milestones were 10, 25 and 50, level 2 with 25 add-ons would give 3 * 1
// + 2 = 5: a milestone counts as soon as it is equalled.
int RoomData::GetStar() const {
    if ((roomType != RoomType::Office && roomType != RoomType::Cube) || GetLevel() == 0) return 0;
    const auto reached = std::ranges::upper_bound(Milestones, GetTotalAddonAmount()) - Milestones.begin();
    return static_cast<int>(std::ssize(Milestones) * (GetLevel() - 1) + reached);
}

// Properties are stored results, so a change to what Calculate reads shows only after this runs.
// Efficiency is derived from the stored serve time and must follow it.
void RoomData::UpdateProperty(RoomPropertyType property) {
    _properties[static_cast<int>(property)] = Calculate(property);
    if (property == ServeTime) UpdateProperty(Efficiency);
}

// A kind that maps to no property of a room changes nothing here.
void RoomData::UpdateProperty(AddonType type) {
    if (const auto property = SimWorldConst::RoomAddonProperty(type)) UpdateProperty(*property);
}

// The enum's order does not matter: even if Efficiency came before ServeTime, updating ServeTime
// computes it again.
void RoomData::UpdateAllProperty() {
    for (int i = 0; i < RoomPropertyCount; ++i) UpdateProperty(static_cast<RoomPropertyType>(i));
}

// The order of the steps is part of the tuning: in single precision another order gives other prices.
float RoomData::Calculate(RoomPropertyType property) const {
    const int level = GetLevel();
    const auto buff = [this](AddonType type) { return _world.GetBuffAddonValue(type); };
    // Both sums join the room's own add-ons with the world's. The ratio is a percentage, the
    // amount is added or subtracted as it is; buffs are kept apart and applied as a step of their
    // own.
    const float ratio = Ratio(property);
    const float amount = Amount(property);

    switch (property) {
        case Capacity: return CalCapacity(level);
        case Salary: return CalSalary();
        case UpgradeCost:
            // Add-ons and buffs multiply instead of adding up: 1000 with 20 percent from add-ons
            // and 10 from buffs is 800, then 720, not 700.
            return Lower(Discount(static_cast<float>(GetRawUpgradeCost()), ratio),
                         buff(AddonType::UpgradeCostSubRatio));
        case UpgradeTime:
            if (IsMaxLevel()) return 0;
            // The entry of the level being built, so the first entry is the time for building the
            // room itself.
            return Lower(Discount(AtLevel(_info.UpgradeTime, level + 1), ratio), buff(AddonType::UpgradeTimeSubRatio));
        // The buffs of the next two are plain factors, not percentages.
        case SpawnEnhance: {
            // The world's general spawn bonus goes only to sectors that have spawn add-ons of
            // their own. Elsewhere the percentage is 0 and just the buff applies.
            const bool drawsCustomers = !SimWorldConst::RoomPropertyAddonRatioList(sectorType, property).empty();
            const float percent = drawsCustomers ? ratio + _world.Info().SpawnAddRatio : 0;
            return Raise(_info.SpawnEnhance, percent) * (1 + buff(AddonType::SpawnRateSubRatio));
        }
        case ServeTime:
            // Bonuses divide the time, as gains in speed: 30 with a ratio of 50 becomes 20, not
            // 15. A large bonus thus shortens the service without bringing it down to 0.
            return AtLevel(_info.ServeTime, level) / (1 + ratio / 100) /
                   (1 + SkillValue(SkillType::SubServeTime) / 100) / (1 + buff(AddonType::ServeTimeSubRatio));
        // An unbuilt room has a serve time of 0, which must not be divided by.
        case Efficiency: return Property(ServeTime) == 0 ? 0 : 60 / Property(ServeTime);
        case Revenue: {
            // The flat amount comes after the add-on percentage but before skill and buff, so only
            // those two raise it. 100 with a ratio of 20 and an amount of 5 is 125; a skill of 10
            // makes it 137.5.
            const float revenue = Raise(AtLevel(_info.Revenue, level), ratio) + amount;
            return Raise(Raise(revenue, SkillValue(SkillType::AddRevenue)), buff(AddonType::RevenueAddRatio));
        }
        case RevenueBlastAdd: return BaseRevenueBlast + amount;
        // Large reductions end at no trash, never at a negative count.
        case TrashCount: return std::max(AtLevel(_info.TrashCount, level) - amount, 0.0f);
        case AddonUpgradeCostSub: return amount + buff(AddonType::UpgradeAddonCostSubRatio);
        case MoveSpeed: return amount + SkillValue(SkillType::AddSpeed);
        default: return amount;
    }
}

// Takes the level as a parameter so that GetNextCapacity can look ahead. The buffs of the sector's
// ratio kinds are applied one after the other and compound: two of 10 percent give a factor of
// 1.21.
float RoomData::CalCapacity(int level) const {
    float capacity = Raise(AtLevel(_info.Capacity, level), Ratio(Capacity)) + Amount(Capacity);
    for (const AddonType type : SimWorldConst::RoomPropertyAddonRatioList(sectorType, Capacity)) {
        capacity = Raise(capacity, _world.GetBuffAddonValue(type));
    }
    return capacity;
}

// The employee's pay is added to the level's salary before any reduction, so both are reduced.
// Sectors without salary kinds of their own get the general buff, the others their add-on ratio.
// An unbuilt room costs nothing.
float RoomData::CalSalary() const {
    if (GetLevel() < 1) return 0;
    float salary = AtLevel(_info.Salary, GetLevel());
    if (_model->employee != 0) salary += Module<EmployeeManager>()->GetEmployeeSalary(_model->employee);
    return SimWorldConst::RoomPropertyAddonRatioList(sectorType, Salary).empty()
               ? Lower(salary, _world.GetBuffAddonValue(AddonType::SalarySubRatio))
               : Discount(salary, Ratio(Salary));
}

float RoomData::SumAddons(std::span<const AddonType> types) const {
    float sum = 0;
    for (const AddonType type : types) sum += _addonValues[type] + _world.GetAddonValue(type);
    return sum;
}

float RoomData::Ratio(RoomPropertyType property) const {
    return SumAddons(SimWorldConst::RoomPropertyAddonRatioList(sectorType, property));
}

float RoomData::Amount(RoomPropertyType property) const {
    return SumAddons(SimWorldConst::RoomPropertyAddonValueList(sectorType, property));
}

// An instant service still lasts the world's minimum duration, so callers do not get 0 from a
// lucky roll.
float RoomData::GetServeTime() const {
    return Roll(Property(InstantServeOdds)) ? _world.Info().MinDuration : Property(ServeTime);
}

// Rolls anew on each call, so one service should ask once and keep the answer.
float RoomData::GetRevenue() const {
    const bool isBlast = Roll(Property(RevenueBlastOdds), NegligibleOdds);
    return isBlast ? Raise(Property(Revenue), Property(RevenueBlastAdd)) : Property(Revenue);
}

// Tips share the odds of the revenue blast, but pay the whole revenue or nothing.
float RoomData::GetTips() const { return Roll(Property(RevenueBlastOdds), NegligibleOdds) ? Property(Revenue) : 0; }

float RoomData::GetTrashCount() const { return Roll(Property(NoTrashOdds)) ? 0 : Property(TrashCount); }

// The market is rolled first and the pharmacy only if that fails. With odds of 20 and 50, about 40
// customers in a hundred go to the pharmacy, not 50.
SectorType RoomData::NextSector() const {
    // Only salons and clinics ever have these odds.
    if (Roll(Property(ToMarketOdds), NegligibleOdds)) return SectorType::Market;
    if (Roll(Property(ToPharmacyOdds), NegligibleOdds)) return SectorType::Pharmacy;
    return SectorType::Null;
}

// The pointer leads into the vector of records and is good only until a skill is added or removed.
const RoomSkillModelInfo* RoomData::GetSkillModelInfo(SkillType type) const {
    const auto found = std::ranges::find(_model->skills, type, &RoomSkillModelInfo::Type);
    return found == _model->skills.end() ? nullptr : &*found;
}

// Read from the records each time, so that a skill can be neither missed nor counted twice.
float RoomData::SkillValue(SkillType type) const {
    // A department's skill works through its cubes, which add it below, and leaves the
    // department's own properties alone.
    if (roomType == RoomType::Dept) return 0;
    const auto* own = GetSkillModelInfo(type);
    const auto department = roomType == RoomType::Cube ? _world.GetParentRoomData(id) : nullptr;
    const auto* inherited = department ? department->GetSkillModelInfo(type) : nullptr;
    // A cube's own skill and its department's add up: 10 and 20 count as 30.
    return (own ? own->Value : 0) + (inherited ? inherited->Value : 0);
}

// A second skill of the same type is refused, and the running one keeps its time and uses. A
// duration of 0 or less sets no end time.
bool RoomData::AddSkill(const SkillData& skill) {
    if (GetSkillModelInfo(skill.skillType)) return false;
    const TimeStamp duration = ToInt(skill.duration);
    _model->skills.push_back({.Type = skill.skillType,
                              .Value = skill.value,
                              .Amount = skill.amount,
                              .TotalAmount = skill.amount,
                              .EndTime = skill.duration > 0 ? TimeUtil::GetTimeStamp() + duration : 0,
                              .Duration = duration});
    OnSkillsChanged();
    return true;
}

// Returns whether a use was counted. A missing skill, or one with no uses left to count, gives
// false. Of three uses the third ends the skill, and its record is gone when this returns.
bool RoomData::UseSkillOnce(SkillType type) {
    const auto skill = std::ranges::find(_model->skills, type, &RoomSkillModelInfo::Type);
    if (skill == _model->skills.end() || skill->Amount < 1) return false;
    if (--skill->Amount == 0) OnSkillEnd(type);
    return true;
}

// Recomputes and saves only if a record was really removed, so ending a skill twice does nothing
// the second time.
void RoomData::OnSkillEnd(SkillType type) {
    if (std::erase_if(_model->skills, [type](const auto& skill) { return skill.Type == type; })) OnSkillsChanged();
}

void RoomData::OnSkillsChanged() {
    UpdateAllProperty();
    // Cubes include their department's skills in their own figures, so those are out of date as
    // well.
    for (const auto& cube : Cubes()) cube->UpdateAllProperty();
    _world.SaveRoomModel();
}

void RoomData::DumpDebugInfo() const {
    // Skills are printed under the number of the add-on kind with the matching effect: AddRevenue
    // appears as 51, the value of RevenueAddRatio. A skill type that is not in this table is left
    // out.
    static constexpr std::pair<SkillType, AddonType> skillAddons[] = {
        {SkillType::AddRevenue, AddonType::RevenueAddRatio},
        {SkillType::SubServeTime, AddonType::ServeTimeSubRatio},
        {SkillType::AddSpeed, AddonType::StaffSpeedAddRatio}};
    std::string skills, properties;
    for (const auto& [skill, type] : skillAddons) {
        if (const float value = SkillValue(skill)) skills += fmt::format("{} : {}\n", static_cast<int>(type), value);
    }
    for (int i = 0; i < RoomPropertyCount; ++i) {
        properties += fmt::format("{} : {}\n", EnumName(static_cast<RoomPropertyType>(i)), _properties[i]);
    }
    // The empty arguments are padded with dashes to form the dividing lines.
    Log::Info(
        "[Room Addon Info] RoomId = {}, Name = {}\n***Addons: \n{}{:-<49}\n***Skill Addons: \n{}{:-<50}\n"
        "***Properties: \n{}{:-<50}",
        id, GetText(_info.Name), _addonValues.Dump(), "", skills, "", properties, "");
    for (const auto& cube : Cubes()) {
        // A department at level 3 prints cubes 1 to 3 and leaves out those with higher numbers.
        if (RoomNumber(cube->id) <= GetLevel()) cube->DumpDebugInfo();
    }
}

}  // namespace game
