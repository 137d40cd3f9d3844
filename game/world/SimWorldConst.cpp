/*
 * Answers lookups about rooms from fixed tables: which property an add-on kind feeds, which kinds
 * act on a property in a sector, which rows a panel shows and how each is labelled. The add-on
 * rules are expanded once, at start-up, into maps keyed by sector and property, and lookups return
 * views into them without copying. The panel functions build on each other: RoomPropertyView asks
 * RoomPropertyList, which trims what CubePropertyList gives. Small helpers turn sectors, rooms and
 * qualities into way-point names, text ids and token counts.
 */
#include "game/world/SimWorldConst.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <vector>

namespace game::SimWorldConst {
namespace {

using A = AddonType;
using P = RoomPropertyType;
using S = SectorType;

// Add-on kinds are numbered in runs that feed one property each.
struct AddonRun {
    AddonType first;
    // Empty for runs that feed no room property, such as the one starting at
    // CustomerSpeedAddRatio.
    std::optional<RoomPropertyType> property;
};
// Entries must stay in rising order of first, because RoomAddonProperty does a binary search over
// them. A run reaches up to the next entry's first, so a kind that begins a run of its own needs
// an entry, or it counts towards the run before it.
constexpr AddonRun AddonRuns[] = {
    {A::Null, std::nullopt},
    {A::UpgradeCostSubRatio, P::UpgradeCost},
    {A::UpgradeTimeSubRatio, P::UpgradeTime},
    {A::ServeTimeSubRatio, P::ServeTime},
    {A::RevenueAdd, P::Revenue},
    {A::InstantServeOddsAdd, P::InstantServeOdds},
    {A::TrashCountSub, P::TrashCount},
    {A::NoTrashOddsAdd, P::NoTrashOdds},
    {A::ReceptionCubeCapacityAdd, P::Capacity},
    {A::RevenueBlastOddsAdd, P::RevenueBlastOdds},
    {A::RevenueBlastAdd, P::RevenueBlastAdd},
    {A::SalarySubRatio, P::Salary},
    {A::UpgradeAddonCostSubRatio, P::AddonUpgradeCostSub},
    {A::CustomerSpeedAddRatio, std::nullopt},
    {A::StaffSpeedAddRatio, P::MoveSpeed},
    {A::SpawnRateSubRatio, P::SpawnEnhance},
    {A::ReceptionTipsOddsAdd, P::RevenueBlastOdds},
    {A::ReceptionTipsAddRatio, P::Revenue},
    {A::ToMarketOddsAdd, P::ToMarketOdds},
    {A::ToPharmacyOddsAdd, P::ToPharmacyOdds},
    {A::WaitingTimeoutAdd, P::WaitingTimeout},
    {A::VaultCapacityAddRatio, P::Capacity},
};

// In each of the sectors the property takes the shared kind and the sector's own; Null stands for none.
struct AddonRule {
    // Leaving out own, as in {S::Leo}, means that just the rule's shared kind acts in that sector.
    struct Sector {
        SectorType sector;
        AddonType own = A::Null;
    };
    RoomPropertyType property;
    AddonType shared;
    std::vector<Sector> sectors;
};

// Turns the rules into one ready list per sector and property. Nothing changes the lists after
// construction, which keeps the spans from Find valid for as long as the object lives.
class AddonLists {
public:
    // Appends the shared kind first, then the sector's own. The UpgradeCost rule gives the market
    // {UpgradeCostSubRatio, MarketUpgradeCostSubRatio}, while Leo under ServeTime gets just
    // {ServeTimeSubRatio}. If two rules named the same sector and property, their kinds would be
    // joined in one list.
    AddonLists(std::initializer_list<AddonRule> rules) {
        for (const AddonRule& rule : rules)
            for (const auto& [sector, own] : rule.sectors)
                for (AddonType type : {rule.shared, own})
                    if (type != A::Null) _lists[{sector, rule.property}].push_back(type);
    }

