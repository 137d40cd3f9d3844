// The system clock set a day back or a year on, while the game is paused or between two runs: play must go on, with
// customers served, cash earned and a purchase made.
#include "framework/util/TimeUtil.h"
#include "game/shell/player/Player.h"
#include "game/world/SimWorld.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "tests/support/GameTest.h"
#include "tests/tools/playtest/unbreakable/Stages.h"

namespace playtest {
namespace {

using namespace game;

struct Move {
    const char* name;
    // Signed offset from the current time: negative sets the clock back, so -Day is -86400.
    std::int64_t seconds;
    // Else between two runs.
    bool whilePaused;
};

constexpr std::int64_t Day = 24 * 3600;
constexpr Move Moves[] = {
    {"ADayBackWhilePaused", -Day, true},
    {"ADayBackBetweenRuns", -Day, false},
    {"AYearOnWhilePaused", 365 * Day, true},
    {"AYearOnBetweenRuns", 365 * Day, false},
};

class ClockTest : public GameTest, public testing::WithParamInterface<Move> {
protected:
    // Returns with the game running again in both cases, so the test body can go on without
    // knowing which one it got.
    void MoveTheClock() {
        const Move& move = GetParam();
        if (!move.whilePaused) {
            game.Quit();
            game.Away(static_cast<double>(move.seconds));
            game.Start();
            return;
        }
        // The jump must fall between the two SetPaused calls, so that the game meets the new time
        // only on resuming.
        Application::SetPaused(true);
        // The clock counts in milliseconds, the move in seconds: a day back adds -86,400,000.
        Clock::Simulate(Clock::UnixMilliseconds() + move.seconds * 1000);
        Application::SetPaused(false);
        game.Wait(1);
    }
};

TEST_P(ClockTest, PlayGoesOn) {
    Reach(game, Stage::Middle);
    game.Wait(60);
    const std::int64_t before = TimeUtil::GetTimeStamp();
    MoveTheClock();
    // The tolerance of 5 seconds leaves room for the time that passes during the move itself, such
    // as the one-second wait after resuming.
    EXPECT_NEAR(static_cast<double>(TimeUtil::GetTimeStamp() - before), static_cast<double>(GetParam().seconds), 5);

    // Counted only after the move, so customers served in the first minute cannot satisfy the
    // check.
    const int served = Module<SimWorld>()->ServedCount();
    game.Wait(120);
    EXPECT_GT(Module<SimWorld>()->ServedCount(), served);

    const auto rooms = Module<SimWorld>()->Data().GetRoomDatas();
    const auto room = std::ranges::find_if(rooms, [](const auto& each) { return each->CanUpgrade(); });
    ASSERT_NE(room, rooms.end());
    const int id = (*room)->id, level = (*room)->GetLevel();
    // Read right before the purchase, with no waiting in between, so that income cannot hide the
    // price.
    const std::int64_t cash = Module<Player>()->Cash();
    ASSERT_TRUE(Module<SimWorld>()->Data().UpgradeRoomData(id));
    Module<SimWorld>()->UpgradeRoom(id);
    EXPECT_LT(Module<Player>()->Cash(), cash);
    // Two seconds beyond the remaining time let the upgrade finish.
    game.Wait(static_cast<double>((*room)->GetLeftUpgradeTime() + 2));
    EXPECT_EQ((*room)->GetLevel(), level + 1);
    game.Restart();
    // Looked up again by id, because the restart must bring the level back from the save.
    EXPECT_EQ(Module<SimWorld>()->Data().GetRoomData(id)->GetLevel(), level + 1);
}

INSTANTIATE_TEST_SUITE_P(, ClockTest, testing::ValuesIn(Moves), [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace playtest
