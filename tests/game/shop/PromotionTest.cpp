/*
 * Follows the limited offers through their days: the gift packs that take turns with a pause, and
 * the gift of a season that sells its pass. Each offer shows as a notice under its place in the
 * menu and as a window. The tests move an offer on by editing its end time in the save and
 * restarting, or by firing the event of a return to the game. What is owned already must not be
 * offered again.
 */
#include "framework/bridges/ads/AdsManager.h"
#include "game/goals/seasons/SeasonManager.h"
#include "game/shell/module/GameEvents.h"
#include "platform/scene/Template.h"
#include "tests/support/ShopTest.h"

namespace game {
namespace {

// Values of CurrentPromotion; Pause means that no pack is running.
constexpr int Pause = 0, AdsFreePack = 1, WelcomePack = 2;

class GiftPackTest : public ShopTest {
protected:
    // Set in the constructor, which GoogleTest runs before SetUp.
    GiftPackTest() { giftPacks = true; }

    static int Current() { return Shop().ShopData().CurrentPromotion(); }
    static bool HasNotice() { return Wallet().GetCampaignParent("campaign_welcome")->ChildCount() > 0; }
    // Lets the running pack's day end, and comes back to the game.
    void NextDay() {
        game.EditSave<PromotionData>([](PromotionData& data) { data.PromotionEndTime = TimeUtil::GetTimeStamp(); });
        game.Restart();
    }
    void StartFirstPack() {
        SaveStars();
        game.Restart();
        game.Expect("the first pack", HasNotice);
    }
};

TEST_F(GiftPackTest, TheFirstPackComesQuietlyThenPopsUpAndCountsDown) {
    // Four stars are too few for a pack. StartFirstPack then saves enough of them and restarts.
    playtest::SetStars(4);
    game.Wait(2);
    EXPECT_FALSE(HasNotice());
    StartFirstPack();
    game.Wait(1);
    EXPECT_FALSE(game.HasView("AdsFreePackView"));

    // With 70 seconds left the window shows "1m 2s" after eight of them. Thirty seconds away bring
    // it to about 32, which shows that the countdown follows the clock while the game is paused.
    game.EditSave<PromotionData>([](PromotionData& data) { data.PromotionEndTime = TimeUtil::GetTimeStamp() + 70; });
    game.Restart();
    game.ExpectView("AdsFreePackView");
    game.ExpectText("1m 2s");
    game.Away(30);
    game.ExpectText("29s");
    game.Wait(30);
    game.ExpectNoView("AdsFreePackView");
    EXPECT_FALSE(HasNotice());

    Shop().FireModuleEvent(ReturnToGame::Create());
    game.ExpectView("WelcomeGiftView");
}

TEST_F(GiftPackTest, APackThatEndsTakesItsNoticeAndItsPlaceOffTheMenu) {
    StartFirstPack();
    game.EditSave<PromotionData>([](PromotionData& data) { data.PromotionEndTime = TimeUtil::GetTimeStamp() + 30; });
    game.Restart();
    ASSERT_TRUE(HasNotice());
    const Ref<SceneObject> anchor = Wallet().GetCampaignParent("campaign_welcome");
    const auto notice = Assets::Load<Template>("Assets/GameRes/UI/Prefab/Shop/noad_notice.prefab");
    // Counts the holders of the notice's template, this test included. The number has to fall when
    // the pack ends; an equal one means that the pack kept its reference.
    const long held = notice.use_count();
    game.Wait(30);
    EXPECT_FALSE(HasNotice());
    // The place itself is switched off, not just emptied, so it leaves no gap in the menu. The
    // next pack has to switch it on again.
    EXPECT_FALSE(anchor->ActiveSelf());
    EXPECT_LT(notice.use_count(), held) << "the pack still holds its notice";

    Shop().FireModuleEvent(ReturnToGame::Create());
    game.ExpectView("WelcomeGiftView");
    EXPECT_TRUE(HasNotice());
    EXPECT_TRUE(anchor->ActiveSelf());
}

TEST_F(GiftPackTest, ABoughtPackIsNeverOfferedAgain) {
    StartFirstPack();
    const std::int64_t gems = Gems();
    game.Tap("gift_pack_btn");
    TapToBuy("PurchaseBtn");
    EXPECT_FALSE(game.HasView("AdsFreePackView") || HasNotice());
    EXPECT_TRUE(Entry().Ads().FreeAds());
    EXPECT_EQ(Gems(), gems + 100);
    EXPECT_TRUE(Shop().ShopData().CheckPurchaseLimit(1)) << "the pack contains the plain product";

    // With the first pack bought, the turns go welcome, pause, welcome; the bought pack's turn is
    // left out. The loop ends on the welcome pack, which is bought next.
    for (const int expected : {WelcomePack, Pause, WelcomePack}) {
        NextDay();
        EXPECT_EQ(Current(), expected);
        EXPECT_EQ(HasNotice(), expected != Pause);
    }
    TapToBuy("WelcomeGiftView/PurchaseBtn");
    game.ExpectView("ObtainEmployeeView");
    // 100 gems from the first pack and 300 from this one.
    EXPECT_EQ(Gems(), gems + 400);
    // Two days, because the first might be just the pause between packs. With both bought, the
    // second must stay empty too.
    NextDay();
    NextDay();
    EXPECT_FALSE(HasNotice());
}

TEST_F(GiftPackTest, AQueuedOfferIsDroppedOnceItsGoodsAreOwned) {
    StartFirstPack();
    ASSERT_EQ(Current(), AdsFreePack);
    game.Tap("shop_btn");
    game.ExpectView("ShopView");
    // The shop is open, so the offer has to wait behind it. Buying the plain product meanwhile
    // gives the player the goods of the pack, and closing the shop must not bring up the waiting
    // window.
    Shop().FireModuleEvent(ReturnToGame::Create());
    TapToBuy("buy_1");
    game.Back();
    game.Wait(2);
    EXPECT_FALSE(game.HasView("AdsFreePackView") || HasNotice());
}

class SeasonGiftTest : public ShopTest {
protected:
    static SeasonManager& Seasons() { return *Module<SeasonManager>(); }
    static bool HasNotice() { return Wallet().GetCampaignParent("campaign_season")->ChildCount() > 0; }
    void AskForTheGift() {
        Shop().ShowPromotionView(GameShop::PromotionType::SeasonGift).Detach();
        game.Wait(1);
    }
};

TEST_F(SeasonGiftTest, EachSeasonSellsItsOwnPassOnce) {
    // No season is running yet, so the request has to end without a window.
    AskForTheGift();
    EXPECT_FALSE(game.HasView("SeasonGiftView"));

    SaveRunningSeason(1);
    game.Restart();
    const std::int64_t gems = Gems();
    game.Tap("season_gift_btn");
    game.ExpectView("SeasonGiftView");
    // A close by event must leave the gift on offer, so the button has to open it a second time.
    Shop().FireModuleEvent(CloseDialogEventArgs::Create());
    game.ExpectNoView("SeasonGiftView");
    game.Tap("season_gift_btn");
    TapToBuy("PurchaseBtn2");
    EXPECT_TRUE(Seasons().HasPass());
    EXPECT_EQ(Gems(), gems + 500);
    EXPECT_FALSE(game.HasView("SeasonGiftView") || HasNotice());

    // Leaves the season eight seconds: enough to see that the pass outlasts the restart, and short
    // enough to wait for the end.
    game.EditSave<SeasonModel>(
        [](SeasonModel& model) { model.SeasonModelInfos[0]->EndTime = TimeUtil::GetTimeStamp() + 8; });
    game.Restart();
    EXPECT_TRUE(Seasons().HasPass());
    AskForTheGift();
    EXPECT_FALSE(game.HasView("SeasonGiftView") || HasNotice());

    // The next season begins in the same run.
    game.Expect("the season to end", [] { return Seasons().GetOpenSeasonId() == 0; });
    Seasons().TryStartSeason(1000);
    game.Expect("the next season's gift", HasNotice);
    ASSERT_EQ(Seasons().GetOpenSeasonId(), 2);
    // The pass belongs to its season. If it carried over, the new gift would not be on sale.
    EXPECT_FALSE(Seasons().HasPass());
    AskForTheGift();
    TapToBuy("PurchaseBtn1");
    EXPECT_EQ(TimesBought(19), 1);
    EXPECT_TRUE(Seasons().HasPass());
}

}  // namespace
}  // namespace game
