// Senseless play from each stage of a game, after which the game must still be at that stage, take input, move its
// camera and save.
// A few minutes of one seed a stage by default; twenty seeds of half an hour with QUILBET_LONG set.
#include "framework/camera/CameraManager.h"
#include "framework/ui/UIManager.h"
#include "game/goals/guide/GameGuide.h"
#include "game/shell/player/Player.h"
#include "game/world/SimWorldConst.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "tests/support/GameTest.h"
#include "tests/tools/playtest/unbreakable/ClearScreen.h"
#include "tests/tools/playtest/unbreakable/Stages.h"
#include "tools/playtest/Monkey.h"

namespace playtest {
namespace {

using game::ItemType;
using game::Module;
using game::Player;

const double Seconds = IsLongRun() ? 30 * 60 : 3 * 60;
constexpr int Seeds = 20;
// Of those, the ones that the short form plays.
constexpr int ShortSeeds = 1;

std::vector<std::tuple<Stage, int>> Runs() {
    std::vector<std::tuple<Stage, int>> runs;
    for (const Stage stage : {Stage::New, Stage::Middle, Stage::Late}) {
        for (int seed = 1; seed <= Seeds; ++seed) runs.emplace_back(stage, seed);
    }
    return runs;
}

class MonkeyTest : public GameTest, public testing::WithParamInterface<std::tuple<Stage, int>> {
protected:
    MonkeyTest() {
        tutorial = Start() == Stage::New;
        game.options.prompts = true;
    }

    void SetUp() override {
        if (!IsLongRun() && Seed() > ShortSeeds) GTEST_SKIP() << "Part of ./test --long";
        GameTest::SetUp();
    }

    static Stage Start() { return std::get<0>(GetParam()); }
    static int Seed() { return std::get<1>(GetParam()); }

    static Vector3 CameraPosition() {
        return framework::Entry().Camera().GetCamera(game::SimWorldConst::WorldCamera)->Node().Position();
    }
};

TEST_P(MonkeyTest, LeavesAGameThatStillPlays) {
    Reach(game, Start());
    const int stars = Module<Player>()->Star();
    RunMonkey(game, Seconds, static_cast<std::uint64_t>(Seed()));

    game.Wait(10);
    // What the stage was built with stays, or the rest of the run played another game.
    EXPECT_GE(Module<Player>()->Star(), stars) << "the stage's business is gone";
    // A guide that begins meanwhile holds the camera and the saves, and so the checks start again after it.
    constexpr int MostTries = 6;
    bool moved = false, saved = false;
    for (int tries = 0; tries < MostTries && !(moved && saved); ++tries) {
        ClearTheScreen(game);
        // Zoomed all the way out, a small business fills the screen and leaves the camera nowhere to go.
        game.Zoom(2);
        const Vector3 before = CameraPosition();
        const Vector2 middle = Screen::Size() / 2.0f;
        game.Drag(middle, middle + Vector2{200, 150});
        game.Wait(1);
        if (game::GameGuide::Guide()) continue;
        moved = CameraPosition() != before;

        Module<Player>()->EarnItem(ItemType::Gem, 7);
        const std::int64_t gems = Module<Player>()->GetItem(ItemType::Gem);
        game.Frames(1);
        if (game::GameGuide::Guide()) continue;
        game.Kill();
        game.Start();
        saved = Module<Player>()->GetItem(ItemType::Gem) == gems;
    }
    EXPECT_TRUE(moved) << "the camera no longer moves";
    EXPECT_TRUE(saved) << "the game no longer saves";
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::ValuesIn(Runs()), [](const auto& info) {
    return fmt::format("{}Seed{}", StageName(std::get<0>(info.param)), std::get<1>(info.param));
});

}  // namespace
}  // namespace playtest
