// That the chain of missions can be played in its order, and leads through the whole world.
#include <algorithm>
#include <map>

#include "game/goals/guide/GuideModel.h"
#include "game/goals/missions/MissionDataTable.h"
#include "game/staff/technology/TechnologyDataTable.h"
#include "game/world/RoomData.h"
#include "game/world/SimWorldConst.h"
#include "tools/content/ContentCheck.h"

namespace tools {
namespace {

using namespace game;
using Place = ContentCheck::Place;

// Plays the missions once, in the order of their table, with a simulated player who starts from
// the default room levels and what forced guides build. Play hands each mission to the method for
// its kind, which tests its demands against the levels, add-ons and research reached so far and
// then records the new ones. So each mission is judged by what those before it left behind. The
// order of calls matters: Play for a mission, then Holds for its reward, and RequireAllBuilt only
// after the last mission.
constexpr int VaultId = 1501;

// A player who does what the tutorial and the missions ask, and nothing else. Each step reports what stands in its way.
class ObedientPlayer {
public:
    explicit ObedientPlayer(ContentCheck& check)
        : _rooms(check.Table<RoomDataTable>(RoomDataTable::TableName).RoomInfos),
          _groups(check.Table<RoomAddonGroupDataTable>(RoomAddonGroupDataTable::TableName)),
          _addons(check.Table<RoomAddonDataTable>(RoomAddonDataTable::TableName)),
          _techs(check.Table<TechnologyDataTable>(TechnologyDataTable::TableName).TechnologyInfos),
          _guides(check.Table<GuideModelTable>(GuideModelTable::TableName).Values) {
        for (const auto& [id, room] : _rooms) _levels[id] = SimWorldConst::RoomDefaultLevel(id);
        // A forced guide that a room makes needless is the one that builds it.
        for (const auto& [id, guide] : _guides) {
            if (guide.forced && guide.condition == "CheckBuilding") _levels[Parse<int>(guide.conditionParam)] = 1;
        }
    }

    void Play(const MissionInfo& mission, const Place& row) {
        // Parsed on demand, because not each kind has a plain number here: UpgradeBuildingAddon
        // has a room and a level joined by a dash, and RewardVideo reads nothing.
        const auto subject = [&] { return Parse<int>(mission.TaskUseData); };
        switch (mission.MissionType) {
            case MissionType::ConstructionBuilding: return Build(_rooms.at(subject()), mission.TargetValue, row);
            case MissionType::UpgradeBuildingAddon: return BuyAddons(mission.TaskUseData, mission.TargetValue, row);
            case MissionType::UpgradeTechToLevel: return Research(_techs.at(subject()), mission.TargetValue, row);
            case MissionType::CompleteService:
                row.Require(Serves(SectorType{subject()}), "nobody is served there");
                return;
            case MissionType::CompleteAppointment: row.Require(HasReservations(), "reservations are locked"); return;
            case MissionType::RewardVideo: return;
            case MissionType::None: break;
        }
        // Reached by None and by a number that is no value of the enum.
        row.Require(false, "is of no known kind");
    }

    // Seasonal rooms are left out, as Build refuses missions for them.
    void RequireAllBuilt(const Place& place) const {
        for (const auto& [id, room] : _rooms) {
            place.Require(room.RoomType == RoomType::Season || Level(id) == room.MaxLevel, "leaves room {} at level {}",
                          id, Level(id));
        }
    }

    // Capacity starts with the entry for level 1, so a vault at level 2 is measured by entry 1. A
    // sum equal to the capacity still fits. The vault must be built before this is asked, since
    // level 0 would give the index -1.
    bool Holds(std::int64_t cash) const { return cash <= _rooms.at(VaultId).Capacity.at(Level(VaultId) - 1); }

private:
    int Level(int roomId) const { return _levels.ValueOr(roomId); }

