/*
 * Tests a surveyed floor plan against the names and positions that the game asks for, and collects
 * a line for each problem instead of stopping at the first. A Checker bakes its own navigation
 * mesh from the plan's ground and takes the front entrance as the start of its walks. It looks at
 * the ground and the world's fixed marks first, then at the rooms of the table: the groups that a
 * room names, and the way-points that its sector needs. Way-points are tested both for being there
 * and, unless pets are lifted onto them, for being within reach on foot.
 */
#include "tools/content/FloorPlanCheck.h"

#include <algorithm>

#include "game/world/SimWorldConst.h"

namespace tools {
namespace {

using namespace game;
using namespace game::SimWorldConst;

// Both limits are exclusive: ground that just touches -38 or 40 is reported.
constexpr float WalkableMinX = -38, WalkableMaxX = 40;
// How far short of its way-point a walk may end without that showing.
constexpr float Reach = 0.12f;
constexpr int CubesPerDepartment = 4;
// As a count of way-points: one for each unit of the lot's capacity.
constexpr int EachPlace = -1;

struct Need {
    std::string_view function;
    // Points are numbered from 1, so a count of 3 asks for the numbers 1, 2 and 3.
    int count = 1;
};
using Needs = std::vector<Need>;

// The left list is taken by value and the sum returned as a new one, so a shared list such as
// `desk` can be extended several times without changing. Repeated needs are kept.
Needs operator+(Needs needs, const Needs& more) {
    needs.insert(needs.end(), more.begin(), more.end());
    return needs;
}

Needs FormationsOf(int cubeId) {
    // The last digit of the cube's id decides: one that ends in 3 needs four formations, one that
    // ends in 4 needs three, and the others none. Each formation has MaxTrainSpot points.
    const Needs three{
        {SpikePetTrainSpot1, MaxTrainSpot}, {SpikePetTrainSpot2, MaxTrainSpot}, {SpikePetTrainSpot3, MaxTrainSpot}};
    if (cubeId % 10 == 3) return three + Needs{{SpikePetTrainSpot4, MaxTrainSpot}};
    return cubeId % 10 == 4 ? three : Needs{};
}

// The way-points that a room's strategy asks for.
Needs NeedsOf(SectorType sector, int roomId) {
    // These lists build on each other, from `desk` to `care` to `table` to `season`, so a point
    // added to one is also asked of the sectors that use a later one.
    const Needs desk{
        {SpikeWaiting, EachPlace}, {SpikeCustomerEnterDoor}, {SpikeCustomerChair}, {SpikeStaffChair}, {SpikePetChair}};
    const Needs care = desk + Needs{{SpikeSofa}, {SpikePetExchange}, {SpikeStaffExchange}, {SpikeCustomerExchange}};
    const Needs table = care + Needs{{SpikePetTable}, {SpikeStaffTable}};
    const Needs season = table + Needs{{SpikeStaffOperation}, {SpikeExtraPath, 3}, {SpikePick, 2}};
    switch (sector) {
        case SectorType::Market:
        case SectorType::Pharmacy:
            return {{SpikeEntry}, {SpikeCounter}, {SpikeCart}, {SpikeStaff}, {SpikeLoafing, EachPlace}};
        case SectorType::Salon: return table + Needs{{SpikePetTub}, {SpikeStaffTub}, {SpikeTrash}};
        case SectorType::Clinic:
            return table + Needs{{SpikePetOperation},
                                 {SpikeStaffOperation},
                                 {SpikePetSurgery},
                                 {SpikeStaffSurgery},
                                 {SpikeTrash}};
        case SectorType::BackerBooking: return care;
        case SectorType::TrainingBooking: return desk;
        case SectorType::Reception:
            return {{SpikeEntry, 6},
                    {SpikeWaiting, EachPlace},
                    {SpikeCounter, CubesPerDepartment},
                    {SpikeStaff, CubesPerDepartment}};
        case SectorType::Cleaning: return {{SpikeStandby, CubesPerDepartment}, {SpikeTrashCan, CubesPerDepartment}};
        case SectorType::BackerCube:
            return {{SpikeStandby, 2}, {SpikeBackerPet, EachPlace}, {SpikeBackerStaff, EachPlace}};
        case SectorType::TrainingCube:
            return FormationsOf(roomId) + Needs{{SpikeStaffChair},
                                                {SpikeEnterSpot},
                                                {SpikeExitSpot},
                                                {SpikeExitCenter},
                                                {SpikeInCube, 4},
                                                {SpikeOutCube, 4},
                                                {SpikeStaffIdle, 3},
                                                {SpikeCustomerChair, EachPlace},
                                                {SpikePetChair, MaxTrainSpot}};
        case SectorType::Leo: return season + Needs{{SpikePetByTable}};
        case SectorType::Fish: return season + Needs{{SpikeCustomerPut}};
        // An empty list makes CheckService skip the room, even for the points that it adds for the
        // other sectors.
        default: return {};
    }
}

// Pets are lifted onto these; nobody walks there.
bool IsPerch(std::string_view function) {
    constexpr std::string_view Perches[] = {SpikePetTub, SpikePetTable, SpikePetOperation, SpikePetSurgery,
                                            SpikeBackerPet};
    // This compares the text of the names, not their addresses.
    return std::ranges::find(Perches, function) != std::end(Perches);
}

// The start of a row's names and its number of seats; CheckWorld adds the seat number or "max" to
// it.
constexpr std::pair<std::string_view, int> VipRows[] = {
    {SpikeReceptionVipWaiting, MaxReceptionVipWaiting}, {SpikeMarketVipWaiting, MaxMarketVipWaiting},
    {SpikePharmacyVipWaiting, MaxPharamacyVipWaiting},  {SpikeSalonVipWaiting, MaxSalonVipWaiting},
    {SpikeClinicVipWaiting, MaxClinicVipWaiting},       {SpikeBackerVipWaiting, MaxBackerVipWaiting},
    {SpikeTrainingVipWaiting, MaxTrainingVipWaiting},
};

// The ground points, as (x, z), that the missions' camera shots look at, by the room that has to be there.
constexpr std::pair<int, Vector2> MissionShots[] = {{101, {12, -20}}, {201, {-2, -20}}, {301, {15, -8}},
                                                    {401, {-22, -8}}, {501, {16, 5}},   {601, {-5, 5}},
                                                    {701, {29, -9}}};

// Distances and lots are compared from above, so a seat that is higher than the floor does not
// count as out of reach.
Vector2 OnGround(Vector3 point) { return {point.x, point.z}; }

class Checker {
public:
    // The mesh is baked from the same ground as the one that BuildWorld writes, so walks here end
    // where they would in the game's mesh. Without a front entrance the walks start from the
    // origin, and CheckWorld reports the missing point. The plan is held by reference and must
    // outlive the Checker.
    explicit Checker(const FloorPlan& plan)
        : _plan(plan), _mesh(NavMesh::Bake(plan.ground)), _entrance(plan.wayPoints.GetInfo(SpikeEntryFront).Position) {}

