/*
 * Surveys floor plans into placements, way-points and blocked ground, and checks the results. The
 * first tests use small plans written in place, where each expected number can be worked out by
 * hand. The later ones load the real content folder, one damaging the plan to see what
 * CheckFloorPlan reports, the other baking a walking mesh and searching its paths.
 */
#include "tools/content/FloorPlan.h"

#include <gmock/gmock.h>

#include "tools/content/FloorPlanCheck.h"

namespace tools {
namespace {

using namespace platform;
using testing::HasSubstr;

FloorPlan Survey(std::string_view declarations) {
    Catalog catalog;
    catalog.AddXml(fmt::format("<Content>{}</Content>", declarations), "plan.xml");
    return FloorPlan::Survey(catalog);
}

TEST(FloorPlanTest, MarksInAModelFollowItsPlacement) {
    const FloorPlan plan = Survey(R"(
        <Template address="Chair">
          <plan:Point name="waiting" position="0 0 1"/>
          <Group mirror="x"><plan:Block position="1 0 0" size="0.2 1"/></Group>
        </Template>
        <FloorPlan address="World/FloorPlan">
          <plan:Lot id="302" prefix="salon_2" position="10 0 20" size="9 8">
            <plan:Place group="room_{room}_chair{number}" model="Chair" position="2 0 0" rotation="90" number="3"/>
          </plan:Lot>
        </FloorPlan>)");

    // The lot at (10, 0, 20) plus the place at (2, 0, 0) gives (12, 0, 20).
    EXPECT_EQ(plan.placements.GetInfos("room_302_chair3")->front().Position, Vector3(12, 0, 20));
    // The name joins the lot's prefix, the point's name and the place's number. A turn of 90
    // degrees takes the point's (0, 0, 1) to (1, 0, 0), hence x 13.
    const game::SpikeInfo& seat = plan.wayPoints.GetInfo("salon_2_waiting_3");
    EXPECT_EQ(seat.Position, Vector3(13, 0, 20));
    EXPECT_LT(Angle(seat.Rotation, Euler({0, 90, 0})), 0.1f);
    // An assertion that ends the test, because the lines below index both entries. The mirrored
    // group yields the block twice, at x 1 and -1 in the model; the turn puts their middles at z
    // 19 and 21. In ground rectangles y stands for the world's z, and the lower edges are expected
    // 0.5 below those middles.
    ASSERT_EQ(plan.ground.blocked.size(), 2u);
    EXPECT_FLOAT_EQ(plan.ground.blocked[0].min.y, 18.5f);
    EXPECT_FLOAT_EQ(plan.ground.blocked[1].min.y, 20.5f);
}

TEST(FloorPlanTest, AWayPointMayNotMoveBetweenLevels) {
    // Both levels name a point "sofa" but put it one unit apart. The survey is wrapped in a lambda
    // because ThrowsMessage has to make the call itself.
    const auto survey = [] {
        Survey(
            R"(<Repeat count="2"><Template address="Level${i}"><plan:Point name="sofa" position="${i} 0 0"/></Template></Repeat>
                  <FloorPlan address="World/FloorPlan"><Repeat count="2"><plan:Place group="lv${i}" model="Level${i}"/></Repeat></FloorPlan>)");
    };
    EXPECT_THAT(survey, testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr("plan.xml:1"), HasSubstr("\"sofa\""))));
}

