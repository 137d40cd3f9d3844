// Senseless play from each stage of a game, after which the game must still take input, move its camera and save.
// A few minutes of one seed a stage by default; twenty seeds of half an hour with QUILBET_LONG set.
#include "framework/camera/CameraManager.h"
#include "framework/ui/UIManager.h"
#include "game/goals/guide/GameGuide.h"
#include "game/shell/player/Player.h"
#include "game/world/SimWorldConst.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "tests/support/GameTest.h"
#include "tests/tools/playtest/unbreakable/Stages.h"
#include "tools/playtest/Guides.h"
#include "tools/playtest/Monkey.h"

namespace playtest {
namespace {

using game::ItemType;
using game::Module;
using game::Player;

const double Seconds = IsLongRun() ? 30 * 60 : 3 * 60;
const int Seeds = IsLongRun() ? 20 : 1;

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

    static Stage Start() { return std::get<0>(GetParam()); }

    static Vector3 CameraPosition() {
        return framework::Entry().Camera().GetCamera(game::SimWorldConst::WorldCamera)->Node().Position();
    }

    // The tutorial holds the camera still, and saves nothing until its step is done; one guide may follow another.
    void FollowGuides() {
        constexpr int MostGuides = 10;
        for (int guides = 0; guides < MostGuides && (game.Wait(2), game::GameGuide::Guide()); ++guides)
            FollowGuide(game);
        ASSERT_FALSE(game::GameGuide::Guide());
    }

    // A guide that ends may leave its panel open, one guide may follow another, and waiting dialogs pop up.
    void ClearTheScreen() {
        constexpr int MostRounds = 4;
        for (int round = 0; round == 0 || framework::Entry().UI().HasPopupWindow(); ++round) {
            ASSERT_LT(round, MostRounds) << "the views keep coming back";
            FollowGuides();
            CloseEverything();
            game.Wait(2);
        }
    }

    // Back keys close what is open, until the last one asks whether to leave. Two dialogs want an answer instead: the
    // privacy terms after the data were deleted, and the earnings of an absence.
    void CloseEverything() {
        constexpr int MostViews = 12;
        for (int presses = 0; !game.HasView("ExitDialog"); ++presses) {
            ASSERT_LT(presses, MostViews) << "the back key no longer closes the views";
            if (game.HasView("PrivacyConfirmView")) game.Tap("agree_btn");
            if (game.HasView("OfflineView")) game.Tap("ContinueBtn");
            game.Back();
            game.Wait(1);
        }
        game.Back();
        game.ExpectNoView("ExitDialog");
    }
};

TEST_P(MonkeyTest, LeavesAGameThatStillPlays) {
    Reach(game, Start());
    RunMonkey(game, Seconds, static_cast<std::uint64_t>(std::get<1>(GetParam())));

    game.Wait(10);
    // A guide that begins meanwhile holds the camera and the saves, and so the checks start again after it.
    constexpr int MostTries = 6;
    bool moved = false, saved = false;
    for (int tries = 0; tries < MostTries && !(moved && saved); ++tries) {
        ClearTheScreen();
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
