// The kinds of bonus that room add-ons, employees, research, gifts, props and skills can give.
//
// Tables and save records carry them as numbers: never renumber. A name says nothing binding about the arithmetic;
// SimWorldConst's lists and RoomData's formulas decide that.
#pragma once

#include <string_view>

// clang-format off
#define QUILBET_ADDON_TYPES(X) \
    /*   0 */ X(Null) \
    /*   1 */ X(UpgradeCostSubRatio) X(ReceptionUpgradeCostSubRatio) X(ReceptionCubeUpgradeCostSubRatio) \
              X(MarketUpgradeCostSubRatio) X(PharmacyUpgradeCostSubRatio) X(SalonUpgradeCostSubRatio) \
              X(ClinicUpgradeCostSubRatio) X(CleaningUpgradeCostSubRatio) X(CleaningCubeUpgradeCostSubRatio) \
              X(BackerBookingUpgradeCostSubRatio) X(BackerCenterUpgradeCostSubRatio) \
              X(BackerCubeUpgradeCostSubRatio) X(TrainingBookingUpgradeCostSubRatio) \
              X(TrainingCenterUpgradeCostSubRatio) X(TrainingCubeUpgradeCostSubRatio) X(VaultUpgradeCostSubRatio) \
    /*  17 */ X(UpgradeTimeSubRatio) X(ReceptionUpgradeTimeSubRatio) X(ReceptionCubeUpgradeTimeSubRatio) \
              X(MarketUpgradeTimeSubRatio) X(PharmacyUpgradeTimeSubRatio) X(SalonUpgradeTimeSubRatio) \
              X(ClinicUpgradeTimeSubRatio) X(CleaningUpgradeTimeSubRatio) X(CleaningCubeUpgradeTimeSubRatio) \
              X(BackerBookingUpgradeTimeSubRatio) X(BackerCenterUpgradeTimeSubRatio) \
              X(BackerCubeUpgradeTimeSubRatio) X(TrainingBookingUpgradeTimeSubRatio) \
              X(TrainingCenterUpgradeTimeSubRatio) X(TrainingCubeUpgradeTimeSubRatio) X(VaultUpgradeTimeSubRatio) \
    /*  33 */ X(ServeTimeSubRatio) X(ReceptionCubeServeTimeSubRatio) X(MarketServeTimeSubRatio) \
              X(PharmacyServeTimeSubRatio) X(SalonServeTimeSubRatio) X(ClinicServeTimeSubRatio) \
              X(CleaningCubeServeTimeSubRatio) X(BackerBookingServeTimeSubRatio) X(BackerCubeServeTimeSubRatio) \
              X(TrainingBookingServeTimeRatio) X(TrainingCubeServeTimeRatio) \
    /*  44 */ X(RevenueAdd) X(MarketRevenueAdd) X(PharmacyRevenueAdd) X(SalonRevenueAdd) X(ClinicRevenueAdd) \
              X(BackerBookingRevenueAdd) X(TrainingBookingRevenueAdd) X(RevenueAddRatio) X(MarketRevenueAddRatio) \
              X(PharmacyRevenueAddRatio) X(SalonRevenueAddRatio) X(ClinicRevenueAddRatio) \
              X(BackerBookingRevenueAddRatio) X(TrainingBookingRevenueAddRatio) \
    /*  58 */ X(InstantServeOddsAdd) X(MarketInstantServeOddsAdd) X(PharmacyInstantServeOddsAdd) \
              X(SalonInstantServeOddsAdd) X(ClinicInstantServeOddsAdd) X(BackerBookingInstantServeOddsAdd) \
              X(TrainingBookingInstantServeOddsAdd) X(ReceptionCubeInstantServeOddsAdd) \
              X(CleaningCubeInstantServeOddsAdd) X(BackerCubeInstantServeOddsAdd) X(TrainingCubeInstantServeOddsAdd) \
    /*  69 */ X(TrashCountSub) X(SalonTrashCountSub) X(ClinicTrashCountSub) \
    /*  72 */ X(NoTrashOddsAdd) X(SalonNoTrashOddsAdd) X(ClinicNoTrashOddsAdd) \
    /*  75 */ X(ReceptionCubeCapacityAdd) X(MarketCapatityAdd) X(PharmacyCapacityAdd) X(SalonCapacityAdd) \
              X(ClinicCapacityAdd) X(CleaningCubeCapacityAdd) X(BackerBookingCapacityAdd) X(BackerCubeCapacityAdd) \
              X(TrainingBookingCapacityAdd) X(TrainingCubeCapacityAdd) X(VaultCapacityAdd) \
    /*  86 */ X(RevenueBlastOddsAdd) X(MarketRevenueBlastOddsAdd) X(PharmacyRevenueBlastOddsAdd) \
              X(SalonRevenueBlastOddsAdd) X(ClinicRevenueBlastOddsAdd) X(BackBookingRevenueBlastOddsAdd) \
              X(TrainingBookingRevenueBlastOddsAdd) \
    /*  93 */ X(RevenueBlastAdd) X(MarketRevenueBlastAdd) X(PharmacyRevenueBlastAdd) X(SalonRevenueBlastAdd) \
              X(ClinicRevenueBlastAdd) X(BackBookingRevenueBlastAdd) X(TrainingBookingRevenueBlastAdd) \
    /* 100 */ X(SalarySubRatio) X(ReceptionCubeSalarySubRatio) X(MarketSalarySubRatio) X(PharmacySalarySubRatio) \
              X(SalonSalarySubRatio) X(ClinicSalarySubRatio) X(CleaningCubeSalarySubRatio) \
              X(BackerBookingSalarySubRatio) X(BackerCubeSalarySubRatio) X(TrainingBookingSalarySubRatio) \
              X(TrainingCubeSalarySubRatio) \
    /* 111 */ X(UpgradeAddonCostSubRatio) X(ReceptionCubeUpgradeAddonCostSubRatio) X(MarketUpgradeAddonCostRatio) \
              X(PharmacyUpgradeAddonCostSubRatio) X(SalonUpgradeAddonCostSubRatio) X(ClinicUpgradeAddonCostSubRatio) \
              X(CleaningCubeUpgradeAddonCostSubRatio) X(BackerBookingUpgradeAddonCostSubRatio) \
              X(BackerCubeUpgradeAddonCostSubRatio) X(TrainingBookingUpgradeAddonCostSubRatio) \
              X(TrainingCubeUpgradeAddonCostSubRatio) \
    /* 122 */ X(CustomerSpeedAddRatio) \
    /* 123 */ X(StaffSpeedAddRatio) X(EmployeeSpeedRatio) \
    /* 125 */ X(SpawnRateSubRatio) X(MarketSpawnRateSubRatio) X(PharmacySpawnRateSubRatio) X(SalonSpawnRateSubRatio) \
              X(ClinicSpawnRateSubRatio) X(BackerBookingSpawnRateSubRatio) X(TrainingBookingSpawnRateSubRatio) \
    /* 132 */ X(ReceptionTipsOddsAdd) \
    /* 133 */ X(ReceptionTipsAddRatio) \
    /* 134 */ X(ToMarketOddsAdd) \
    /* 135 */ X(ToPharmacyOddsAdd) \
    /* 136 */ X(WaitingTimeoutAdd) X(SalonWaitingTimeoutAdd) X(ClinicWaitingTimeoutAdd) \
              X(BackerBookingWaitingTimeoutAdd) X(TrainingBookingWaitingTimeoutAdd) X(ReceptionWaitingTimeoutAdd) \
              X(LoafTimeoutSub) X(MarketLoafTimeoutSub) X(PharmacyLoafTimeoutSub) \
    /* 145 */ X(VaultCapacityAddRatio)
