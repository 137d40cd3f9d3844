// What drawing, hiring and training employees take for granted.
#include "framework/ui/widgets/CloseImage.h"
#include "game/staff/employees/AddonIncubator.h"
#include "game/staff/employees/RecruitingOffice.h"
#include "game/staff/technology/TechnologyDataTable.h"
#include "game/world/SimWorldConst.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/Template.h"
#include "tools/content/ContentCheck.h"

namespace game {
namespace {

using tools::ContentCheck;

// The daily reward's channels, the last that code names: one for each quality.
constexpr int FirstDailyChannel = 5;

// Takes the table's name from its type, so the two cannot be mismatched.
template <class T>
const T& NamedTable(ContentCheck& check) {
    return check.Table<T>(T::TableName);
}

// In order of quality, so that index 0 is common, 1 rare and 2 epic. The check of the daily
// channels relies on this order.
std::array<int, 3> Weights(const RecruitingInfo& info) { return {info.CommonRatio, info.RareRatio, info.EpicRatio}; }

// Also used for the free office and the training modes. {0, 0, 5} passes; {0, 0, 0} has nothing to
// draw and {-1, 5, 5} has a negative weight. minmax copies the two values out of the temporary
// array.
void CheckWeights(const ContentCheck::Place& row, const RecruitingInfo& info) {
    const auto [least, most] = std::ranges::minmax(Weights(info));
    row.Require(least >= 0 && most > 0, "needs a positive weight and no negative one");
}

}  // namespace

CONTENT_RULE(Recruiting) {
    const auto& channels = NamedTable<RecruitingDataTable>(check).RecruitingInfos;
    // A channel's number is its index in the list, so inserting one in the middle renumbers those
    // behind it.
    for (int i = 0; i < std::ssize(channels); ++i)
        CheckWeights(check.Row(RecruitingDataTable::TableName, i), channels[i]);
    for (int quality = 0; quality < 3; ++quality) {
        // The qualities 0, 1 and 2 go with channels 5, 6 and 7. Channel 6 passes with weights such
        // as {0, 10, 0}.
        const int channel = FirstDailyChannel + quality;
        const auto row = check.Row(RecruitingDataTable::TableName, channel);
        // A missing channel must not be used as an index below.
        if (!row.Require(channel < std::ssize(channels), "is missing")) continue;
        const auto weights = Weights(channels[channel]);
        row.Require(weights[quality] > 0 && std::ranges::count(weights, 0) == 2, "must give quality {} alone",
                    quality + 1);
    }

    const FreeRecruitingInfo& office = NamedTable<FreeRecruitingDataTable>(check).FreeRecruitingInfo;
    const auto row = check.Row(FreeRecruitingDataTable::TableName, "FreeRecruitingInfo");
    CheckWeights(row, office);
    row.Require(office.EmployeeNumber > 0, "offers nobody");
    const auto* research = NamedTable<TechnologyDataTable>(check).TechnologyInfos.Find(TechnologyId::RecruitingMinutes);
    // Without the research, or with an empty list of values, nothing is saved; max must not be
    // called on an empty list. Otherwise the largest value counts: 20 minutes need an interval of
    // more than 20 * OneMinSecond.
    const int minutesSaved = research && !research->AddonValue.empty() ? std::ranges::max(research->AddonValue) : 0;
    row.Require(office.AutoRefreshInterval > minutesSaved * TimeUtil::OneMinSecond, "research uses up the interval");

    const EmployeeCostInfo& costs = NamedTable<EmployeeCostDataTable>(check).CostInfo;
    // A ratio below 1 leaves something of a positive cost even when that share is taken off: 100
    // at 0.2 leaves 80.
    check.Row(EmployeeCostDataTable::TableName, "CostInfo")
        .Require(std::min({costs.CommonCost, costs.RareCost, costs.EpicCost}) > 0 && costs.FloatingRatio >= 0 &&
                     costs.FloatingRatio < 1,
                 "every salary must be positive");
}

CONTENT_RULE(EmployeeNames) {
    const auto& names = NamedTable<EmployeeNameDataTable>(check).Names;
    for (const EmployeeNameInfo& name : names) check.Row(EmployeeNameDataTable::TableName, name.Name).Text(name.Name);
    // Gender 1 is counted and everything else is taken as the other gender. The count must lie
    // strictly between none and all, so an empty list fails too.
    const auto male = std::ranges::count(names, 1, &EmployeeNameInfo::Genders);
    check.Row(EmployeeNameDataTable::TableName, "Names")
        .Require(male > 0 && male < std::ssize(names), "lacks a gender");

    for (const auto& [id, look] : NamedTable<EmployeeDataTable>(check).EmployeeInfos) {
        // This address is computed from gender and skin colour and does not come from a column, so
        // it is checked for every look in the table.
        check.Row(EmployeeDataTable::TableName, id)
            .Address<Sprite>(EmployeeDataEnquirer::GetDefaultBody(look.Genders, look.SkinColor));
    }
}

// The training modes are checked first because the largest number of offers among them decides how
// many common addons the last part asks for.
CONTENT_RULE(EmployeeAddons) {
    const auto& modes = NamedTable<EmployeeTrainingDataTable>(check).EmployeeTrainingInfos;
    int mostOffers = 0;
    // Each mode is tied to the one currency it must cost.
    for (const auto& [id, price] :
         {std::pair(TrainMode::Normal, ItemType::Cash), {TrainMode::HighLevel, ItemType::Token}}) {
        const auto row = check.Row(EmployeeTrainingDataTable::TableName, id);
        const EmployeeTrainingInfo* mode = modes.Find(id);
        // A missing mode is reported and adds nothing to mostOffers.
        if (!row.Require(mode != nullptr, "is missing")) continue;
        CheckWeights(row, *mode);
        row.Require(mode->ConsumptionType == price && mode->ConsumptionQuantity > 0, "must cost {}", EnumName(price));
        row.Require(mode->AddonNumber > 0 && mode->TimeSpent > 0, "must take time and offer something");
        mostOffers = std::max(mostOffers, mode->AddonNumber);
    }

    const auto& addons = NamedTable<EmployeeAddonDataTable>(check).EmployeeAddonInfos;
    for (const EmployeeAddonInfo& addon : addons) {
        const auto row = check.Row(EmployeeAddonDataTable::TableName, addon.AddonID);
        // The count includes the addon itself, so 1 means unique.
        row.Require(std::ranges::count(addons, addon.AddonID, &EmployeeAddonInfo::AddonID) == 1,
                    "the id is used twice");
        row.Require(addon.Quality >= QualityType::Common && addon.Quality <= QualityType::Epic, "has no quality");
        row.Require(addon.MinValue > 0 && addon.MinValue <= addon.MaxValue, "has no range of values");
        row.Require(addon.AddonType != AddonType::Null, "does nothing");
        // The floor plan has no seats to spare, and the vault must not shrink when somebody leaves a room.
        row.Require(SimWorldConst::RoomAddonProperty(addon.AddonType) != RoomPropertyType::Capacity, "gives capacity");
        row.Text(addon.Name);
        row.Text(addon.Description);
        row.Address<Sprite>(addon.Icon);
    }

    // Enough for the last training, and for a new employee before any room is built.
    const auto require = [&](int quality, int inAll, int withoutSector) {
        // Addons without a sector are part of both counts, so they also help to reach the total.
        int all = 0, unbound = 0;
        for (const EmployeeAddonInfo& addon : addons) {
            all += addon.Quality == quality;
            unbound += addon.Quality == quality && addon.Sector == SectorType::Null;
        }
        check.Row(EmployeeAddonDataTable::TableName, fmt::format("of quality {}", quality))
            .Require(all >= inAll && unbound >= withoutSector, "there must be {}, and {} without a sector", inAll,
                     withoutSector);
    };
    // An employee one short of MaxAddons may hold that many common ones and must still be offered
    // mostOffers others: with a limit of 5 and 3 offers, that takes 4 + 3 = 7.
    require(QualityType::Common, AddonIncubator::MaxAddons - 1 + mostOffers, 3);
    require(QualityType::Rare, AddonIncubator::MaxAddonsOfQuality, 1);
    require(QualityType::Epic, AddonIncubator::MaxAddonsOfQuality, 1);
}

// The dialog has no button of its own: a tap anywhere must close it.
CONTENT_RULE(AddonDetailCloses) {
    // Inactive objects are searched too, so a CloseImage that starts out hidden is enough.
    Assets::Load<Template>("Views/EmployeeAddonDetailView")->Inspect([&](SceneObject& view) {
        check.At("EmployeeAddonDetailView")
            .Require(static_cast<bool>(view.GetComponentInChildren<CloseImage>(Include::Inactive)),
                     "has no CloseImage");
    });
}

}  // namespace game
