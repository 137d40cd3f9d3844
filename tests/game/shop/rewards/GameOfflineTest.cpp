/*
 * Leaves the game for a set time and checks what the absence pays. Short absences are paid
 * directly, and longer ones open an offer to collect, double by video or bank what the vault
 * cannot hold. The record's LastGameTime marks where an absence begins and stays put while an
 * offer is open. The later tests cover notifications, a changed clock and the order in which a
 * start restores capacity and cash.
 */
#include "game/shop/rewards/offline/GameOffline.h"

#include "game/shell/player/PlayerModel.h"
#include "game/shop/GameShop.h"
#include "platform/core/Application.h"
#include "platform/sdk/NotificationCenter.h"
#include "tests/support/RewardTest.h"

namespace game {
namespace {

constexpr int Hour = 3600;

class GameOfflineTest : public RewardTest {
protected:
    GameOfflineTest() { game.options.prompts = true; }

    // With nine stars, each second away earns 5.
    void SetWallet(std::int64_t cash, std::int64_t capacity) {
        playtest::SetStars(9);
        game.Record<PlayerModel>().CashCapacity = capacity;
        Wallet().ConsumeItem(ItemType::Cash, Wallet().Cash());
        Wallet().EarnItem(ItemType::Cash, cash);
    }
    void Leave(int seconds) {
        // Sets the start of the absence to this moment, so the pay depends on the given seconds
        // alone.
        game.Record<GameOfflineData>().LastGameTime = TimeUtil::GetTimeStamp();
        game.Away(seconds);
    }
    static int Banked() { return Module<GameOffline>()->TempCash(); }
};

TEST_F(GameOfflineTest, AShortAbsenceIsPaidSilentlyAndOnce) {
    SetWallet(0, 100'000);
    game.Tap("option_btn");
    game.ExpectView("OptionView");
    Leave(179);
    // 179 seconds at 5 each; one second more opens the window instead.
    EXPECT_EQ(Wallet().Cash(), 895);
    game.Away(0);
    game.Wait(1);
    // Room for one more second's pay, but not for the same absence a second time.
    EXPECT_LE(Wallet().Cash(), 900);
    EXPECT_TRUE(game.HasView("OptionView"));

    Leave(180);
    game.ExpectView("OfflineView");
    EXPECT_FALSE(game.HasView("OptionView"));
}

TEST_F(GameOfflineTest, DuringTheTutorialAnyAbsenceIsPaidSilently) {
    SetWallet(0, 100'000);
    Entry().InputEventDispatcher().SetGuideCheck([] { return true; });
    Leave(Hour);
    game.Wait(1);
    EXPECT_EQ(Wallet().Cash(), 18'000);
    EXPECT_FALSE(game.HasView("OfflineView"));
}

TEST_F(GameOfflineTest, TheOfferIsPaidOnceHoweverOftenItIsTapped) {
    SetWallet(0, 100'000);
    const int bonus = OwnBonus(GalleryAddon::OfflineRevenueAddRatio);
    Leave(Hour);
    const Vector2 button = game.Reach("ContinueBtn");
    for (int tap = 0; tap < 4; ++tap) game.TapAt(button);
    game.ExpectNoView("OfflineView");
    // An hour earns 18,000, and the bonus is a percentage of it. The tolerance of 1 covers
    // rounding.
    EXPECT_NEAR(static_cast<double>(Wallet().Cash()), 180 * (100 + bonus), 1);
}

TEST_F(GameOfflineTest, ASkippedVideoLeavesTheOfferOpenAndAWatchedOneDoublesIt) {
    SetWallet(0, 10'000'000'000);
    playtest::SetStars(999'999);
    Leave(3 * Hour);  // more than an int holds
    Watch("ClaimBtn", VideoAnswer::Skip);
    game.Wait(1);
    EXPECT_EQ(Wallet().Cash(), 0);
    Watch("ClaimBtn");
    // The revenue is held at the largest int, and the doubling has to be done in 64 bits to reach
    // 4,294,967,294.
    EXPECT_EQ(Wallet().Cash(), 2 * std::int64_t{INT_MAX});
}

TEST_F(GameOfflineTest, TheOverflowIsBankedAndPaidOutAsThereIsRoom) {
    SetWallet(900, 1000);
    Leave(200);
    Watch("LaterBtn", VideoAnswer::Skip);
    Watch("LaterBtn");
    EXPECT_EQ(Wallet().Cash(), 1000);
    // 200 seconds earn 1000. The vault has room for 100 of it, so 900 go to the bank.
    EXPECT_EQ(Banked(), 900);

    // With a full vault a claim pays nothing and keeps the 900. After spending 400 it pays those
    // 400 and leaves 500.
    for (const auto& [spent, left] : {std::pair{0, 900}, {400, 500}}) {
        Wallet().ConsumeItem(ItemType::Cash, spent);
        game.Tap("tempSave_btn");
        game.Tap("claim_btn");
        game.ExpectNoView("TmpSaveView");
        EXPECT_EQ(Wallet().Cash(), 1000);
        EXPECT_EQ(Banked(), left);
    }
    // Another absence clears what is still banked.
    Leave(200);
    EXPECT_EQ(Banked(), 0);
}

TEST_F(GameOfflineTest, BankingPaysARevenueThatHasComeToFit) {
    SetWallet(900, 1000);
    Leave(200);
    const Vector2 button = game.Reach("LaterBtn");
    game.TapAt(button);
    // The whole 1000 fits now, so the room must be measured when the video ends and not when the
    // button is tapped.
    Wallet().ConsumeItem(ItemType::Cash, 900);  // as the salaries may, during the video
    game.ExpectNoView("OfflineView");
    EXPECT_EQ(Wallet().Cash(), 1000);
    EXPECT_EQ(Banked(), 0);
}

TEST_F(GameOfflineTest, AnOpenOfferGrowsAndOutlastsAKill) {
    SetWallet(0, 100'000);
    const TimeStamp left = TimeUtil::GetTimeStamp();
    Leave(Hour);
    game.ExpectText("+18000");
    game.Away(Hour);
    // Two hours make 36,000, plus a few seconds, so the test compares the first digits alone.
    game.ExpectText("+360");
    game.Kill();
    game.Start();
    game.ExpectView("OfflineView");
    // While the offer is open the record keeps the first departure, so the next start can work out
    // the whole absence again.
    EXPECT_EQ(game.Record<GameOfflineData>().LastGameTime, left);
}

TEST_F(GameOfflineTest, LeavingAgainRightAfterCollectingGivesANewOffer) {
    SetWallet(0, 100'000);
    Leave(Hour);
    game.Tap("ContinueBtn");
    Leave(200);
    game.Wait(1);
    game.Tap("ContinueBtn");
    EXPECT_EQ(Wallet().Cash(), 19'000);
}

TEST_F(GameOfflineTest, AClockSetBackPaysNothingAndCountsOnFromThere) {
    SetWallet(0, 100'000);
    Application::SetPaused(true);
    // The clock goes back two days during the pause, which makes the absence negative.
    Clock::Simulate(Clock::UnixMilliseconds() - 48LL * Hour * 1000);
    Application::SetPaused(false);
    game.Wait(2);
    EXPECT_EQ(Wallet().Cash(), 0);
    game.Away(Hour);
    // The next hour counts from the new time. If the old departure were kept, nothing would be
    // paid until the clock had caught up.
    game.ExpectText("+180");
}

TEST_F(GameOfflineTest, NotificationsLastAsLongAsThePause) {
    const auto waits = [] {
        Application::SetPaused(true);
        std::vector<TimeStamp> seconds;
        for (const auto& [id, notification] : Static<NotificationCenter>().Scheduled()) {
            seconds.push_back(notification.repeatsDaily ? -1 : notification.fireTime - TimeUtil::GetTimeStamp());
        }
        Application::SetPaused(false);
        EXPECT_TRUE(Static<NotificationCenter>().Scheduled().empty());
        return seconds;
    };
    SetWallet(700, 1000);
    // 300 cash are missing at 5 a second, so the vault is full in 60 seconds. At 701 it takes less
    // than a minute, and that notice is left out; -1 stands for the daily one.
    EXPECT_THAT(waits(), testing::ElementsAre(60, -1));
    SetWallet(701, 1000);
    EXPECT_THAT(waits(), testing::ElementsAre(-1));

    game.EditSave<RoomModel>(
        [](RoomModel& rooms) { rooms.GetInfo(301)->UpgradeEndTime = TimeUtil::GetTimeStamp() + 600; });
    RestartWith({});
    EXPECT_THAT(waits(), testing::ElementsAre(99'999'999, testing::AllOf(testing::Gt(580), testing::Le(600)), -1));
}

TEST_F(GameOfflineTest, CashAboveTheBareVaultOutlastsAStartWithOfflinePay) {
    const std::int64_t bare = Wallet().CashCapacity();
    Leave(Hour);
    game.Tap("OfflineView/shop_btn");
    Static<SdkScript>().store = {StoreAnswer::Buy};
    playtest::Give(ItemType::Gem, 10'000);
    game.Tap("buy_4");
    game.Expect("a larger vault", [&] { return Wallet().CashCapacity() > bare; });
    const std::int64_t capacity = Wallet().CashCapacity();
    game.Wait(1);
    game.Tap("ShopView/CloseBtn");
    game.Tap("ContinueBtn");

    // One more than the bare vault holds. If the start counted the cash before adding the bought
    // capacity, it would be cut to the bare amount.
    SetWallet(bare + 1, capacity);
    game.Restart(20);
    game.Wait(1);
    EXPECT_EQ(Wallet().CashCapacity(), capacity);
    // The amount set above plus at least 10 of offline pay.
    EXPECT_GE(Wallet().Cash(), bare + 11);
}

}  // namespace
}  // namespace game
