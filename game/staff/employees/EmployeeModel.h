// The save record of the hired employees.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/save/DataModel.h"
#include "game/Namespace.h"
#include "game/world/AddonType.h"

namespace game {

struct EmployeeAddonModelInfo {
    int AddonID = 0;
    int Quality = 0;
    // Whether it acts on the employee's room only, or on the whole world.
    bool Local = false;
    game::AddonType AddonType = game::AddonType::Null;
    int Value = 0;
    DESCRIBE(EmployeeAddonModelInfo, (), AddonID, Quality, Local, AddonType, Value)
};

struct EmployeeModelInfo {
    // From 1; 0 stands for no employee everywhere.
    std::uint32_t Serial = 0;
    int Quality = 0;
    // The look: a row of the table "Employee".
    int EmployeeID = 0;
    // 0 while they work nowhere.
    int RoomID = 0;
    int Name = 0;
    // Cash a minute.
    int Cost = 0;
    std::vector<EmployeeAddonModelInfo> Addons;
    DESCRIBE(EmployeeModelInfo, (), Serial, Quality, EmployeeID, RoomID, Name, Cost, Addons)
};

struct EmployeeModel : DataModel<EmployeeModel> {
    // Throws when the serial is there already.
    void AddInfo(std::shared_ptr<EmployeeModelInfo> info);
    void RemoveInfo(std::uint32_t serial);
    std::shared_ptr<EmployeeModelInfo> GetInfo(std::uint32_t serial) const;
    bool Contain(std::uint32_t serial) const { return GetInfo(serial) != nullptr; }
    void OnAfterDeserialize() override;

    // In the order of hiring.
    std::vector<std::shared_ptr<EmployeeModelInfo>> EmployeeModelInfos;
    // The last serial handed out.
    std::uint32_t Serial = 0;
    DESCRIBE(EmployeeModel, (), EmployeeModelInfos, Serial)
};

}  // namespace game
