/*
 * Finds add-on rows and draws random add-ons from them. RandomAddon gathers the rows that fit
 * before it picks, so it fails only when none does.
 */
#include "game/staff/employees/EmployeeAddonDataTable.h"

#include <algorithm>

#include "framework/util/RandomUtil.h"

namespace game {

// A value of 15 reads "+15%" with "%", and "x15" with "x".
std::string EmployeeAddonInfo::ValueText(int value) const {
    return Assemble == "%" ? fmt::format("+{}%", value) : fmt::format("{}{}", Assemble, value);
}

const EmployeeAddonInfo* EmployeeAddonDataTable::GetAddonInfo(int id) const {
    const auto found = std::ranges::find(EmployeeAddonInfos, id, &EmployeeAddonInfo::AddonID);
    return found == EmployeeAddonInfos.end() ? nullptr : &*found;
}

std::optional<EmployeeAddonModelInfo> EmployeeAddonDataTable::RandomAddon(int quality,
                                                                          std::span<const EmployeeAddonModelInfo> taken,
                                                                          const SectorFilter& filter) const {
    std::vector<const EmployeeAddonInfo*> rows;
    for (const EmployeeAddonInfo& row : EmployeeAddonInfos) {
        // A repeat is judged by id alone, whatever the value of the add-on already taken.
        if (row.Quality != quality || std::ranges::count(taken, row.AddonID, &EmployeeAddonModelInfo::AddonID))
            continue;
        // The filter is tested before it is called, because calling an empty std::function throws.
        if (row.Sector == SectorType::Null || !filter || filter(row.Sector)) rows.push_back(&row);
    }
    if (rows.empty()) return std::nullopt;

    const EmployeeAddonInfo& row = *RandomUtil::Pick(rows);
    // With a MinValue of 5 and a MaxValue of 10 the value is one of 5 to 9.
    return EmployeeAddonModelInfo{.AddonID = row.AddonID,
                                  .Quality = quality,
                                  .Local = row.Local,
                                  .AddonType = row.AddonType,
                                  .Value = RandomUtil::Range(row.MinValue, row.MaxValue)};
}

}  // namespace game
