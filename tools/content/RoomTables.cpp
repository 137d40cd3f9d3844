/*
 * Builds the tables of rooms, add-ons and add-on groups from one source file and the floor plan. A
 * room starts as a copy of its kind, and its own row is then read into that copy. AddRoom takes
 * the camera, the positions and the group names from the plan, then works out a group of add-ons
 * for each level. The plan is surveyed afresh from the sources, so BuildWorld need not have run,
 * but BuildIndexes has to come later for the tables to be listed.
 */
#include "tools/content/RoomTables.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "game/world/RoomDataTable.h"
#include "platform/core/File.h"
#include "platform/core/Json.h"
#include "tools/content/DerivedTables.h"
#include "tools/content/FloorPlan.h"
#include "tools/content/TableSource.h"

namespace tools {
namespace {

using namespace game;

constexpr char Source[] = "world/rooms.json";
// From a point of the ground to the camera that has it in the middle of its view.
constexpr Vector3 CameraOffset{12.64f, 15, 12.64f};
constexpr int SkillMarkers = 3;

// One number for every level, or one for each.
struct ByLevel {
    void ReadJson(JsonReader json) { json.IsArray() ? json.To(values) : json.To(values.emplace_back()); }
    // Levels count from 1, so {4, 5, 6} gives 5 at level 2. A list that is too short throws
    // std::out_of_range, which AddRoom turns into an error that names the room and level.
    float At(int level) const { return values.at(values.size() == 1 ? 0 : level - 1); }

    std::vector<float> values;
};

struct AddonSource : RoomAddonInfo {
    ByLevel steps, gain;
    // A factor on the room's add-on price for the level; 1 leaves it as it is.
    float price = 1;
    DESCRIBE(AddonSource, (RoomAddonInfo), steps, gain, price)
};

// Read first from the room's kind, and then from the room itself.
struct RoomSource : RoomInfo {
    std::vector<AddonSource> addons;
    ByLevel addonPrice;
    DESCRIBE(RoomSource, (RoomInfo), addons, addonPrice)
};

struct Milestones {
    ByLevel cash, tokens, gems, bankGems;
    DESCRIBE(Milestones, (), cash, tokens, gems, bankGems)
};

// Two significant digits, and a multiple of 5 at the least.
int RoundPrice(double price) {
    // For 1234 the unit is 100, giving 1200; for 37 it would be 1, so 5 takes over and gives 35. A
    // price below 2.5 becomes 0.
    const double unit = std::max(5.0, std::pow(10, std::floor(std::log10(price)) - 1));
    return ToInt(std::round(price / unit) * unit);
}

class RoomTables {
public:
    RoomTables(JsonReader source, const FloorPlan& plan) : _plan(plan) {
        // The growth, milestones and kinds have to be read before the rooms, since AddRoom already
        // uses them while the rows are being read.
        source.Member("addonPriceGrowth", _priceGrowth);
        source.Member("milestones", _milestones);
        std::map<std::string, RoomSource> kinds;
        source.Member("kinds", kinds);

        source.ReadMember("rooms", [&](JsonReader rows) {
            rows.ForEachElement([&](JsonReader row) {
                std::string kind;
                row.Member("kind", kind);
                if (!kinds.contains(kind)) throw Error("there is no kind \"{}\"", kind);
                RoomSource room = kinds.at(kind);
                row.To(room);
                AddRoom(std::move(room));
            });
        });
    }

    void Write(const std::filesystem::path& output) const {
        WriteFile(TablePath(output, _rooms.TableName), ToJson(_rooms));
        WriteFile(TablePath(output, _addons.TableName), ToJson(_addons));
        WriteFile(TablePath(output, _groups.TableName), ToJson(_groups));
    }

private:
    void AddRoom(RoomSource room) {
        // Without types of its own, the room pays cash at each level.
        if (room.UpgradeCostType.empty()) room.UpgradeCostType.assign(room.MaxLevel, ItemType::Cash);
        Locate(room);
        for (int level = 1; level <= room.MaxLevel && !room.addons.empty(); ++level) {
            try {
                room.AddonGroup.push_back(AddGroup(room, level));
            } catch (const std::out_of_range&) {
                throw Error("a list for the add-ons of room {} ends before level {}", room.ID, level);
            }
        }
        // A room listed twice may fail sooner, in AddGroup, because its add-ons get the same ids
        // again.
        if (!_rooms.RoomInfos.TryAdd(room.ID, room)) throw Error("the room {} is there twice", room.ID);
    }

