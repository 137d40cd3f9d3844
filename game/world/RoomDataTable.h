// The tables that tune rooms: the rooms themselves, their add-ons, and the group of add-ons that each level offers.
#pragma once

#include <string>
#include <vector>

#include "framework/tables/IDataTable.h"
#include "game/Namespace.h"
#include "game/shell/player/ItemType.h"
#include "game/world/AddonType.h"
#include "game/world/WorldTypes.h"
#include "platform/core/Math.h"

namespace game {

// A room or a technology, and the level that it must have.
struct RoomRequire {
    // From "id,level". Throws for any other text.
    static RoomRequire Parse(std::string_view text);

    int requireId = 0;
    int level = 0;
};

struct RoomInfo {
    int ID = 0;
    int Name = 0;
    int Desc = 0;
    std::string Icon;
    game::RoomType RoomType = game::RoomType::Office;
    game::SectorType SectorType = game::SectorType::Null;
    int MaxLevel = 0;
    int UnlockStar = 0;
    int UpgradeExtraGem = 0;
    // Customers a minute that the room draws to its sector.
    float SpawnEnhance = 0;
    // The room's own staff, for rooms that are not run by an employee.
    int PuppetId = 0;
    Vector3 CameraPos{0};
    float CameraSize = 0;
    Vector3 FeverPos{0};

    // Placement groups.
    std::string StarHub, BuildHub, UpgradeHub, EmployeeHub, TrashHub, TrashMod, BuildingHub, SkillMod, TriggerMod;
    std::vector<std::string> SkillAddonHub;
    // By level, from 0 to MaxLevel: groups apart by commas.
    std::vector<std::string> Mods;

    // By the level that is being left, from 0. Past the end of its list a level has no requirement.
    std::vector<std::string> RoomRequire, TechRequire;
    std::vector<ItemType> UpgradeCostType;
    std::vector<int> UpgradeCost, UpgradeTime;

    // By level - 1.
    std::vector<std::string> PreviewIcon, ChairMods;
    std::vector<float> ServeTime, Salary;
    std::vector<int> Revenue, TrashCount, Capacity, AddonGroup;

    DESCRIBE(RoomInfo, (), ID, Name, Desc, Icon, PreviewIcon, StarHub, BuildHub, UpgradeHub, EmployeeHub, TrashHub,
             TrashMod, BuildingHub, SkillMod, SkillAddonHub, RoomType, SectorType, MaxLevel, RoomRequire, TechRequire,
             TriggerMod, ChairMods, Mods, UnlockStar, UpgradeCostType, UpgradeCost, UpgradeTime, ServeTime, Revenue,
             TrashCount, Capacity, Salary, AddonGroup, SpawnEnhance, PuppetId, CameraPos, CameraSize, UpgradeExtraGem,
             FeverPos)
};

struct RoomDataTable : DataTable<RoomInfo> {
    static constexpr char TableName[] = "Room";

    const RoomInfo* GetInfo(int id) const { return RoomInfos.Find(id); }

    OrderedMap<int, RoomInfo> RoomInfos;
    DESCRIBE(RoomDataTable, (), RoomInfos)
};

struct RoomAddonInfo {
    int ID = 0;
    int Name = 0;
    int Desc = 0;
    int NextDesc = 0;
    std::string Icon;
    game::AddonType AddonType = game::AddonType::Null;
    // Entry n is the price of level n + 1, and its whole effect.
    std::vector<int> UpgradeCost;
    std::vector<float> Value;
    DESCRIBE(RoomAddonInfo, (), ID, Name, Desc, NextDesc, Icon, AddonType, UpgradeCost, Value)
};

struct RoomAddonDataTable : DataTable<RoomAddonInfo> {
    static constexpr char TableName[] = "RoomAddon";

    const RoomAddonInfo* GetInfo(int id) const { return RoomAddonInfos.Find(id); }

    OrderedMap<int, RoomAddonInfo> RoomAddonInfos;
    DESCRIBE(RoomAddonDataTable, (), RoomAddonInfos)
};

struct RoomAddonGroupInfo {
    int ID = 0;
    std::vector<int> Addons;
    // The rewards of the three milestones.
    std::vector<ItemType> BonusTypes;
    std::vector<int> BonusNumbers;
    // What a milestone that pays gems adds to the gem bank besides.
    int ExtraGem = 0;
    DESCRIBE(RoomAddonGroupInfo, (), ID, Addons, BonusTypes, BonusNumbers, ExtraGem)
};

struct RoomAddonGroupDataTable : DataTable<RoomAddonGroupInfo> {
    static constexpr char TableName[] = "RoomAddonGroup";

    const RoomAddonGroupInfo* GetInfo(int id) const { return RoomAddonGroupInfos.Find(id); }

    OrderedMap<int, RoomAddonGroupInfo> RoomAddonGroupInfos;
    DESCRIBE(RoomAddonGroupDataTable, (), RoomAddonGroupInfos)
};

}  // namespace game
