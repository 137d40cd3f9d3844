// What the world's code relies on in the tables of rooms, and that a new game can reach all that they offer.
#include <algorithm>
#include <map>

#include "game/shell/scene/SceneConfig.h"
#include "game/staff/technology/TechnologyDataTable.h"
#include "game/world/RoomData.h"
#include "game/world/SimWorldConst.h"
#include "platform/assets/Sprite.h"
#include "tools/content/ContentCheck.h"
#include "tools/content/FloorPlan.h"

namespace tools {
namespace {

using namespace game;
using Place = ContentCheck::Place;

// Properties are floats, which count exactly only up to here.
constexpr int FloatLimit = 1 << 24;
// Also the capacity the vault must have at its first level, which RoomsCanBeReached compares with
// this.
constexpr int StartingCash = 1000;
constexpr int StartingGems = 50;
// The playthrough reads this room's capacity to tell which prices can be paid at all.
constexpr int VaultId = 1501;
// The first counter, the cleaning room and its first cleaner.
constexpr int GettingStarted[] = {70101, 901, 90101};
constexpr float LargestZoom = 27;

// The four tables that the room rules read together, with the lookups that join them. It holds
// references and copies nothing, so it must not outlive the tables.
struct Tables {
    explicit Tables(ContentCheck& check)
        : rooms(check.Table<RoomDataTable>(RoomDataTable::TableName).RoomInfos),
          groups(check.Table<RoomAddonGroupDataTable>(RoomAddonGroupDataTable::TableName).RoomAddonGroupInfos),
          addons(check.Table<RoomAddonDataTable>(RoomAddonDataTable::TableName).RoomAddonInfos),
          techs(check.Table<TechnologyDataTable>(TechnologyDataTable::TableName).TechnologyInfos) {}

    // Of one level, or of all. What is missing is left out here and reported by its own rule.
    std::vector<const RoomAddonInfo*> AddonsOf(const RoomInfo& room, std::optional<int> level = std::nullopt) const {
        // Groups are stored from index 0 and levels count from 1, so level 2 takes AddonGroup[1].
        // Level 0, a room not yet built, matches no group and gives an empty list.
        std::vector<const RoomAddonInfo*> found;
        for (int index = 0; index < std::ssize(room.AddonGroup); ++index) {
            const RoomAddonGroupInfo* group = groups.Find(room.AddonGroup[index]);
            // Without a level, value_or yields the very number it is compared with, so every group
            // passes.
            if (!group || level.value_or(index + 1) != index + 1) continue;
            for (const int id : group->Addons) {
                // Add-ons without values are dropped, which lets AddonTotal take the last value of
                // whatever it gets.
                if (const RoomAddonInfo* addon = addons.Find(id); addon && !addon->Value.empty())
                    found.push_back(addon);
            }
        }
        return found;
    }

    // What the room has of a property once all its add-ons are bought.
    float AddonTotal(const RoomInfo& room, RoomPropertyType property) const {
        float total = 0;
        for (const RoomAddonInfo* addon : AddonsOf(room)) {
            // Only the last value of an add-on counts, as it replaces the earlier ones: values 1,
            // 2, 5 add 5, not 8.
            if (SimWorldConst::RoomAddonProperty(addon->AddonType) == property) total += addon->Value.back();
        }
        return total;
    }

    // The most a room can ever hold: its best level plus all capacity add-ons. A highest capacity
    // of 10 with add-ons ending at 2 and 3 gives 15.
    int TopCapacity(const RoomInfo& room) const {
        if (room.RoomType != RoomType::Dept) {
            return room.Capacity.empty()
                       ? 0
                       : std::ranges::max(room.Capacity) + ToInt(AddonTotal(room, RoomPropertyType::Capacity));
        }
        int total = 0;
        for (int number = 1; number <= room.MaxLevel; ++number) {
            // A department holds what its cubes hold. Cube number n opens at department level n,
            // so MaxLevel is also the last number to look for; numbers without a room are passed
            // over.
            if (const RoomInfo* cube = rooms.Find(CubeId(room.ID, number))) total += TopCapacity(*cube);
        }
        return total;
    }

