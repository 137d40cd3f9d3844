/*
 * Moves a scene object over a small walkable mesh, either with an agent that finds its own way or
 * with a mover that follows fixed waypoints. The fixture declares the mesh before the surface that
 * names it, then places the walker. The tests set a destination or start a trip, let simulated
 * time pass and compare position, velocity and heading.
 */
#include "platform/assets/Catalog.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/PathMover.h"
#include "platform/scene/Template.h"
#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

// A yard with a thin wall that is open at its north end, and an island to the east.
class NavigationTest : public PlatformTest {
protected:
    NavigationTest() {
        Assets::GetCatalog().AddXml(R"(<Content><NavMesh address="yard">
            <Walkable rect="0 0 10 10"/><Blocked rect="4.99 0 5.01 8"/><Walkable rect="14 0 18 10"/>
            </NavMesh></Content>)",
                                    "yard.xml");
        Template::FromXml(R"(<Node><NavSurface mesh="yard"/>
            <WaypointPath name="lane" position="1 0 0" points="0 0 0, 3 0 0, 3 0 4"/></Node>)")
            ->Instantiate();
        walker->SetPosition({1, 0, 1});
    }

    Ref<SceneObject> walker = SceneObject::Create("walker");
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallAndNeverOvershoots) {
    const auto agent = walker->AddComponent<NavAgent>();
    // The second round walks back to x = 1 with time eleven times as fast, so a single step is
    // long enough to cut a corner or pass the target.
    for (const float scale : {1.0f, 11.0f}) {
        Clock::SetTimeScale(scale);
        const Vector3 target(scale == 1 ? 9 : 1, 0, 1);
        agent->SetDestination(target);
        EXPECT_TRUE(agent->IsPathPending());
        RunFrames();
        EXPECT_NEAR(glm::length(agent->Velocity()), agent->speed, 0.01f);
        // The first step plus what is left is the whole path. Straight legs past the wall's end at
        // (5, 8) measure 2 * sqrt(16 + 49) = 16.1, and keeping clear of the edges adds a little.
        const float walked = agent->speed * Clock::DeltaTime() + agent->RemainingDistance();
        EXPECT_NEAR(walked, 16.9f, 0.4f);
        for (int frame = 0; frame < 600 && agent->IsUnderway(); ++frame) {
            RunFrames();
            ASSERT_FALSE(std::abs(walker->Position().x - 5) < 0.1f && walker->Position().z < 8);
        }
        RunFrames();
        EXPECT_LT(glm::distance(walker->Position(), target), 0.001f);
        EXPECT_LT(walker->Forward().z, -0.5f);
        EXPECT_EQ(agent->Velocity(), Vector3(0));
    }
}

TEST_F(NavigationTest, ATargetOutOfReachEndsAtTheNearestPoint) {
    const auto agent = walker->AddComponent<NavAgent>();
    // The island cannot be reached on foot, so the first walk ends 0.2 inside the yard's edge at x
    // = 10.
    const std::pair<Vector3, Vector3> cases[] = {{{16, 0, 3}, {9.8f, 0, 3}}, {{2, 5, 900}, {2, 0, 9.8f}}};
    for (const auto& [target, end] : cases) {
        agent->SetDestination(target);
        RunSeconds(10);
        EXPECT_FALSE(agent->IsUnderway());
        EXPECT_LT(glm::distance(walker->Position(), end), 0.25f);
    }
}

TEST_F(NavigationTest, EnablingSnapsToTheGroundAndWithoutAPathTheDestinationIsHere) {
    walker->SetPosition({-3, 1, 5});
    const auto agent = walker->AddComponent<NavAgent>(false);
    EXPECT_EQ(agent->Destination(), Vector3(-3, 1, 5));
    agent->SetEnabled(true);
    EXPECT_LT(glm::distance(walker->Position(), {0.2f, 0, 5}), 0.15f);
    agent->SetDestination({3, 0, 5});
    agent->SetEnabled(false);
    EXPECT_EQ(agent->Destination(), walker->Position());
}

TEST_F(NavigationTest, AMoverEndsEachTripOnce) {
    const auto mover = walker->AddComponent<PathMover>();
    int ends = 0;
    mover->speed = 2;
    mover->onEnd = [&] { ++ends; };
    EXPECT_FALSE(WaypointPath::Find("road"));
    for (int trip = 0; trip < 2; ++trip) {
        mover->StartMove(*WaypointPath::Find("lane"));
        // The points are relative to the lane's node, so it runs from (1, 0, 0) over (4, 0, 0) to
        // (4, 0, 4). At speed 2, 2.5 seconds cover 5 of its 7 units: 3 along x and 2 along z.
        RunSeconds(2.5);
        EXPECT_LT(glm::distance(walker->Position(), {4, 0, 2}), 0.1f);
        EXPECT_EQ(ends, trip);
        RunSeconds(2);
        EXPECT_EQ(walker->Position(), Vector3(4, 0, 4));
    }
    EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace platform