    std::vector<std::string> Run(const RoomDataTable& rooms) {
        CheckGround();
        CheckWorld();
        for (const auto& [id, room] : rooms.RoomInfos) {
            if (const FloorPlan::Lot* lot = _plan.FindLot(id)) {
                CheckGroups(*lot, room);
                CheckService(*lot, room.SectorType);
            } else {
                // Without a lot there is no capacity to count by, so this is the one line that the
                // loop gives for such a room.
                Report("room {} has no lot", id);
            }
        }
        return std::move(_problems);
    }

private:
    template <class... Args>
    void Report(fmt::format_string<Args...> format, Args&&... args) {
        _problems.push_back("content/world: " + fmt::format(format, std::forward<Args>(args)...));
    }

    void CheckGround() {
        for (const GroundRect& rect : _plan.ground.walkable) {
            // The corners are compared as stored, before the rectangle's yaw is applied.
            if (rect.min.x <= WalkableMinX || rect.max.x >= WalkableMaxX) {
                Report("walkable ground from x = {} to {} is out of bounds", rect.min.x, rect.max.x);
            }
        }
        for (const auto& [room, point] : MissionShots) {
            const FloorPlan::Lot* lot = _plan.FindLot(room);
            // The point may lie at most half the lot's size from its center on either axis, edges
            // included. A lot of 8 by 6 at (10, -18) covers (12, -20), being 2 away on both axes,
            // within 4 and 3.
            if (!lot || glm::any(glm::greaterThan(glm::abs(point - OnGround(lot->center)), lot->size / 2.0f))) {
                Report("room {} must cover ({}, {}), where its mission looks", room, point.x, point.y);
            }
        }
    }

    void CheckWorld() {
        for (const char* name : {SpikeEntryFront, SpikeExitBack, SpikeLobbySalon, SpikeLobbyClinic, SpikeLobbyBacker,
                                 SpikeLobbyTraining, SpikeLobbyLeo, SpikeBossStand, SpikeBossSit}) {
            NeedWayPoint(name);
        }
        for (const auto& [row, seats] : VipRows) {
            // A row of 3 seats needs its name followed by 1, 2 and 3, and then by "max".
            for (int seat = 1; seat <= seats; ++seat) NeedWayPoint(fmt::format("{}{}", row, seat));
            NeedWayPoint(fmt::format("{}max", row));
        }
        NeedGroup(ModBackground);
        NeedGroup(ModSeasonRoof);
        for (const std::string_view exhibit : ExhibitInfoDict) NeedGroup(std::string(exhibit));
    }