TEST(FloorPlanTest, CheckFindsAWalledInRoomAndAMissingSeat) {
    Catalog catalog;
    catalog.AddFolder("content");
    FloorPlan plan = FloorPlan::Survey(catalog);
    game::RoomDataTable rooms;
    rooms.RoomInfos[302] = {.ID = 302, .SectorType = game::SectorType::Salon};
    rooms.RoomInfos[401] = {.ID = 401, .SectorType = game::SectorType::Clinic, .ChairMods = {"room_401_chair1_"}};
    const Vector3 door = plan.wayPoints.GetInfo("salon_2_enterdoor_1").Position;
    // Lays a strip four units wide and one deep across the salon's doorway, so that walks through
    // it stop short of the sofa.
    plan.ground.blocked.push_back({{door.x - 2, door.z}, {door.x + 2, door.z + 1}});
    // One more than the content provides for, so the check asks for a waiting point and a chair
    // numbered 7, which are not there.
    ++std::ranges::find(plan.lots, 401, &FloorPlan::Lot::id)->capacity;

    const auto problems = CheckFloorPlan(plan, rooms);
    EXPECT_THAT(problems, testing::Contains(HasSubstr("short of \"salon_2_sofa_1\"")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("no way-point \"clinic_1_waiting_7\"")));
    EXPECT_THAT(problems, testing::Contains(HasSubstr("\"room_401_chair1_7\" must place one chair")));
}

// The walls beside and behind the customer's chair of a desk keep all who walk elsewhere off it.
TEST(FloorPlanTest, NoWalkAcrossARoomCrossesTheCustomersChair) {
    Catalog catalog;
    catalog.AddFolder("content");
    const FloorPlan plan = FloorPlan::Survey(catalog);
    const NavMesh mesh(NavMesh::Bake(plan.ground));
    // The chair's middle is this far behind its point, and it reaches this far from its middle at its largest level.
    // The middle of a walker keeps the clearance off it.
    constexpr float Reach = 0.6f, HalfSize = 0.43f, Clearance = 0.2f;

    int desks = 0;
    std::vector<std::string> crossings;
    for (const auto& [name, chair] : plan.wayPoints.SpikeInfos) {
        // For "salon_2_customerchair_1" this gives "salon_2_". Without a match find answers npos
        // and substr returns the whole name, which the next line skips.
        const std::string room = name.substr(0, name.find("customerchair_1"));
        if (room == name || !plan.wayPoints.SpikeInfos.Find(room + "enterdoor_1")) continue;
        ++desks;
        // The chair's own two axes on the ground. Offsets measured along them make the test below
        // a square turned with the chair, reaching 0.43 + 0.2 = 0.63 from its middle each way.
        const Vector3 forward = chair.Rotation * Forward, side = glm::cross(Vector3(0, 1, 0), forward),
                      middle = chair.Position - forward * Reach;
        const auto isOnChair = [&](Vector3 point) {
            const Vector3 offset = point - middle;
            return std::max(std::abs(glm::dot(offset, forward)), std::abs(glm::dot(offset, side))) <
                   HalfSize + Clearance;
        };

        std::vector<const game::SpikeInfo*> ends;
        for (const auto& [other, point] : plan.wayPoints.SpikeInfos) {
            // The chair itself is left out, since a walk to it must end on it, and so is the pet's
            // chair.
            if (other.starts_with(room) && other != name && other != room + "petchair_1") ends.push_back(&point);
        }
        for (const game::SpikeInfo* from : ends) {
            for (const game::SpikeInfo* to : ends) {
                const std::vector<Vector3> path = mesh.FindPath(from->Position, to->Position);
                for (std::size_t corner = 1; corner < path.size(); ++corner) {
                    // Keeps samples less than 0.05 apart: a stretch of 1.02 gives 20 + 1 = 21
                    // steps. The added one also prevents a division by zero when two corners
                    // coincide.
                    const int steps = static_cast<int>(glm::distance(path[corner - 1], path[corner]) / 0.05f) + 1;
                    const auto crosses = [&](int step) {
                        return isOnChair(glm::mix(path[corner - 1], path[corner], static_cast<float>(step) / steps));
                    };
                    if (std::ranges::any_of(std::views::iota(0, steps + 1), crosses)) {
                        crossings.push_back(from->Name + " to " + to->Name);
                        // One crossing is enough to list the pair, so a walk appears once however
                        // many of its stretches cross.
                        break;
                    }
                }
            }
        }
    }
    EXPECT_THAT(crossings, testing::IsEmpty());
    // Without this the test would pass if the names changed and no desk was found.
    EXPECT_GE(desks, 12);
}

}  // namespace
}  // namespace tools
