/*
 * Builds a small street of named waypoint paths, lets the ambient traffic run on it at ten times
 * the speed and records where passers-by are seen. A second test creates one passer-by on a path
 * that does not exist.
 */
#include "game/service/ambient/GameEnvironment.h"

#include "game/service/ambient/Passerby.h"
#include "game/shop/rewards/goblin/SceneVariants.h"
#include "game/world/SimWorldConst.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "tests/support/PlatformTest.h"

namespace game {
namespace {

using GameEnvironmentTest = PlatformTest;

TEST_F(GameEnvironmentTest, TrafficKeepsToItsPathsAndIsReused) {
    Template::FromXml(R"(<Node><WaypointPath name="path1" points="0 0 1, 3 0 1"/>
        <WaypointPath name="path3" points="0 0 3, 3 0 3"/><WaypointPath name="car_path1" points="0 0 9, 10 0 9"/></Node>)")
        ->Instantiate();
    SceneObject::Create("street")->AddComponent<GameEnvironment>()->Load().Detach();

    Clock::SetTimeScale(10);
    std::set<float> lanes;
    for (int frame = 0; frame < 60 * FrameRate; ++frame) {
        RunFrames();
        for (const auto& passerby : Scene::Root().GetComponentsInChildren<Passerby>()) {
            lanes.insert(passerby->Node().Position().z);
        }
    }
    // The set is sorted, so the default position lies beyond z = 9. A passer-by seen at z = 3, on
    // path3, would add a fourth value and fail this.
    EXPECT_THAT(lanes, testing::ElementsAre(1, 9, SimWorldConst::DefaultPosition.z));
    // Each trip is over before the next begins, so no model is needed twice.
    EXPECT_THAT(Scene::Root().GetComponentsInChildren<Passerby>().size(),
                testing::AllOf(testing::Ge(7u), testing::Le(10u)));
}

TEST_F(GameEnvironmentTest, AMissingPathIsLoggedAndSkipped) {
    // The passer-by is still created; it just stays at the default position, and the one error
    // names the path.
    SceneVariants::CreatePasserby({"Assets/GameRes/Passerby/Car/1.prefab", 5, "nowhere"});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("nowhere")));
    EXPECT_EQ(Scene::FindComponent<Passerby>()->Node().Position(), SimWorldConst::DefaultPosition);
}

}  // namespace
}  // namespace game