    void CheckGroups(const FloorPlan::Lot& lot, const RoomInfo& room) {
        // The room tables leave a name empty when the plan has no such group, and NeedGroup lets
        // that pass. What is caught here is a name in the table that the plan lacks.
        for (const std::string& group : {room.StarHub, room.BuildHub, room.UpgradeHub, room.EmployeeHub, room.TrashHub,
                                         room.TrashMod, room.BuildingHub, room.SkillMod, room.TriggerMod}) {
            NeedGroup(group);
        }
        for (const std::string& group : room.SkillAddonHub) NeedGroup(group);
        for (const std::string& groups : room.Mods) {
            // One entry can name several groups, so it is split before the look-up.
            for (const std::string_view group : SplitWords(groups)) NeedGroup(std::string(group));
        }
        // Reported both ways round: a room that is no cube and has no collider, and a cube that
        // has one.
        if (room.TriggerMod.empty() != (room.RoomType == RoomType::Cube)) {
            Report("room {}: every room but a cube needs a tap collider", room.ID);
        }

        // A room counts the chairs that it shows by their models.
        for (const std::string& chairs : room.ChairMods) {
            for (int n = 1; n <= lot.capacity && !chairs.empty(); ++n) {
                const auto* placed = _plan.placements.GetInfos(chairs + std::to_string(n));
                if (!placed || placed->size() != 1) Report("the group \"{}{}\" must place one chair", chairs, n);
            }
        }
    }

    void CheckService(const FloorPlan::Lot& lot, SectorType sector) {
        const Needs needs = NeedsOf(sector, lot.id);
        if (needs.empty()) return;
        const std::string prefix = RoomSpikePrefix(sector, lot.id);
        // The points for arriving clients are asked of every sector that has needs at all, so they
        // are added here and not in each list.
        for (const auto& [function, count] : needs + Needs{{SpikeClientGen, ClientGenCount}}) {
            // With EachPlace, a lot whose capacity is 0 needs no such points.
            for (int n = 1; n <= (count == EachPlace ? lot.capacity : count); ++n) {
                // A perch still has to exist; it is excused from the walk alone.
                NeedWayPoint(RoomSpikeInfoKey(prefix, function, n), !IsPerch(function));
            }
        }

        // Groups that particular sectors look up by name and that the room's own row does not
        // list.
        if (sector == SectorType::Salon) {
            for (const char* effect : {EffectBath, EffectCut, EffectDry}) NeedGroup(prefix + "_" + effect);
        } else if (sector == SectorType::Clinic) {
            NeedGroup(prefix + "_" + EffectPre);
        } else if (sector == SectorType::BackerCube) {
            // For lot 903 and cage 2 the name ends in "3_2". The plan can form the same digit with
            // {digit}.
            for (int cage = 1; cage <= lot.capacity; ++cage)
                NeedGroup(fmt::format("{}{}_{}", ModCageGarbagePrefix, lot.id % 10, cage));
        }
    }

    void NeedWayPoint(const std::string& name, bool isWalkedTo = true) {
        const SpikeInfo* point = _plan.wayPoints.SpikeInfos.Find(name);
        if (!point) return Report("there is no way-point \"{}\"", name);
        if (!isWalkedTo) return;
        // The last point of the path is where the walk really ends, which may be short of the goal
        // when the goal is off the mesh or walled in. Ending 0.1 away passes; 0.2 away is
        // reported.
        const float gap =
            glm::distance(OnGround(_mesh.FindPath(_entrance, point->Position).back()), OnGround(point->Position));
        if (gap > Reach) Report("a walk from the entrance ends {:.2f} short of \"{}\"", gap, name);
    }

    // An empty name asks for nothing.
    void NeedGroup(const std::string& name) {
        if (!name.empty() && !_plan.placements.GetInfos(name)) Report("there is no placement group \"{}\"", name);
    }

    const FloorPlan& _plan;
    const NavMesh _mesh;
    const Vector3 _entrance;
    std::vector<std::string> _problems;
};

}  // namespace

std::vector<std::string> CheckFloorPlan(const FloorPlan& plan, const RoomDataTable& rooms) {
    // Run moves its problems out, so a fresh Checker is made for each call.
    return Checker(plan).Run(rooms);
}

}  // namespace tools