    const OrderedMap<int, RoomInfo>& rooms;
    const OrderedMap<int, RoomAddonGroupInfo>& groups;
    const OrderedMap<int, RoomAddonInfo>& addons;
    const OrderedMap<int, TechnologyInfo>& techs;
};

Place RoomPlace(ContentCheck& check, int id) { return check.At(fmt::format("content/world/rooms.json, room {}", id)); }

// Decides how long the AddonGroup and ServeTime columns must be: departments and vaults have to
// leave them empty.
bool HasAddons(const RoomInfo& room) { return room.RoomType != RoomType::Dept && room.RoomType != RoomType::Vault; }
// Used both to count stars in the playthrough and to demand a Salary column.
bool EarnsStars(const RoomInfo& room) { return room.RoomType == RoomType::Office || room.RoomType == RoomType::Cube; }

// An add-on acts if its type maps to a property and the sector lists that type among the
// property's ratios or its values. The property is read only once it is known to exist.
bool ActsIn(SectorType sector, AddonType type) {
    const auto property = SimWorldConst::RoomAddonProperty(type);
    return property && (std::ranges::count(SimWorldConst::RoomPropertyAddonRatioList(sector, *property), type) ||
                        std::ranges::count(SimWorldConst::RoomPropertyAddonValueList(sector, *property), type));
}

// Entry n holds what the step from level n to n + 1 requires, so entry 0 is about building the
// room. A list that ends earlier means no requirement.
std::optional<RoomRequire> RequireAt(const std::vector<std::string>& texts, int level) {
    return level < std::ssize(texts) ? std::optional(RoomRequire::Parse(texts[level])) : std::nullopt;
}

// Buys whatever can be bought, with no regard for time, until nothing more can.
class Playthrough {
public:
    explicit Playthrough(const Tables& tables) : _tables(tables) {
        // All rooms need their level before the first step is tried, because counting stars and
        // checking requirements look at other rooms too.
        for (const auto& [id, room] : tables.rooms) _levels[id] = SimWorldConst::RoomDefaultLevel(id);
        // Passes over all rooms, raising each by at most one level, until a whole pass changes
        // nothing. Later rooms already profit from what earlier ones gained in the same pass. It
        // ends because levels only rise and stop at MaxLevel.
        for (bool advanced = true; advanced;) {
            advanced = false;
            for (const auto& [id, room] : tables.rooms) {
                if (!CanAdvance(room)) continue;
                ++_levels[id];
                advanced = true;
            }
        }
    }

    // An unknown room is at -1, below level 0, so a requirement that names it is not met.
    int Level(int roomId) const { return _levels.ValueOr(roomId, -1); }
    // Whether every add-on of the room's current level can be bought to the end. Purchases are
    // made one by one, so the dearest price decides, not the sum. An unbuilt room has no add-ons
    // and passes.
    bool CanFillLevel(const RoomInfo& room) const {
        return std::ranges::all_of(_tables.AddonsOf(room, Level(room.ID)), [this](const RoomAddonInfo* addon) {
            return Holds(std::ranges::max(addon->UpgradeCost));
        });
    }

private:
    // Time does not matter here, so a price is payable as soon as the vault can hold it in one go.
    // A vault at level 1 reads Capacity[0]; at 1000, a price of 1000 still fits.
    bool Holds(int cash) const { return cash <= _tables.rooms.at(VaultId).Capacity.at(Level(VaultId) - 1); }

    int Stars() const {
        int levels = 0;
        for (const auto& [id, room] : _tables.rooms) {
            // The current level counts only if its add-ons can all be bought. With three
            // milestones, a room at level 3 brings 9 stars, or 6 if one of them is too dear.
            if (EarnsStars(room)) levels += Level(id) - (CanFillLevel(room) ? 0 : 1);
        }
        return levels * static_cast<int>(RoomData::Milestones.size());
    }

    // Works out from scratch whether a technology can get to the level; nothing researched is
    // recorded. Each price on the way must fit in the vault. The technology it depends on needs
    // level 1, and so on down the chain, which must end at a Condition of 0.
    bool CanResearch(int techId, int level) const {
        const TechnologyInfo& tech = _tables.techs.at(techId);
        for (int each = 0; each < level; ++each) {
            if (each >= tech.MaxLevel || !Holds(tech.Cost.at(each))) return false;
        }
        return tech.Star <= Stars() && (tech.Condition == 0 || CanResearch(tech.Condition, 1));
    }

    bool CanAdvance(const RoomInfo& room) const {
        const int level = Level(room.ID);
        // This comes first because the columns below have MaxLevel entries and are read at the
        // current level. A room also has to fill its present level before it moves on.
        if (level >= room.MaxLevel || !CanFillLevel(room) || Stars() < room.UnlockStar) return false;
        // The third cube of a department waits until the department is at level 3.
        if (room.RoomType == RoomType::Cube && Level(DepartmentId(room.ID)) < RoomNumber(room.ID)) return false;
        // Only cash is held against the vault; a price in gems does not stop the playthrough.
        if (room.UpgradeCostType.at(level) == ItemType::Cash && !Holds(room.UpgradeCost.at(level))) return false;
        const auto other = RequireAt(room.RoomRequire, level);
        const auto tech = RequireAt(room.TechRequire, level);
        return (!other || Level(other->requireId) >= other->level) &&
               (!tech || CanResearch(tech->requireId, tech->level));
    }