    // Of every add-on step of the room's level, the cheapest first.
    std::vector<int> AddonPrices(const RoomInfo& room) const {
        // Each add-on adds all its steps, not just the next one: costs of 10, 30 and of 20 become
        // 10, 20, 30. A room that is not built or has no groups gives an empty list.
        std::vector<int> prices;
        if (Level(room.ID) == 0 || room.AddonGroup.empty()) return prices;
        for (const int addon : _groups.RoomAddonGroupInfos.at(room.AddonGroup.at(Level(room.ID) - 1)).Addons)
            std::ranges::copy(_addons.RoomAddonInfos.at(addon).UpgradeCost, std::back_inserter(prices));
        std::ranges::sort(prices);
        return prices;
    }

    int Stars() const {
        int stars = 0;
        for (const auto& [id, room] : _rooms) {
            const auto steps = static_cast<float>(AddonPrices(room).size());
            // Besides the division by zero, this keeps out unbuilt rooms, which would otherwise
            // count -1 for each milestone.
            if (steps == 0) continue;
            const float share = static_cast<float>(_bought.ValueOr(id)) / steps;
            // Each milestone reached is worth the room's level, and each one not reached is worth
            // one less. With 2 of 4 steps bought at level 2, a milestone of 0.5 gives 2 stars and
            // a higher one gives 1.
            for (const float milestone : RoomData::Milestones) stars += Level(id) - (share >= milestone ? 0 : 1);
        }
        return stars;
    }

    void Build(const RoomInfo& room, int target, const Place& row) {
        const int level = Level(room.ID);
        // A guide or the default level may have done the mission's work already, and then nothing
        // is demanded.
        if (level >= target) return;
        row.Require(target == level + 1 && target <= room.MaxLevel, "the room is at level {}", level);
        row.Require(room.RoomType != RoomType::Season, "a seasonal room is not always there");
        // This also lets a new room through, as it has no steps and nothing bought.
        row.Require(_bought.ValueOr(room.ID) == std::ssize(AddonPrices(room)), "the room has add-ons left to buy");
        row.Require(Stars() >= room.UnlockStar, "needs {} stars, and there are {}", room.UnlockStar, Stars());
        // A cube with the number 3 needs its department at level 3 or above.
        row.Require(room.RoomType != RoomType::Cube || Level(DepartmentId(room.ID)) >= RoomNumber(room.ID),
                    "its department has no place for it");
        // The price is found by the level that is left, so entry 0 is for building the room. Only
        // cash has to fit into the vault.
        row.Require(room.UpgradeCostType.at(level) != ItemType::Cash || Holds(room.UpgradeCost.at(level)),
                    "the vault cannot hold its price");
        // Entry n is what the step up from level n waits for, and a list that ends earlier demands
        // nothing more. Rooms and technologies write it alike, so only the map of levels differs.
        const auto meets = [level](const std::vector<std::string>& requirements, const OrderedMap<int, int>& levels) {
            if (level >= std::ssize(requirements)) return true;
            const auto [id, needed] = RoomRequire::Parse(requirements[level]);
            return levels.ValueOr(id) >= needed;
        };
        row.Require(meets(room.RoomRequire, _levels), "waits for another room");
        row.Require(meets(room.TechRequire, _researched), "waits for a technology");
        // Set even when a demand above failed, so that later missions are not reported for the
        // same obstacle.
        _levels[room.ID] = target;
        // The new level has its own add-on group, so the count starts again.
        _bought[room.ID] = 0;
    }

