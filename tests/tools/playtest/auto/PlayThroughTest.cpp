// The game as the automatic player lives it: the first twenty minutes, and with QUILBET_LONG set the whole of it.
#include "tools/playtest/auto/PlayThrough.h"

#include "tests/support/GameTest.h"

namespace {

using namespace playtest;

constexpr double Minute = 60;

// The parameter says whether the player watches the videos that are on offer.
class PlayThroughTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { game.Start(); }
    void TearDown() override { game.Finish(); }

    Playtest game;
    AutoPlayer player{game, GetParam()};
    const AutoPlayer::Diary& diary = player.Notes();
};

TEST_P(PlayThroughTest, TheOpeningKeepsThePlayerBusy) {
    player.Play(20 * Minute);
    EXPECT_LE(diary.firstService.value_or(diary.played), 2 * Minute);
    EXPECT_TRUE(diary.stars.contains(10));
    EXPECT_LE(diary.longestWait, 3 * Minute) << "until " << diary.longestWaitEnd;
    EXPECT_GE(Progress::Of(game).missions.done, 10);
}

TEST_P(PlayThroughTest, EverythingCanBeFinished) {
    if (!std::getenv("QUILBET_LONG")) GTEST_SKIP() << "Part of ./test --long";
    player.Play(PlayThrough::FirstSitting);
    EXPECT_LE(diary.longestWait, 3 * Minute) << "until " << diary.longestWaitEnd;

    PlayThrough days(game, player, std::cout);
    EXPECT_FALSE(days.VisitFor(5)) << "The game should last longer";
    EXPECT_TRUE(days.VisitFor(55)) << Progress::Of(game).Describe();
    EXPECT_LE(diary.stars.at(40), 180 * Minute);
}

INSTANTIATE_TEST_SUITE_P(, PlayThroughTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "WithVideos" : "WithoutVideos"; });

}  // namespace
