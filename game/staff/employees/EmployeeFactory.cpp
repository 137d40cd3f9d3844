/*
 * Makes new employees from the tables. The quality is drawn first and decides the salary and the
 * first add-on, while the look decides which names are possible. The result is only returned:
 * putting it in a record and saving is up to the caller.
 */
#include "game/staff/employees/EmployeeFactory.h"

#include "game/world/SimWorld.h"

namespace game {
namespace {

constexpr int FewestAddons = 2;
constexpr int MostAddons = 3;

bool FlipCoin() { return RandomUtil::Range(0, 2) == 1; }

}  // namespace

EmployeeModelInfo EmployeeFactory::GenerateEmployee(const RecruitingInfo& weights) const {
    const int quality = weights.RandomQuality();
    const int lookCount = static_cast<int>(_data.looks.EmployeeInfos.size());
    // Range leaves out its upper end, so 20 looks give ids 1 to 20. A gap in the ids would make
    // this lookup null.
    const EmployeeInfo& look = *_data.looks.GetInfo(RandomUtil::Range(1, lookCount + 1));
    return {.Serial = ++_data.roster->Serial,
            .Quality = quality,
            .EmployeeID = look.ID,
            .Name = _data.names.RandomName(look.Genders),
            .Cost = RandomCost(quality),
            .Addons = RandomAddons(quality)};
}

int EmployeeFactory::RandomCost(int quality) const {
    const EmployeeCostInfo& costs = _data.costs;
    const int base = std::array{costs.CommonCost, costs.RareCost, costs.EpicCost}.at(quality - QualityType::Common);
    const bool isAbove = FlipCoin();
    // A base of 1000 and a ratio of 0.2 give a deviation of up to 200, and so a salary between 800
    // and 1200.
    const int deviation = ToInt(RandomUtil::Range(0.0f, costs.FloatingRatio) * static_cast<float>(base));
    return isAbove ? base + deviation : base - deviation;
}

// One of the employee's own quality, for every other epic employee a rare one too, and common ones for the rest.
std::vector<EmployeeAddonModelInfo> EmployeeFactory::RandomAddons(int quality) const {
    const auto isBuilt = [](SectorType sector) { return Module<SimWorld>()->HasSectorOfBuilding(sector); };
    std::vector<EmployeeAddonModelInfo> addons;
    const int count = RandomUtil::Range(FewestAddons, MostAddons + 1);
    for (int i = 0; i < count; ++i) {
        const bool isRare = i == 1 && quality == QualityType::Epic && FlipCoin();
        const int addonQuality = i == 0 ? quality : isRare ? QualityType::Rare : QualityType::Common;
        // When no row fits, the employee simply gets one add-on fewer.
        if (const auto addon = _data.addons.RandomAddon(addonQuality, addons, isBuilt)) addons.push_back(*addon);
    }
    return addons;
}

}  // namespace game
