// The add-ons that an employee can have.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "framework/tables/IDataTable.h"
#include "game/staff/employees/EmployeeModel.h"
#include "game/world/WorldTypes.h"

namespace game {

struct EmployeeAddonInfo {
    std::string ValueText(int value) const;

    int AddonID = 0;
    game::AddonType AddonType = game::AddonType::Null;
    int Quality = 0;
    int Name = 0;
    int Description = 0;
    // No new employee comes with it before a room of this sector is built.
    SectorType Sector = SectorType::Null;
    std::string Icon;
    bool Local = false;
    // MaxValue itself is never drawn, unless the two are equal.
    int MaxValue = 0;
    int MinValue = 0;
    // "%" for a percentage, or else what is written before the value.
    std::string Assemble;
    DESCRIBE(EmployeeAddonInfo, (), AddonID, AddonType, Quality, Name, Description, Sector, Icon, Local, MaxValue,
             MinValue, Assemble)
};

struct EmployeeAddonDataTable : DataTable<EmployeeAddonInfo> {
    static constexpr char TableName[] = "EmployeeAddon";
    using SectorFilter = std::function<bool(SectorType)>;

    const EmployeeAddonInfo* GetAddonInfo(int id) const;
    // Draws one of that quality that is not among `taken`, from the rows that need no sector or one that passes the
    // filter, if there is a filter. None when no such row is left.
    std::optional<EmployeeAddonModelInfo> RandomAddon(int quality, std::span<const EmployeeAddonModelInfo> taken,
                                                      const SectorFilter& filter = {}) const;

    std::vector<EmployeeAddonInfo> EmployeeAddonInfos;
    DESCRIBE(EmployeeAddonDataTable, (), EmployeeAddonInfos)
};

}  // namespace game
