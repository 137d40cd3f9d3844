/*
 * Checks the offers that are paid for with a video: when their buttons appear, what their dialogs
 * pay and how long the effects last. Real time is moved with Away, mostly to bring an offer back,
 * and FastForward is used to let effects and dialogs run on. The answer to a video is chosen in
 * each test, and so is whether a video or the store is ready at all. Several tests end the same
 * dialog in different ways and expect the same schedule afterwards.
 */
#include "framework/bridges/ads/AdsManager.h"
#include "game/shell/player/PlayerModel.h"
#include "game/shop/rewards/boost/BoostProfits.h"
#include "game/shop/rewards/gem_reward/GemReward.h"
#include "game/shop/rewards/offers/AdRewardCash.h"
#include "tests/support/RewardTest.h"
#include "tests/support/VideoButtonReports.h"

namespace game {
namespace {

class VideoOffersTest : public RewardTest {
protected:
    bool Offered(std::string_view button) {
        // Gives the menu half a second to update, so time spent in OfferedAfter is half a second
        // longer than its argument.
        game.Wait(0.5);
        return game.CanTap(button);
    }
    // Lets real time pass, but no game time.
    bool OfferedAfter(double seconds, std::string_view button) {
        game.Away(seconds);
        return Offered(button);
    }
    void Open(std::string_view button, std::string_view dialog) {
        game.Tap(button);
        game.ExpectView(dialog);
    }
};

TEST(AdRewardCashTest, TheAmountIsRoundedToTwoHundreds) {
    // The results are whole steps of 200: 19, 30 and 68 of them.
    EXPECT_EQ(AdRewardCash::Amount(4, 0, 1), 3800);
    EXPECT_EQ(AdRewardCash::Amount(9, 0, 0.8f), 6000);
    EXPECT_EQ(AdRewardCash::Amount(9, 0.5f, 1.2f), 13'600);
}

TEST_F(VideoOffersTest, CashIsOfferedWithStarsAndAVideoAndPaysWhatItShowed) {
    playtest::SetStars(3);
    // A minute is enough for the offer once the other conditions hold, so here it is the fourth
    // star that is lacking.
    EXPECT_FALSE(OfferedAfter(60, "cash_offer_btn"));
    playtest::SetStars(4);
    Static<SdkScript>().videoReady = false;
    EXPECT_FALSE(OfferedAfter(5, "cash_offer_btn"));
    Static<SdkScript>().videoReady = true;
    EXPECT_TRUE(OfferedAfter(5, "cash_offer_btn"));

    Open("cash_offer_btn", "AdCashView");
    // Closing the dialog takes the offer away for some seconds, whereas after the skipped video
    // below it can be opened again directly.
    game.Tap("close_btn");
    EXPECT_FALSE(Offered("cash_offer_btn"));
    EXPECT_TRUE(OfferedAfter(10, "cash_offer_btn"));
    Open("cash_offer_btn", "AdCashView");
    Watch("video_btn", VideoAnswer::Skip);

    Open("cash_offer_btn", "AdCashView");
    const int shown = Module<AdRewardCash>()->GetUI<RewardDialog>()->Data<RewardDialogData>().amount;
    const std::int64_t before = Wallet().Cash();
    // Capacity and stars change while the dialog is open. The payment must keep to the amount
    // shown and not be worked out anew for nine stars, and the larger capacity leaves room for it.
    game.Record<PlayerModel>().CashCapacity = 100'000;
    playtest::SetStars(9);
    Watch("video_btn");
    // The bounds lie a fifth to either side of the 3800 that Amount(4, 0, 1) gives: 3040 rounds to
    // 3000 and 4560 to 4600.
    EXPECT_THAT(shown, testing::AllOf(testing::Ge(3000), testing::Le(4600)));
    EXPECT_EQ(Wallet().Cash(), before + shown);
    EXPECT_FALSE(OfferedAfter(55, "cash_offer_btn"));
    EXPECT_TRUE(OfferedAfter(5, "cash_offer_btn"));
}

TEST_F(VideoOffersTest, TheEffectsRunSideBySideForAMinute) {
    playtest::SetStars(15);
    game.Away(73);
    // There is one coupon for two offers, so the first is answered at once and the second by a
    // video that is played.
    Entry().Ads().AddAdCoupon(1);  // answers inside the call
    for (const char* button : {"instant_finish_btn", "no_waste_btn"}) {
        game.Tap(button);
        Watch("video_btn");
    }
    // Tapping the button of an effect that is still running must not open its dialog again.
    game.Tap("no_waste_btn");
    FastForward(55);
    EXPECT_FALSE(game.HasView("NoWasteView"));
    // Both effects must still run after 55 seconds and neither after 61, hence the and here and
    // the or below.
    EXPECT_TRUE(World().HasBuff(BuffType::InstantServe) && World().HasBuff(BuffType::NoTrash));
    FastForward(6);
    EXPECT_FALSE(World().HasBuff(BuffType::InstantServe) || World().HasBuff(BuffType::NoTrash));
    EXPECT_FALSE(Offered("no_waste_btn"));
}

TEST_F(VideoOffersTest, AnOfferComesAgainHoweverItsDialogEndsAfterTheWindow) {
    playtest::SetStars(10);
    // The three endings are closing from outside, a skipped video and the back key.
    const std::function<void()> endings[] = {[&] { CloseAllDialogs(); }, [&] { Watch("video_btn", VideoAnswer::Skip); },
                                             [&] { game.Back(); }};
    game.Away(67);
    for (const auto& end : endings) {
        Open("instant_finish_btn", "InstantFinishView");
        // The dialog is held open beyond the time for which the offer would have stood, so the
        // next one has to be scheduled when the dialog ends.
        FastForward(21);
        end();
        game.ExpectNoView("InstantFinishView");
        EXPECT_FALSE(OfferedAfter(60, "instant_finish_btn"));
        EXPECT_TRUE(OfferedAfter(7, "instant_finish_btn"));
    }
}

TEST_F(VideoOffersTest, AVideoIsRewardedEvenIfItsDialogWasClosedMeanwhile) {
    playtest::SetStars(10);
    game.Away(67);
    game.Tap("instant_finish_btn");
    FastForward(21);
    // The video is under way when its dialog disappears, so the reward must not depend on the
    // dialog still being there.
    game.Tap("video_btn");
    CloseAllDialogs();
    game.Expect("the effect", [] { return World().HasBuff(BuffType::InstantServe); });
    EXPECT_TRUE(Offered("instant_finish_btn"));
}

TEST_F(VideoOffersTest, TheBalloonComesBackWhateverBecameOfIt) {
    const int gems = 5 + OwnBonus(GalleryAddon::ExtraGemAdd);
    // The bonus is a percentage of six minutes: with 25 the wait is 360 - 90 = 270 seconds.
    const auto cooldown = static_cast<float>(360 - 360 * OwnBonus(GalleryAddon::ExtraGemCDSub) / 100);
    const std::int64_t before = Gems();
    playtest::SetStars(20);
    game.Wait(1);
    const auto caught = [&](std::function<void()> answer) {
        // The answer is copied into the returned function, which is called long after the
        // parameter of caught has gone.
        return [=, this] {
            Open("balloon_btn", "BalloonGemRewardView");
            answer();
        };
    };
    // The first fate leaves the balloon alone until it has gone; the others catch it and close,
    // skip or watch.
    const std::function<void()> fates[] = {[&] { game.Wait(15); }, caught([&] { CloseAllDialogs(); }),
                                           caught([&] { Watch("video_btn", VideoAnswer::Skip); }),
                                           caught([&] { Watch("video_btn"); })};
    for (const auto& fate : fates) {
        // After the fast part and eight seconds more the cooldown is still about two seconds
        // short. Seven further seconds take it safely past the end.
        FastForward(cooldown - 10);
        game.Wait(8);
        EXPECT_FALSE(Offered("balloon_btn"));
        game.Wait(7);
        ASSERT_TRUE(Offered("balloon_btn"));
        fate();
    }
    // Just one of the four fates watched the video to its end, so the gems are paid once.
    EXPECT_EQ(Gems(), before + gems);
}

TEST_F(VideoOffersTest, TheBoostAddsUpToAnHourAndRunsOnWhileTheGameIsClosed) {
    const auto boost = [] { return Data().GetAddonValue(AddonType::RevenueAddRatio); };
    const auto left = [&] { return game.Record<BoostProfitsData>().TimeRemainning(); };
    const float plain = boost();
    game.Tap("adBoost_btn");
    Watch("ClaimBtn", VideoAnswer::Skip);
    EXPECT_EQ(boost(), plain);
    Watch("ClaimBtn");
    // The first video is expected to give a plain ten minutes; the gallery bonus shows from the
    // second one on.
    EXPECT_NEAR(left(), 600, 1);
    // Each percent of bonus is worth 6 of the 600 seconds, so 10 percent gives 660.
    const int step = 600 + 6 * OwnBonus(GalleryAddon::AdBoostDurationAddRatio);
    Watch("ClaimBtn");
    EXPECT_NEAR(left(), 600 + step, 2);
    // Seven videos come to at least 4200 seconds, so the total must stop at the hour. The strength
    // stays at 50 however many are watched.
    for (int video = 0; video < 5; ++video) Watch("ClaimBtn");
    EXPECT_NEAR(left(), 3600, 1);
    EXPECT_EQ(boost(), plain + 50);

    // Of 3600 seconds 1200 are left, and the moments that pass meanwhile bring the display from 20
    // down to 19 minutes.
    game.Restart(2400);
    EXPECT_EQ(boost(), plain + 50);
    game.ExpectText("19m");
    game.Away(1200);
    EXPECT_EQ(boost(), plain);
    EXPECT_FALSE(game.HasText("19m"));
}

TEST_F(VideoOffersTest, TheBoostButtonAdvertisesVideosUntilAPermanentBoostIsBought) {
    const Ref<SceneObject> badge =
        Wallet().GetMainMenuTransform()->FindDescendant("adBoost_btn")->FindDescendant("video_node");
    EXPECT_FALSE(badge->ActiveInHierarchy());
    // The badge is not there from the start but comes up after some minutes of play.
    FastForward(190);
    EXPECT_TRUE(badge->ActiveInHierarchy());

    game.Tap("adBoost_btn");
    game.Tap("ShopBtn");
    Static<SdkScript>().store = {StoreAnswer::Buy};
    game.Tap("buy_2");
    game.Expect("the badge to go", [&] { return !badge->ActiveInHierarchy(); });
    // The restart shows that the purchase was saved.
    game.Restart();
    game.ExpectText("Forever");
}

TEST_F(VideoOffersTest, TheBoostDialogReportsItsButtonOnlyWhenItOpensWithAVideo) {
    VideoButtonReports reports("boost_profit");
    Static<SdkScript>().videoReady = false;
    Open("adBoost_btn", "BoostProfitsView");
    // The video arrives after the dialog has opened. The button becomes usable, but that does not
    // count as a showing.
    Static<SdkScript>().videoReady = true;
    EXPECT_TRUE(Offered("ClaimBtn"));
    EXPECT_EQ(reports.Take(), 0);
    game.Tap("CloseBtn");
    Open("adBoost_btn", "BoostProfitsView");
    EXPECT_TRUE(Offered("ClaimBtn"));
    EXPECT_EQ(reports.Take(), 1);
    Watch("ClaimBtn");
    EXPECT_TRUE(Offered("ClaimBtn"));
    EXPECT_EQ(reports.Take(), 0);
}

TEST_F(VideoOffersTest, TheDialogSellsAdFreePlayAndThenPaysWithoutAVideo) {
    playtest::SetStars(10);
    game.Away(67);
    Static<SdkScript>().store = {StoreAnswer::Buy};
    Open("instant_finish_btn", "InstantFinishView");
    game.Tap("buy_1");
    game.Expect("ad-free play", [] { return Entry().Ads().FreeAds(); });
    EXPECT_FALSE(Offered("buy_1"));
    // The answer is to skip, yet the effect comes, which shows that no video was asked for.
    Watch("video_btn", VideoAnswer::Skip);
    EXPECT_TRUE(World().HasBuff(BuffType::InstantServe));
}

TEST_F(VideoOffersTest, EveryVideoCountsTowardsTheDaysGemTiers) {
    // Returns the gems that one claim pays after so many more videos. The coupons let the videos
    // finish inside the call, so they are counted before the claim.
    const auto claimAfter = [&](int videos) {
        for (int video = 0; video < videos; ++video) {
            Entry().Ads().AddAdCoupon(1);
            Entry().Ads().ShowVideoAds([](bool) {}, "any");
        }
        const std::int64_t before = Gems();
        Module<GemReward>()->ClaimReward();
        return Gems() - before;
    };
    EXPECT_EQ(claimAfter(1), 0);
    // That makes five videos in all, and one claim pays everything reached since the last one.
    EXPECT_EQ(claimAfter(4), 30);
    game.Restart();
    // The count of five survives the restart, so these are the sixth and seventh videos. The
    // eighth brings nothing more.
    EXPECT_EQ(claimAfter(2), 40);
    EXPECT_EQ(claimAfter(1), 0);
    // Two videos pay 10 again after each midnight, so both the count and the claimed tiers start
    // afresh, with the game running here and closed below.
    for (int midnight = 0; midnight < 2; ++midnight) {
        game.Away(TimeUtil::OneDaySecond);
        EXPECT_EQ(claimAfter(2), 10);
    }
    game.Restart(TimeUtil::OneDaySecond);
    EXPECT_EQ(claimAfter(2), 10);
}

}  // namespace
}  // namespace game