    // The span points into the map's own vector, so it must not outlive this object. A pair that
    // no rule names gives an empty span.
    std::span<const AddonType> Find(SectorType sector, RoomPropertyType property) const {
        const auto found = _lists.find({sector, property});
        return found == _lists.end() ? std::span<const AddonType>{} : found->second;
    }

private:
    std::map<std::pair<SectorType, RoomPropertyType>, std::vector<AddonType>> _lists;
};

// clang-format off
const AddonLists RatioLists{
    {P::UpgradeCost, A::UpgradeCostSubRatio, {
        {S::Market, A::MarketUpgradeCostSubRatio}, {S::Pharmacy, A::PharmacyUpgradeCostSubRatio},
        {S::Salon, A::SalonUpgradeCostSubRatio}, {S::Clinic, A::ClinicUpgradeCostSubRatio},
        {S::BackerBooking, A::BackerBookingUpgradeCostSubRatio},
        {S::TrainingBooking, A::TrainingBookingUpgradeCostSubRatio},
        {S::ReceptionCube, A::ReceptionCubeUpgradeCostSubRatio},
        {S::CleaningCube, A::CleaningCubeUpgradeCostSubRatio}, {S::BackerCube, A::BackerCubeUpgradeCostSubRatio},
        {S::TrainingCube, A::TrainingCubeUpgradeCostSubRatio}, {S::Reception, A::ReceptionUpgradeCostSubRatio},
        {S::Cleaning, A::CleaningUpgradeCostSubRatio}, {S::BackerCenter, A::BackerCenterUpgradeCostSubRatio},
        {S::TrainingCenter, A::TrainingCenterUpgradeCostSubRatio}, {S::Vault, A::VaultUpgradeCostSubRatio}}},
    {P::UpgradeTime, A::UpgradeTimeSubRatio, {
        {S::Market, A::MarketUpgradeTimeSubRatio}, {S::Pharmacy, A::PharmacyUpgradeTimeSubRatio},
        {S::Salon, A::SalonUpgradeTimeSubRatio}, {S::Clinic, A::ClinicUpgradeTimeSubRatio},
        {S::BackerBooking, A::BackerBookingUpgradeTimeSubRatio},
        {S::TrainingBooking, A::TrainingBookingUpgradeTimeSubRatio},
        {S::ReceptionCube, A::ReceptionCubeUpgradeTimeSubRatio},
        {S::CleaningCube, A::CleaningCubeUpgradeTimeSubRatio}, {S::BackerCube, A::BackerCubeUpgradeTimeSubRatio},
        {S::TrainingCube, A::TrainingCubeUpgradeTimeSubRatio}, {S::Reception, A::ReceptionUpgradeTimeSubRatio},
        {S::Cleaning, A::CleaningUpgradeTimeSubRatio}, {S::BackerCenter, A::BackerCenterUpgradeTimeSubRatio},
        {S::TrainingCenter, A::TrainingCenterUpgradeTimeSubRatio}, {S::Vault, A::VaultUpgradeTimeSubRatio}}},
    {P::ServeTime, A::ServeTimeSubRatio, {
        {S::Market, A::MarketServeTimeSubRatio}, {S::Pharmacy, A::PharmacyServeTimeSubRatio},
        {S::Salon, A::SalonServeTimeSubRatio}, {S::Clinic, A::ClinicServeTimeSubRatio},
        {S::BackerBooking, A::BackerBookingServeTimeSubRatio},
        {S::TrainingBooking, A::TrainingBookingServeTimeRatio},
        {S::ReceptionCube, A::ReceptionCubeServeTimeSubRatio}, {S::CleaningCube, A::CleaningCubeServeTimeSubRatio},
        {S::BackerCube, A::BackerCubeServeTimeSubRatio}, {S::TrainingCube, A::TrainingCubeServeTimeRatio}, {S::Leo},
        {S::Fish}}},
    {P::Revenue, A::RevenueAddRatio, {
        {S::Market, A::MarketRevenueAddRatio}, {S::Pharmacy, A::PharmacyRevenueAddRatio},
        {S::Salon, A::SalonRevenueAddRatio}, {S::Clinic, A::ClinicRevenueAddRatio},
        {S::BackerBooking, A::BackerBookingRevenueAddRatio}, {S::TrainingBooking, A::TrainingBookingRevenueAddRatio}}},
    {P::Revenue, A::ReceptionTipsAddRatio, {
        {S::ReceptionCube}}},
    {P::Salary, A::SalarySubRatio, {
        {S::Market, A::MarketSalarySubRatio}, {S::Pharmacy, A::PharmacySalarySubRatio},
        {S::Salon, A::SalonSalarySubRatio}, {S::Clinic, A::ClinicSalarySubRatio},
        {S::BackerBooking, A::BackerBookingSalarySubRatio}, {S::TrainingBooking, A::TrainingBookingSalarySubRatio},
        {S::ReceptionCube, A::ReceptionCubeSalarySubRatio}, {S::CleaningCube, A::CleaningCubeSalarySubRatio},
        {S::BackerCube, A::BackerCubeSalarySubRatio}, {S::TrainingCube, A::TrainingCubeSalarySubRatio}}},
    {P::SpawnEnhance, A::SpawnRateSubRatio, {
        {S::Market, A::MarketSpawnRateSubRatio}, {S::Pharmacy, A::PharmacySpawnRateSubRatio},
        {S::Salon, A::SalonSpawnRateSubRatio}, {S::Clinic, A::ClinicSpawnRateSubRatio},
        {S::BackerBooking, A::BackerBookingSpawnRateSubRatio},
        {S::TrainingBooking, A::TrainingBookingSpawnRateSubRatio}}},
    {P::Capacity, A::VaultCapacityAddRatio, {
        {S::Vault}}},
};

// Takes the same form as RatioLists, and a property can be in both: the vault's Capacity has
// VaultCapacityAddRatio there and VaultCapacityAdd here. RevenueBlastOdds, WaitingTimeout and
// MoveSpeed have two rules each, because their shared kind differs between groups of sectors.
const AddonLists ValueLists{
    {P::Revenue, A::RevenueAdd, {
        {S::Market, A::MarketRevenueAdd}, {S::Pharmacy, A::PharmacyRevenueAdd}, {S::Salon, A::SalonRevenueAdd},
        {S::Clinic, A::ClinicRevenueAdd}, {S::BackerBooking, A::BackerBookingRevenueAdd},
        {S::TrainingBooking, A::TrainingBookingRevenueAdd}}},
    {P::InstantServeOdds, A::InstantServeOddsAdd, {
        {S::Market, A::MarketInstantServeOddsAdd}, {S::Pharmacy, A::PharmacyInstantServeOddsAdd},
        {S::Salon, A::SalonInstantServeOddsAdd}, {S::Clinic, A::ClinicInstantServeOddsAdd},
        {S::BackerBooking, A::BackerBookingInstantServeOddsAdd},
        {S::TrainingBooking, A::TrainingBookingInstantServeOddsAdd},
        {S::ReceptionCube, A::ReceptionCubeInstantServeOddsAdd},
        {S::CleaningCube, A::CleaningCubeInstantServeOddsAdd}, {S::BackerCube, A::BackerCubeInstantServeOddsAdd},
        {S::TrainingCube, A::TrainingCubeInstantServeOddsAdd}}},
    {P::TrashCount, A::TrashCountSub, {
        {S::Salon, A::SalonTrashCountSub}, {S::Clinic, A::ClinicTrashCountSub}}},
    {P::NoTrashOdds, A::NoTrashOddsAdd, {
        {S::Salon, A::SalonNoTrashOddsAdd}, {S::Clinic, A::ClinicNoTrashOddsAdd}}},
    {P::RevenueBlastOdds, A::RevenueBlastOddsAdd, {
        {S::Market, A::MarketRevenueBlastOddsAdd}, {S::Pharmacy, A::PharmacyRevenueBlastOddsAdd},
        {S::Salon, A::SalonRevenueBlastOddsAdd}, {S::Clinic, A::ClinicRevenueBlastOddsAdd},
        {S::BackerBooking, A::BackBookingRevenueBlastOddsAdd},
        {S::TrainingBooking, A::TrainingBookingRevenueBlastOddsAdd}}},
    {P::RevenueBlastOdds, A::ReceptionTipsOddsAdd, {
        {S::ReceptionCube}}},
    {P::RevenueBlastAdd, A::RevenueBlastAdd, {
        {S::Market, A::MarketRevenueBlastAdd}, {S::Pharmacy, A::PharmacyRevenueBlastAdd},
        {S::Salon, A::SalonRevenueBlastAdd}, {S::Clinic, A::ClinicRevenueBlastAdd},
        {S::BackerBooking, A::BackBookingRevenueBlastAdd}}},
    {P::Capacity, A::Null, {
        {S::Market, A::MarketCapatityAdd}, {S::Pharmacy, A::PharmacyCapacityAdd}, {S::Salon, A::SalonCapacityAdd},
        {S::Clinic, A::ClinicCapacityAdd}, {S::BackerBooking, A::BackerBookingCapacityAdd},
        {S::TrainingBooking, A::TrainingBookingCapacityAdd}, {S::ReceptionCube, A::ReceptionCubeCapacityAdd},
        {S::CleaningCube, A::CleaningCubeCapacityAdd}, {S::BackerCube, A::BackerCubeCapacityAdd},
        {S::TrainingCube, A::TrainingCubeCapacityAdd}, {S::Vault, A::VaultCapacityAdd}}},
    {P::ToMarketOdds, A::ToMarketOddsAdd, {
        {S::Salon}, {S::Clinic}}},
    {P::ToPharmacyOdds, A::ToPharmacyOddsAdd, {
        {S::Salon}, {S::Clinic}}},
    {P::WaitingTimeout, A::WaitingTimeoutAdd, {
        {S::Salon, A::SalonWaitingTimeoutAdd}, {S::Clinic, A::ClinicWaitingTimeoutAdd},
        {S::BackerBooking, A::BackerBookingWaitingTimeoutAdd},
        {S::TrainingBooking, A::TrainingBookingWaitingTimeoutAdd},
        {S::ReceptionCube, A::ReceptionWaitingTimeoutAdd}, {S::Leo}, {S::Fish}}},
    {P::WaitingTimeout, A::LoafTimeoutSub, {
        {S::Market, A::MarketLoafTimeoutSub}, {S::Pharmacy, A::PharmacyLoafTimeoutSub}}},
    {P::MoveSpeed, A::EmployeeSpeedRatio, {
        {S::Salon}, {S::Clinic}, {S::BackerBooking}, {S::TrainingBooking}}},
    {P::MoveSpeed, A::StaffSpeedAddRatio, {
        {S::CleaningCube}, {S::BackerCube}}},
    {P::AddonUpgradeCostSub, A::UpgradeAddonCostSubRatio, {
        {S::Market, A::MarketUpgradeAddonCostRatio}, {S::Pharmacy, A::PharmacyUpgradeAddonCostSubRatio},
        {S::Salon, A::SalonUpgradeAddonCostSubRatio}, {S::Clinic, A::ClinicUpgradeAddonCostSubRatio},
        {S::BackerBooking, A::BackerBookingUpgradeAddonCostSubRatio},
        {S::TrainingBooking, A::TrainingBookingUpgradeAddonCostSubRatio},
        {S::ReceptionCube, A::ReceptionCubeUpgradeAddonCostSubRatio},
        {S::CleaningCube, A::CleaningCubeUpgradeAddonCostSubRatio},
        {S::BackerCube, A::BackerCubeUpgradeAddonCostSubRatio},
        {S::TrainingCube, A::TrainingCubeUpgradeAddonCostSubRatio}}},
};

struct PropertyLabel {
    SectorType sector;
    RoomPropertyType property;
    int icon;
    int name;
};
// RoomPropertyView takes the first match, so each pair belongs here once. Salary is absent because
// it is labelled there. TrainingCube's ServeTime pairs icon 7 with 10214 where the other cubes use
// 10207, so a name cannot be worked out from its icon. A property added to CubePropertyList needs
// a row here, or it gets no view.
constexpr PropertyLabel PropertyLabels[] = {
    {S::Reception, P::Efficiency, 3, 10203},      {S::Reception, P::Capacity, 8, 10208},
    {S::ReceptionCube, P::ServeTime, 7, 10207},   {S::ReceptionCube, P::WaitingTimeout, 12, 10212},
    {S::Cleaning, P::Efficiency, 4, 10204},       {S::Cleaning, P::Capacity, 9, 10209},
    {S::CleaningCube, P::ServeTime, 7, 10207},    {S::CleaningCube, P::Capacity, 9, 10209},
    {S::CleaningCube, P::MoveSpeed, 13, 10213},
    {S::BackerCenter, P::Efficiency, 5, 10205},   {S::BackerCenter, P::Capacity, 10, 10210},
    {S::BackerCube, P::ServeTime, 7, 10207},      {S::BackerCube, P::Capacity, 10, 10210},
    {S::TrainingCenter, P::Efficiency, 6, 10206}, {S::TrainingCenter, P::Capacity, 11, 10211},
    {S::TrainingCube, P::ServeTime, 7, 10214},    {S::TrainingCube, P::Capacity, 11, 10211},
};
// clang-format on

PropertyView MakeView(int icon, int name) {
    // The number is padded to two digits: 3 gives icon_room_property_03.png and 12 gives
    // icon_room_property_12.png.
    return {fmt::format("Assets/GameRes/UI/Atlas/Common/RoomProperty/icon_room_property_{:02}.png", icon), name};
}

bool IsDepartment(SectorType sector) {
    return sector == S::Reception || sector == S::Cleaning || sector == S::BackerCenter || sector == S::TrainingCenter;
}

// The words do not follow the sector names: the market's is "shop" and BackerCube's is
// "backercentre". They have to agree with the way-point names in the world data. A sector without
// a case gets an empty word.
std::string_view SpikeWord(SectorType sector) {
    switch (sector) {
        case S::Market: return SpikeMarketPrefix;
        case S::Pharmacy: return SpikePharmacyPrefix;
        case S::Salon: return SpikeSalonPrefix;
        case S::Clinic: return SpikeClinicPrefix;
        case S::BackerBooking: return SpikeBackerBookingPrefix;
        case S::TrainingBooking: return SpikeTrainingBookingPrefix;
        case S::Reception: return SpikeReceptionPrefix;
        case S::Cleaning: return SpikeCleanPrefix;
        case S::BackerCube: return SpikeBackerCubePrefix;
        case S::TrainingCube: return SpikeTrainingCentreCubePrefix;
        case S::Leo: return SpikeLeoPrefix;
        case S::Fish: return SpikeFishPrefix;
        default: return {};
    }
}

}  // namespace

// Finds the run that the kind falls into and returns that run's property. A kind numbered after
// RevenueAdd but before InstantServeOddsAdd gives Revenue; one below UpgradeCostSubRatio gives
// nothing.
std::optional<RoomPropertyType> RoomAddonProperty(AddonType type) {
    // For a kind below Null the search would stop at the first entry, and std::prev would step out
    // of the array. The last run has no successor to end it, so without the upper check every
    // higher number would count as Capacity.
    if (type < A::Null || type > A::VaultCapacityAddRatio) return std::nullopt;
    // The search lands on the first run that starts after the kind, so the entry before it holds
    // the kind, even when the kind equals that entry's first.
    return std::prev(std::ranges::upper_bound(AddonRuns, type, {}, &AddonRun::first))->property;
}

std::span<const AddonType> RoomPropertyAddonRatioList(SectorType sector, RoomPropertyType property) {
    return RatioLists.Find(sector, property);
}

// Independent of the ratio list for the same pair: either can be empty while the other is not.
// Salary has entries only among the ratios, InstantServeOdds only here.
std::span<const AddonType> RoomPropertyAddonValueList(SectorType sector, RoomPropertyType property) {
    return ValueLists.Find(sector, property);
}

// Empty for a sector that is neither a department nor one of the cubes in CubePropertyList;
// RoomPropertyView relies on that to refuse a salary label.
std::span<const RoomPropertyType> RoomPropertyList(SectorType sector) {
    if (IsDepartment(sector)) return TotalCalPropertyList;
    // A cube's row in the department panel leaves out the salary, which comes last.
    const auto all = CubePropertyList(sector);
    // The check for empty matters because size() is unsigned, and taking 1 from 0 would wrap
    // round. For CleaningCube four rows become three: ServeTime, Capacity and MoveSpeed.
    return all.empty() ? all : all.first(all.size() - 1);
}

// Salary must stay last in each array, since RoomPropertyList drops the last element without
// looking at what it is.
std::span<const RoomPropertyType> CubePropertyList(SectorType sector) {
    // The arrays are static because the returned spans point into them after the function has
    // ended.
    static constexpr std::array counter{P::ServeTime, P::WaitingTimeout, P::Salary};
    static constexpr std::array cleaner{P::ServeTime, P::Capacity, P::MoveSpeed, P::Salary};
    static constexpr std::array pen{P::ServeTime, P::Capacity, P::Salary};
    switch (sector) {
        case S::ReceptionCube: return counter;
        case S::CleaningCube: return cleaner;
        case S::BackerCube:
        case S::TrainingCube: return pen;
        default: return {};
    }
}

std::optional<PropertyView> RoomPropertyView(SectorType sector, RoomPropertyType property) {
    // RoomPropertyList tells here only whether the sector has rows at all. Searching it for Salary
    // would fail for the cubes, whose list leaves the salary out although they get this label too.
    if (property == P::Salary && !RoomPropertyList(sector).empty()) return MakeView(1, 10215);
    for (const PropertyLabel& label : PropertyLabels)
        if (label.sector == sector && label.property == property) return MakeView(label.icon, label.name);
    return std::nullopt;
}

int QualityName(int quality) { return 100000 + quality; }

// Any quality other than 2 or 3 pays nothing, so quality 1 gives 0.
int Quality2Token(int quality) { return quality == 3 ? 20 : quality == 2 ? 5 : 0; }

// The result serves as the prefix for RoomSpikeInfoKey. For a sector that SpikeWord does not know,
// it begins with the underscore.
std::string RoomSpikePrefix(SectorType sector, int roomId) {
    return fmt::format("{}_{}", SpikeWord(sector), RoomNumber(roomId));
}

// Only builds the key, without checking that such a way-point exists. The index is not padded:
// "shop_2", "counter" and 1 give "shop_2_counter_1".
std::string RoomSpikeInfoKey(std::string_view prefix, std::string_view function, int idx) {
    return fmt::format("{}_{}_{}", prefix, function, idx);
}

}  // namespace game::SimWorldConst