    const Tables& _tables;
    OrderedMap<int, int> _levels;
};

}  // namespace

CONTENT_RULE(RoomsAreComplete) {
    const Tables tables(check);
    for (const auto& [id, room] : tables.rooms) {
        const Place place = RoomPlace(check, id);
        place.Text(room.Name);
        place.Text(room.Desc);
        place.Address<Sprite>(room.Icon);
        const auto counts = [&](const auto& list, int count, const char* column) {
            place.Require(std::ssize(list) == count, "{} must have {} entries", column, count);
        };
        // How many levels need add-ons and serving times: all of them, or none for a department or
        // vault.
        const int served = HasAddons(room) ? room.MaxLevel : 0;
        // Mods has an entry for level 0 as well, while the other columns start with the step to
        // level 1. A room with MaxLevel 3 has four Mods and three prices.
        counts(room.Mods, room.MaxLevel + 1, "Mods");
        counts(room.PreviewIcon, room.MaxLevel, "PreviewIcon");
        counts(room.UpgradeCost, room.MaxLevel, "UpgradeCost");
        counts(room.UpgradeCostType, room.MaxLevel, "UpgradeCostType");
        counts(room.UpgradeTime, room.MaxLevel, "UpgradeTime");
        counts(room.AddonGroup, served, "AddonGroup");
        counts(room.ServeTime, served, "ServeTime");
        // A department's capacity is the sum of its cubes, so it needs no column of its own.
        if (room.RoomType != RoomType::Dept) counts(room.Capacity, room.MaxLevel, "Capacity");
        if (room.RoomType == RoomType::Office) counts(room.Revenue, room.MaxLevel, "Revenue");
        if (EarnsStars(room)) counts(room.Salary, room.MaxLevel, "Salary");

        const bool takesGems = room.RoomType != RoomType::Vault && room.RoomType != RoomType::Season;
        for (const ItemType item : room.UpgradeCostType) {
            place.Require(item == ItemType::Cash || (item == ItemType::Gem && takesGems), "cannot be paid in {}",
                          EnumName(item));
        }
        // Zero is a valid price. The upper bound, 16777216, is where floats stop telling
        // neighbouring whole numbers apart.
        for (const int price : room.UpgradeCost) place.Require(price >= 0 && price < FloatLimit, "costs {}", price);
        place.Require(tables.TopCapacity(room) < FloatLimit, "its capacity is too large");
        place.Require(room.RoomType != RoomType::Season || room.UnlockStar == 0, "a seasonal room needs no stars");
        if (room.RoomType == RoomType::Cube) place.Key(tables.rooms, DepartmentId(id), "department");

        for (const std::string& text : room.RoomRequire) {
            const RoomInfo* other = tables.rooms.Find(RoomRequire::Parse(text).requireId);
            place.Require(other && (other->RoomType == RoomType::Office || other->RoomType == RoomType::Dept),
                          "\"{}\" names no office or department", text);
        }
        for (const std::string& text : room.TechRequire)
            place.Key(tables.techs, RoomRequire::Parse(text).requireId, "technology");
    }
}

CONTENT_RULE(RoomAddonsAct) {
    const Tables tables(check);
    for (const auto& [id, room] : tables.rooms) {
        const Place place = RoomPlace(check, id);
        for (const int groupId : room.AddonGroup) {
            // A missing group is reported by Key, and the rest of this round, which reads the
            // group, is skipped.
            if (!place.Key(tables.groups, groupId, "add-on group")) continue;
            const RoomAddonGroupInfo& group = tables.groups.at(groupId);
            place.Require(!group.Addons.empty(), "its group {} has no add-on", groupId);
            place.Require(group.BonusTypes.size() == RoomData::Milestones.size() &&
                              group.BonusNumbers.size() == RoomData::Milestones.size(),
                          "its group {} needs one bonus for each milestone", groupId);
            for (const int addonId : group.Addons) place.Key(tables.addons, addonId, "add-on");
        }
        for (const RoomAddonInfo* addon : tables.AddonsOf(room)) {
            for (const int text : {addon->Name, addon->Desc, addon->NextDesc}) place.Text(text);
            place.Address<Sprite>(addon->Icon);
            place.Require(ActsIn(room.SectorType, addon->AddonType), "{} does nothing here",
                          AddonTypeName(addon->AddonType));
            place.Require(addon->UpgradeCost.size() == addon->Value.size(), "add-on {} needs a price for each value",
                          addon->ID);
        }
        // Discounts of all levels add up: add-ons ending at 60 and 50 make 110 and fail, while
        // exactly 100 passes.
        place.Require(tables.AddonTotal(room, RoomPropertyType::AddonUpgradeCostSub) <= 100,
                      "its add-on discounts exceed 100");
    }
}

CONTENT_RULE(RoomsFitTheirLots) {
    const Tables tables(check);
    const FloorPlan plan = FloorPlan::Survey(Assets::GetCatalog());
    for (const auto& [id, room] : tables.rooms) {
        const Place place = RoomPlace(check, id);
        // The builder leaves a group's name empty where the floor plan lacks it.
        std::vector<std::string> groups = room.Mods;
        // Collects every name the room relies on, so that one search for an empty string covers
        // levels and markers alike. The employee and trash hubs join only where the room has a use
        // for them.
        groups.insert(groups.end(), {room.BuildHub, room.UpgradeHub, room.StarHub, room.BuildingHub});
        if (room.RoomType == RoomType::Office) groups.push_back(room.EmployeeHub);
        if (!room.TrashCount.empty()) groups.push_back(room.TrashHub);
        place.Require(!std::ranges::count(groups, ""), "the floor plan lacks one of its levels or markers");

        const int capacity = tables.TopCapacity(room);
        const int places = plan.FindLot(id)->capacity;
        // A lot with 0 places sets no limit. Otherwise the capacity with all add-ons bought must
        // fit, not just that of the first level.
        place.Require(places == 0 || capacity <= places, "its capacity grows to {}, but its lot has {} places",
                      capacity, places);
    }
}

CONTENT_RULE(RoomsCanBeReached) {
    const Tables tables(check);
    RoomPlace(check, VaultId)
        .Require(tables.rooms.at(VaultId).Capacity.at(0) == StartingCash, "must start at {}", StartingCash);

    // The three first rooms are paid from one budget, in order: prices of 400, 300 and 300 in cash
    // leave 600, 300 and 0.
    std::map<ItemType, int> budget{{ItemType::Cash, StartingCash}, {ItemType::Gem, StartingGems}};
    for (const int id : GettingStarted) {
        const RoomInfo& room = tables.rooms.at(id);
        // Subtracts first and then keeps what remains. A currency that is not in the budget starts
        // at 0, so any price in it ends below zero and is reported.
        const int left = budget[room.UpgradeCostType.at(0)] -= room.UpgradeCost.at(0);
        const auto other = RequireAt(room.RoomRequire, 0);
        // A required room counts with the level it has by default, whatever this loop has bought
        // before.
        const bool isOpen = room.UnlockStar == 0 && room.TechRequire.empty() &&
                            (!other || other->level <= SimWorldConst::RoomDefaultLevel(other->requireId));
        RoomPlace(check, id).Require(left >= 0 && isOpen, "a new game cannot build it");
    }

    const Playthrough game(tables);
    for (const auto& [id, room] : tables.rooms) {
        // Reaching the last level is not enough, as its add-ons must be affordable too. The level
        // in the message is where the room got stuck, which is the place to look for a price or
        // requirement out of reach.
        RoomPlace(check, id).Require(game.Level(id) == room.MaxLevel && game.CanFillLevel(room),
                                     "play ends at its level {}", game.Level(id));
    }
}

CONTENT_RULE(CameraHasRoomToMove) {
    const SceneModel& scene = check.Table<SceneConfig>("SceneConfig").value;
    const Place place = check.At("content/tables/SceneConfig.json");
    const float largest = scene.cameraZoom.z;
    place.Require(scene.cameraZoom.x <= scene.cameraZoom.y && scene.cameraZoom.y <= largest && largest <= LargestZoom,
                  "the zooms must ascend, to at most {}", LargestZoom);
    // The smaller side decides: a largest zoom of 27 needs at least 81 in both x and z.
    place.Require(std::min(scene.viewRect.x, scene.viewRect.z) >= 3 * largest,
                  "viewRect must be three times the largest zoom");
    for (const int text : {scene.notificationBuildTitle, scene.notificationBuildContent, scene.notificationOfflineTitle,
                           scene.notificationOfflineContent, scene.notification24Title, scene.notification24Content}) {
        place.Text(text);
    }
}

CONTENT_RULE(RoomPropertiesAreLabelled) {
    const Place place = check.At("content/world/markers.xml");
    const Tables tables(check);
    for (const auto& [id, room] : tables.rooms) {
        for (const auto& rows :
             {SimWorldConst::RoomPropertyList(room.SectorType), SimWorldConst::CubePropertyList(room.SectorType)}) {
            for (const RoomPropertyType property : rows) {
                // A listed property without a view makes value() throw, so the lists and the views
                // must be extended together.
                const auto view = SimWorldConst::RoomPropertyView(room.SectorType, property).value();
                place.Address<Sprite>(view.icon);
                place.Text(view.name);
            }
        }
    }
}

}  // namespace tools