    // For "7-2" and 3 steps, room 7 must be at level 2, and its three cheapest steps then count as
    // bought.
    void BuyAddons(std::string_view roomAndLevel, int steps, const Place& row) {
        const auto numbers = SplitWords(roomAndLevel, "-");
        const RoomInfo& room = _rooms.at(Parse<int>(numbers.at(0)));
        const std::vector<int> prices = AddonPrices(room);
        row.Require(Level(room.ID) == Parse<int>(numbers.at(1)), "the room is at level {}", Level(room.ID));
        // Going on would read past the end of the prices and record more steps than the room has,
        // which Build could then never match.
        if (!row.Require(steps <= std::ssize(prices), "the level has only {} add-on steps", prices.size())) return;
        // The prices ascend, so the last step needed is the dearest, and the others fit if it
        // does.
        row.Require(Holds(prices.at(steps - 1)), "the vault cannot hold the price of an add-on");
        // The target is a total and not an addition, so a smaller one later takes nothing back.
        _bought[room.ID] = std::max(_bought[room.ID], steps);
    }

    void Research(const TechnologyInfo& tech, int target, const Place& row) {
        // Records the target at once and keeps the old level, which the demands below and the
        // index into Cost need.
        const int level = std::exchange(_researched[tech.ID], target);
        row.Require(target == level + 1 && target <= tech.MaxLevel, "the technology is at level {}", level);
        row.Require(Stars() >= tech.Star, "needs {} stars, and there are {}", tech.Star, Stars());
        // A Condition of 0 means none, and otherwise any level above 0 will do.
        row.Require(tech.Condition == 0 || _researched.ValueOr(tech.Condition) > 0, "waits for {}", tech.Condition);
        row.Require(Holds(tech.Cost.at(level)), "the vault cannot hold its price");
    }

    bool Has(SectorType sector) const {
        return std::ranges::any_of(
            _rooms, [&](const auto& room) { return room.second.SectorType == sector && Level(room.first) > 0; });
    }

    // Only offices report their services.
    bool Serves(SectorType sector) const {
        using enum SectorType;
        // The range relies on the order of the enum's values from Market to TrainingBooking. Two
        // of the desks also need a built cube.
        return sector >= Market && sector <= TrainingBooking && Has(sector) &&
               (sector != BackerBooking || Has(BackerCube)) && (sector != TrainingBooking || Has(TrainingCube));
    }

    bool HasReservations() const {
        return std::ranges::any_of(_guides, [this](const auto& entry) {
            const GuideModel& guide = entry.second;
            if (guide.trigger != "CheckRoomRank") return false;
            const auto [room, level] = RoomRequire::Parse(guide.triggerParam);
            return Level(room) >= level &&
                   std::ranges::count(guide.procedure, "UnLockReservation", &GuideStep::enterName);
        });
    }

    const OrderedMap<int, RoomInfo>& _rooms;
    const RoomAddonGroupDataTable& _groups;
    const RoomAddonDataTable& _addons;
    const OrderedMap<int, TechnologyInfo>& _techs;
    const OrderedMap<int, GuideModel>& _guides;
    // By room or technology id. _bought counts only the steps of the room's present level.
    OrderedMap<int, int> _levels, _bought, _researched;
};

}  // namespace

CONTENT_RULE(MissionsCanBePlayedInOrder) {
    ObedientPlayer player(check);
    int expectedId = 0;
    for (const auto& [id, mission] : check.Table<MissionDataTable>(MissionDataTable::TableName).MissionInfos) {
        const Place row = check.Row(MissionDataTable::TableName, id);
        // The ids must run 1, 2, 3 without a gap.
        row.Require(id == ++expectedId, "should be number {}", expectedId);
        row.Text(mission.Description);
        row.Require(mission.TargetValue > 0 && mission.RewardNumber > 0, "needs a target and a reward");
        row.Attempt([&] { player.Play(mission, row); });
        // Asked after Play, so a mission that enlarges the vault may pay a reward that only the
        // larger vault holds. Gems and tokens have no limit here, and any other kind is refused.
        row.Require(mission.RewardType == ItemType::Gem || mission.RewardType == ItemType::Token ||
                        (mission.RewardType == ItemType::Cash && player.Holds(mission.RewardNumber)),
                    "the wallet cannot hold its reward");
    }
    player.RequireAllBuilt(check.At("content/tables/Mission.json"));
}

}  // namespace tools
