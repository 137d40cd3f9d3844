/*
 * Checks when the daily reward and the rating request come up by themselves, how they wait for
 * other dialogs and when they return. The tests move the clock in large steps, and Pass does so
 * without provoking the offline offer, which would otherwise get in the way. The daily reward
 * tests also pin the time zone, because their days are local ones.
 */
#include "game/shell/hud/MainMenuView.h"
#include "game/shop/rewards/daily/DailyReward.h"
#include "game/shop/rewards/daily/DailyRewardView.h"
#include "game/shop/rewards/offline/GameOffline.h"
#include "game/shop/rewards/rating/CommentGuide.h"
#include "tests/support/RewardTest.h"

namespace game {
namespace {

constexpr int Day = TimeUtil::OneDaySecond;

class PromptsTest : public RewardTest {
protected:
    // The test framework constructs the fixture before it calls SetUp, and the derived fixture
    // sets its start time in the same way.
    PromptsTest() { game.options.prompts = true; }

    // Without an offline offer.
    void Pass(TimeStamp seconds) {
        // The last game time is put where the clock will stand after the absence, so no offline
        // span is left: at 1000, Pass(2) stores 1002 and then moves the clock to 1002.
        game.Record<GameOfflineData>().LastGameTime = TimeUtil::GetTimeStamp() + seconds;
        game.Away(static_cast<double>(seconds));
    }
    // The event makes the game reconsider the request. When the answer is true the dialog stays
    // open, and the caller has to deal with it.
    bool AsksForARating() {
        Wallet().FireModuleEvent(CommentDirtyEventArgs::Create());
        return game.RunUntil([&] { return game.HasView("UserRateView"); }, 0.5);
    }
    void ArmRating() {
        game.Record<DailyRewardModel>().claimNumber = 7;
        playtest::SetStars(15);
        // With the other conditions met, 170 seconds of play are still too few. The further 15
        // take it past the limit without asking, so the caller sees the first request.
        FastForward(170);
        EXPECT_FALSE(AsksForARating());
        FastForward(15);
    }
};

class DailyRewardTest : public PromptsTest {
protected:
    DailyRewardTest() {
        // The value is copied, since the pointer from getenv may not survive the setenv below.
        if (const char* zone = std::getenv("TZ")) _zone = zone;
        // Summer time begins on the last Sunday of March, the 28th in 2027, which makes that local
        // day 23 hours long. Adding 24 hours would miss its midnight.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        // The clocks go forward in the week that follows.
        game.options.unixTime = Clock::ToUnix({.year = 2027, .month = 3, .day = 25, .hour = 23, .minute = 58});
    }
    ~DailyRewardTest() override {
        // An empty optional means that TZ was not set, so it is removed again rather than set to
        // an empty text. Later tests in the process depend on this.
        _zone ? setenv("TZ", _zone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> _zone;
};

TEST_F(DailyRewardTest, SevenRewardsComeOneEachLocalDay) {
    const std::int64_t gems = Gems(), tokens = Wallet().GetItem(ItemType::Token);
    EXPECT_FALSE(game.CanTap("dailyReward_btn"));
    playtest::SetStars(10);
    for (int day = 1; day <= 7; ++day) {
        // On the first day the pop-up opens by itself once the stars are there; on later days the
        // button opens it.
        if (day > 1) game.Tap("dailyReward_btn");
        game.Tap("ClaimBtn");
        if (day == 1 || day == 3) game.Tap("HireBtn");
        game.ExpectNoView("DailyRewardView");
        ASSERT_EQ(game.Record<DailyRewardModel>().claimNumber, day);

        // Stops two seconds short of local midnight, where the reward must still be closed, and
        // then steps over it. After the fifth day nine whole days are skipped, and the count must
        // still go on with six.
        Pass(TimeUtil::GetTomorrowTimeStamp() - TimeUtil::GetTimeStamp() - 2);
        EXPECT_FALSE(game.Record<DailyRewardModel>().CanClaimed());
        Pass(day == 5 ? 9 * Day : 2);
    }
    EXPECT_EQ(Gems(), gems + 200);
    EXPECT_EQ(Wallet().GetItem(ItemType::Token), tokens + 40);
    EXPECT_EQ(game.Record<EmployeeModel>().EmployeeModelInfos.size(), 2);
    EXPECT_FALSE(game.CanTap("dailyReward_btn"));
}

TEST_F(DailyRewardTest, ATapWhileThePopUpLoadsOpensNoSecondOne) {
    playtest::SetStars(10);
    game.Expect("the pop-up to be asked for", [] { return Module<DailyReward>()->HasUI<DailyRewardView>(); });
    // The click goes straight to the menu while the view is requested but perhaps not yet shown. A
    // second pop-up would survive the single close below.
    Wallet().GetUI<MainMenuView>()->OnClickEvent("dailyReward_btn");
    game.Tap("CloseBtn");
    game.ExpectNoView("DailyRewardView");
}

TEST_F(DailyRewardTest, ItWaitsForTheOfflineOffer) {
    SaveLevels({{1501, 10}});
    game.Restart(Day);
    playtest::SetStars(10);
    game.ExpectView("OfflineView");
    game.Wait(2);
    EXPECT_FALSE(game.HasView("DailyRewardView"));
    game.Tap("ContinueBtn");
    game.ExpectView("DailyRewardView");
}

TEST_F(PromptsTest, TheRatingPromptWaitsItsTurnAndIsPutOffForThreeDays) {
    ArmRating();
    game.Tap("adBoost_btn");
    Watch("ClaimBtn");
    EXPECT_FALSE(game.HasView("UserRateView"));
    game.Tap("CloseBtn");
    // Both answers put the request off. The check that ends the first round leaves the dialog open
    // for the second.
    for (const char* answer : {"UserRateView/close_btn", "FeedbackBtn"}) {
        game.Tap(answer);
        game.ExpectNoView("UserRateView");
        Pass(3 * Day - 10);
        EXPECT_FALSE(AsksForARating());
        Pass(10);
        EXPECT_TRUE(AsksForARating());
    }
}

TEST_F(PromptsTest, WhoHasRatedIsNeverAskedAgain) {
    ArmRating();
    ASSERT_TRUE(AsksForARating());
    game.Tap("RateBtn");
    game.ExpectNoView("UserRateView");
    EXPECT_FALSE(AsksForARating());
    game.Restart();
    // Arming once more after the restart shows that the rating is remembered in the save and not
    // just in memory.
    ArmRating();
    EXPECT_FALSE(AsksForARating());
}

}  // namespace
}  // namespace game