// clang-format on

namespace game {

// The values come from the order of the list alone: Null is 0 and each entry is one more than the
// entry before it. The numbers in the list's margin are plain comments that give the value of the
// first name beside them. Null is followed by 16 cost kinds, 1 to 16, so UpgradeTimeSubRatio is
// 17; another 16 bring ServeTimeSubRatio to 33. The last, VaultCapacityAddRatio, is 145. A new
// kind belongs after it: put in the middle, it would shift the value of each later name.
enum class AddonType {
// Turns one list entry into one enumerator. The comma belongs to the macro because the list
// separates its entries with spaces only, and an enum allows the comma left after the last.
#define QUILBET_ENUMERATOR(name) name,
    // The list is expanded here for the values and once more in AddonType.cpp for the names. Since
    // both read the same list, a kind added to it gets its name without a second edit. The enum
    // names no underlying type, so it is an int and can also hold a number that has no enumerator,
    // which FromText may produce.
    QUILBET_ADDON_TYPES(QUILBET_ENUMERATOR)
#undef QUILBET_ENUMERATOR
};

// Looks the value up by position and gives the enumerator's own spelling, so 44 reads
// "RevenueAdd". A value outside the list, negative ones included, gives "Unknown" instead of
// failing, which lets dumps print whatever they find. The view points to string literals and stays
// valid for the whole run.
std::string_view AddonTypeName(AddonType type);
// Lets content write a kind by its name. Throws for a text that is neither a name nor a number.
void FromText(std::string_view text, AddonType& type);

// One change that a source of bonuses hands to the world, which applies the difference.
struct UpdateAddonArg {
    // The kind whose sum changes. One argument carries one kind, so a source that gives several
    // bonuses needs one of these for each.
    AddonType addonType = AddonType::Null;
    // What the source gave before the change, and 0 if it gave nothing yet. It has to match what
    // was applied earlier, or the sum keeps a remainder: 5 applied and 4 reported as old leaves 1
    // behind for good.
    float oldValue = 0;
    // What the source gives from now on, as its full value and not as an increase. Going from 5 to
    // 8 is old 5 and new 8, a difference of 3; a bonus that ends is old 8 and new 0, a difference
    // of -8.
    float newValue = 0;
};

}  // namespace game