    // A room names whichever of its groups the floor plan has.
    void Locate(RoomInfo& room) const {
        const FloorPlan::Lot* lot = _plan.FindLot(room.ID);
        if (!lot) throw Error("the floor plan has no lot {}", room.ID);
        room.CameraPos = lot->center + CameraOffset;
        // A lot of 10 by 8 gives 13.5; one of 6 by 6 gives 9, raised to 12, and one of 20 by 16
        // gives 27, cut to 24.
        room.CameraSize = std::clamp(0.75f * (lot->size.x + lot->size.y), 12.0f, 24.0f);
        room.FeverPos = lot->center + 2.5f * Up;

        // `first` is added for the look-up but not to the result. For chairs, "room_101_chair2_1"
        // has to exist, and "room_101_chair2_" is returned for the chair number to be added. These
        // names must match what the plan's group patterns produce.
        const auto group = [&](const std::string& role, const char* first = "") {
            const std::string name = fmt::format("room_{}_{}", room.ID, role);
            return _plan.placements.GetInfos(name + first) ? name : std::string();
        };
        // Whatever the source gave for these names is replaced, with an empty one where the plan
        // has no such group.
        room.TriggerMod = group("trigger");
        room.StarHub = group("star");
        room.BuildHub = group("build");
        room.UpgradeHub = group("upgrade");
        room.BuildingHub = group("building");
        room.EmployeeHub = group("employee");
        room.TrashHub = group("trashhub");
        room.TrashMod = group("trash");
        room.SkillMod = group("skill");
        for (int n = 1; n <= SkillMarkers; ++n) room.SkillAddonHub.push_back(group(fmt::format("skillhub{}", n)));
        // Gaps are dropped from this list, while Mods and ChairMods keep their empty entries
        // because there the index stands for the level.
        std::erase(room.SkillAddonHub, "");

        // Mods starts at level 0, but the two lists below start at level 1, so their index is the
        // level less one.
        for (int level = 0; level <= room.MaxLevel; ++level) room.Mods.push_back(group(fmt::format("lv{}", level)));
        for (int level = 1; level <= room.MaxLevel; ++level) {
            room.ChairMods.push_back(group(fmt::format("chair{}_", level), "1"));
            room.PreviewIcon.push_back(fmt::format("World/Previews/room_{}_lv{}.png", room.ID, level));
        }
    }

    // A group's id is the room's followed by the level; an add-on's is the group's followed by its place in the kind.
    int AddGroup(const RoomSource& room, int level) {
        const float price = room.addonPrice.At(level);
        // Level 2 of room 101 is group 1012, and its third add-on is 10123. Levels and places must
        // stay below 10, or the ids run into those of a neighbour. The cash bonus is a multiple of
        // the add-on price, so it moves with it.
        RoomAddonGroupInfo group{
            .ID = room.ID * 10 + level,
            .BonusTypes = {ItemType::Cash, ItemType::Token, ItemType::Gem},
            .BonusNumbers = {RoundPrice(price * _milestones.cash.At(level)), ToInt(_milestones.tokens.At(level)),
                             ToInt(_milestones.gems.At(level))},
            .ExtraGem = ToInt(_milestones.bankGems.At(level))};

        for (int place = 1; const AddonSource& source : room.addons) {
            RoomAddonInfo addon = source;
            // The place counts up even for an add-on that is skipped below, so the ids of the
            // others do not shift from level to level.
            addon.ID = group.ID * 10 + place++;
            for (int step = 0; step < ToInt(source.steps.At(level)); ++step) {
                // With a price of 100, a factor of 1 and a growth of 1.5, the steps cost 100, 150
                // and 230, the last rounded from 225.
                addon.UpgradeCost.push_back(RoundPrice(price * source.price * std::pow(_priceGrowth, step)));
                // Values are totals, not increments: a gain of 5 gives 5, 10 and 15.
                addon.Value.push_back(source.gain.At(level) * static_cast<float>(step + 1));
            }
            // An add-on with no steps at this level is left out of the group and the table.
            if (addon.Value.empty()) continue;
            group.Addons.push_back(addon.ID);
            if (!_addons.RoomAddonInfos.TryAdd(addon.ID, addon)) throw Error("two add-ons have the id {}", addon.ID);
        }
        _groups.RoomAddonGroupInfos[group.ID] = group;
        return group.ID;
    }

    const FloorPlan& _plan;
    double _priceGrowth = 1;
    Milestones _milestones;
    RoomDataTable _rooms;
    RoomAddonDataTable _addons;
    RoomAddonGroupDataTable _groups;
};

}  // namespace

void BuildRoomTables(const ContentFolders& folders) {
    Catalog catalog;
    catalog.AddFolder(folders.source);
    // This stays outside the try, since errors in the plan name their own mark and do not come
    // from the rooms file.
    const FloorPlan plan = FloorPlan::Survey(catalog);
    const std::string name = fmt::format("content/{}", Source);
    const std::string text = ExpandTable(ReadFile(folders.source / Source), name).dump();
    try {
        RoomTables(JsonReader::Parse(text), plan).Write(folders.output);
    } catch (const Error& error) {
        throw Error("{}: {}", name, error.what());
    }
}

}  // namespace tools
