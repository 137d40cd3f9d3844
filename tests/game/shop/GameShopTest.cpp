/*
 * Buys, restores and loses purchases in a running game, then compares the wallet, the saved
 * records and the screen. Answers for the simulated store and video player are set in Sdk() ahead
 * of an order; an order without one leaves the store's dialog open for the test to tap. The
 * store's account is kept apart from the game's save, so a wipe or a kill can make the two
 * disagree. Tests that restart or kill the game read their expectations from the start before
 * doing so.
 */
#include "framework/bridges/ads/AdsManager.h"
#include "game/shell/hud/ResourceBar.h"
#include "game/shell/module/GameEvents.h"
#include "game/shop/orders/ProductOrderManager.h"
#include "game/shop/views/ShopView.h"
#include "platform/core/File.h"
#include "platform/core/Json.h"
#include "platform/scene/Template.h"
#include "platform/sdk/AnalyticsFile.h"
#include "platform/sdk/Bridge.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ParticleImage.h"
#include "tests/support/ShopTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Product ids. Several shop buttons carry the same number in their name, such as buy_9 for
// SmallGems and buy_13 for VideoEmployee.
constexpr int RemoveAds = 1, Manager = 2, SmallGems = 9, VideoEmployee = 13, GemEmployee = 15, TokenEmployee = 17;

class GameShopTest : public ShopTest {
protected:
    // Closes the tip and the options again, waiting for each to go, so that the next tap does not
    // hit a window on its way out. Both tips that report success and tips that report failure pass
    // through here.
    void Restore(std::string_view expectedTip) {
        game.Tap("option_btn");
        game.Tap("restore_btn");
        game.ExpectText(expectedTip);
        game.Tap("TipsDialog/confirm_btn");
        game.ExpectNoView("TipsDialog");
        game.Tap("Option/close_btn");
        game.ExpectNoView("Option");
    }
    // Acts as a new install on the same store account: the game forgets its purchases and the
    // store does not. The privacy answer is lost with the data, so it is put back before the
    // launch. The tutorial is skipped after the clearing, which would otherwise undo it, and
    // before the restart that reads the save.
    void WipeData() {
        Entry().DataModel().ClearAllData();
        game.BeforeLaunch([] { Preferences::Instance().SetInt("User_Privacy", 1); });
        SkipTutorial();
        game.Restart();
    }
    void SkipTutorial() { game.EditSave<GuideData>(playtest::SkipGuides); }
    std::size_t Employees() { return game.Record<EmployeeModel>().EmployeeModelInfos.size(); }
    // Collects what is appended to the analytics while the step runs. Name and content are joined
    // into one line, so a matcher can look for either. The handler is tied to a local object that
    // lives no longer than this call, like the vector it fills.
    static std::vector<std::string> Reported(const std::function<void()>& step) {
        std::vector<std::string> lines;
        Object listener;
        AnalyticsFile::Appended().Add(
            {&listener, [&](const auto&, const auto& name, const auto& content) { lines.push_back(name + content); }});
        step();
        return lines;
    }
};

TEST_F(GameShopTest, PurchasesHoldAfterARestartAndComeBackAfterAWipe) {
    const std::int64_t gems = Gems(), baseCapacity = Wallet().CashCapacity();
    game.Tap("shop_btn");
    TapToBuy("buy_10");
    TapToBuy("buy_12", StoreAnswer::Cancel);
    TapToBuy("buy_builder");
    // An unverified purchase still hands over its goods: TechCount is 2 below, and its price is
    // part of the total cost.
    TapToBuy("buy_research", StoreAnswer::Unverified);
    TapToBuy("buy_5");
    TapToBuy("buy_1");
    EXPECT_FALSE(game.CanTap("buy_1"));
    // Ten times the bare capacity fills the enlarged vault to its brim. After the restart the cash
    // must still be twice the bare capacity, which fails if the wallet is cut before the bought
    // capacity is added.
    Wallet().EarnItem(ItemType::Cash, 10 * baseCapacity);

    // Goods that last, checked after a restart, after a restore that had nothing to do, and after
    // a restore into an empty save.
    const auto expectLastingGoods = [&] {
        EXPECT_EQ(Shop().ShopData().BuilderCount(), 2);
        EXPECT_EQ(Shop().ShopData().TechCount(), 2);
        EXPECT_EQ(Wallet().CashCapacity(), 2 * baseCapacity);
        EXPECT_TRUE(Entry().Ads().FreeAds());
    };
    game.Restart();
    expectLastingGoods();
    EXPECT_EQ(Gems(), gems + 500);
    EXPECT_EQ(Wallet().Cash(), 2 * baseCapacity);
    // Five prices for the five purchases that were not cancelled; buy_12 adds nothing.
    EXPECT_EQ(game.Record<OrderRecord>().totalCost, 499 + 199 + 199 + 399 + 499);
    Restore("nothing to restore");
    expectLastingGoods();

    WipeData();
    EXPECT_FALSE(Entry().Ads().FreeAds());
    // Just one answer is set, so the first restore fails and the one after it succeeds.
    Sdk().store = {StoreAnswer::Fail};
    Restore("could not be restored");
    Restore("have been restored");
    expectLastingGoods();
    // Gems are used up rather than owned, so the 500 bought before the wipe do not return with the
    // lasting goods.
    EXPECT_EQ(Gems(), gems);

    const Task<> video = Shop().CreateProductOrder(VideoEmployee);
    // Ads are off after the restore, so the order has no video to wait for and ends within the
    // call.
    EXPECT_TRUE(video.IsDone());
    EXPECT_EQ(TimesBought(VideoEmployee), 1);
}

TEST_F(GameShopTest, BuyingWhatTheAccountOwnsHandsItBack) {
    Order(Manager);
    WipeData();
    // The store reports the product as owned, and the order turns into a restore. The bonus must
    // be 50: 0 would mean lost goods, 100 goods given twice.
    Order(Manager);
    game.ExpectText("have been restored");
    EXPECT_EQ(World().GetBuffAddonValue(AddonType::RevenueAddRatio), 50);
}

TEST_F(GameShopTest, AKillAtAnyMomentOfAPurchaseGivesItsGemsExactlyOnce) {
    const std::int64_t gems = Gems();
    int bought = 0;
    // Moves the kill through the steps of an order, from directly after its creation to two frames
    // later. The save carries over from round to round, so the expected gain grows from 80 to 160
    // to 240.
    for (const int frames : {0, 1, 2}) {
        Sdk().store = {StoreAnswer::Buy};
        Shop().CreateProductOrder(SmallGems).Detach();
        // The store is killed with the game, before it has heard that the order is finished.
        const auto accountFile = game.DataFolder() / "test-store.json";
        // Taken before the frames run and written back after the kill, so the store forgets
        // anything it was told in between and may deliver the order again.
        const std::string account = ReadFile(accountFile);
        game.Frames(frames);
        game.Kill();
        WriteFile(accountFile, account);
        game.Start();
        // The tip depends on how far the order got before the kill, so the shared word "restore"
        // is enough here.
        Restore("restore");
        EXPECT_EQ(Gems(), gems + 80 * ++bought) << "killed after " << frames;
    }
}

// Stores do not keep to an order of frames: this one confirms and verifies the purchase together.
TEST_F(GameShopTest, APurchaseVerifiedInTheFrameOfItsPaymentHandsOverItsGoods) {
    const std::int64_t gems = Gems();
    const Task<> order = Shop().CreateProductOrder(SmallGems);
    // No answer is set, so the store's dialog stays open while the messages below are sent in its
    // place.
    game.Reach("sdk_buy_btn");
    const std::string entry = "QUICK-1|quilbet.gems_1";
    const auto send = [](const std::string& message, const std::string& text) {
        Bridge::SendMessage("BillingHandler", message, JsonWriter::Write([&](JsonWriter payload) {
                                payload.Member("msg").Set(text);
                                payload.Member("freeRestore").SetString("no");
                            }));
    };
    // Both messages go out without a frame between them. An order that starts to listen for the
    // verification a frame after the payment would miss it and hang.
    send("_OnIapPurchaseSuccess", entry);
    send("_OnVerifySuccess", entry + "|0");
    game.Expect("the order to end", [&] { return order.IsDone(); });
    EXPECT_EQ(Gems(), gems + 80);
    EXPECT_EQ(TimesBought(SmallGems), 1);
    // The dialog is still open from the start of the order. Its late cancel must neither take the
    // gems back nor disturb the finished order.
    game.Tap("sdk_cancel_btn");
    game.Wait(1);
    EXPECT_EQ(Gems(), gems + 80);
}

TEST_F(GameShopTest, GemsAndTheirEmployeeAreSavedTogether) {
    playtest::Give(ItemType::Gem, 100);
    const std::int64_t gems = Gems();
    const std::size_t employees = Employees();
    Shop().CreateProductOrder(GemEmployee).Detach();
    // Commits the save before another frame can run. If the employee came a frame after the
    // payment, the saved state would hold 80 gems less and no employee.
    Preferences::Instance().Commit();
    game.Kill();
    game.Start();
    EXPECT_EQ(Gems(), gems - 80);
    EXPECT_EQ(Employees(), employees + 1);
}

TEST_F(GameShopTest, OrdersThatCannotBePaidEndWithNothing) {
    const std::int64_t gems = Gems();
    const std::size_t employees = Employees();
    Order(9999);
    Order(TokenEmployee);
    // The skipped video must not use up the free offer either, which UsedAdGacha checks below.
    Sdk().videos = {VideoAnswer::Skip};
    Order(VideoEmployee);
    Order(SmallGems, StoreAnswer::Fail);
    EXPECT_THAT(Reported([&] { Order(SmallGems, StoreAnswer::Cancel); }), Contains(HasSubstr("\"quit\"")));
    // Comes last because the lack of gems leaves a window open, and its toShop_btn is tapped at
    // the end.
    Order(GemEmployee);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Employees(), employees);
    EXPECT_TRUE(game.Record<OrderRecord>().items.empty());
    EXPECT_FALSE(Shop().ShopData().UsedAdGacha());

    // The shortage of gems leads into the shop.
    game.Tap("toShop_btn");
    game.ExpectView("ShopView");
}

TEST_F(GameShopTest, TheLimitCountsOnlyBeforeThePayment) {
    const Task<> order = Shop().CreateProductOrder(RemoveAds);
    game.Wait(0.5);
    // The store takes one purchase at a time.
    Order(SmallGems);
    EXPECT_EQ(TimesBought(SmallGems), 0);
    // Records the product as bought while its payment is still open, so the limit is reached
    // before the player pays. The paid order must hand over its goods all the same.
    Shop().ShopData().WriteRecord(RemoveAds, 0);
    game.Wait(0.5);
    game.Tap("sdk_buy_btn");
    game.Expect("the order to end", [&] { return order.IsDone(); });
    EXPECT_TRUE(Entry().Ads().FreeAds());

    Order(RemoveAds);
    // One from the record written above and one from the paid order. The order just before this
    // line is refused by the limit, and does so without a tip.
    EXPECT_EQ(TimesBought(RemoveAds), 2);
    EXPECT_FALSE(game.HasView("TipsDialog"));
}

TEST_F(GameShopTest, GoodOrdersAreReportedAsSuccesses) {
    // Times(1) also fails on a second report of the same success.
    EXPECT_THAT(Reported([&] { Order(RemoveAds); }), Contains(HasSubstr(R"("purchase_handle":"success")")).Times(1));
    playtest::Give(ItemType::Gem, 100);
    const auto lines = Reported([&] { Order(GemEmployee); });
    for (const char* word : {"buy015", "employee_shop", "gem_gacha"}) EXPECT_THAT(lines, Contains(HasSubstr(word)));
}

TEST_F(GameShopTest, IdsThatNoTableKnowsAreSkipped) {
    // The unknown 777 stands before RemoveAds, so a loop that stopped at it, instead of passing
    // over it, would lose the removal of ads.
    game.EditSave<ShopBackpack>([](ShopBackpack& backpack) { backpack.props = {777, RemoveAds}; });
    game.EditSave<OrderRecord>([](OrderRecord& record) { record.items = {{777, 1}}; });
    // An end time of 1 is long past, so the start has to retire a promotion it cannot look up.
    game.EditSave<PromotionData>([](PromotionData& promotions) {
        promotions.CurrentPromotionId = 777;
        promotions.PromotionEndTime = 1;
    });
    game.Restart();
    EXPECT_TRUE(Entry().Ads().FreeAds());
    EXPECT_FALSE(Shop().ShopData().CheckPurchaseLimit(777));

    const auto orders = Shop().Node().GetComponentInChildren<ProductOrderManager>();
    orders->OnRestorePurchase(RestoredPurchases{{777, 0, SmallGems, Manager}, {1, 1, 99}});
    EXPECT_EQ(game.Record<OrderRecord>().items.size(), 2);
    EXPECT_EQ(TimesBought(SmallGems), 1);
}

TEST_F(GameShopTest, TheLadderEndsAtFourBuilders) {
    game.Tap("addBuilding_btn");
    // The button keeps its name while the product behind it changes: 7, then 28, then 29. Starting
    // from one builder, three rungs make four.
    for (int rung = 0; rung < 3; ++rung) TapToBuy("buy_builder");
    EXPECT_EQ(Shop().ShopData().BuilderCount(), 4);
    for (const int product : {7, 28, 29}) EXPECT_EQ(TimesBought(product), 1);
    EXPECT_FALSE(game.CanTap("buy_builder"));
    EXPECT_FALSE(game.HasText("Your builders"));
}

TEST_F(GameShopTest, ADoubleTapBuysOnce) {
    game.Tap("shop_btn");
    // Two answers, so that a second order would be paid and counted. With one, it would wait at
    // the dialog and the count of 1 would prove nothing.
    Sdk().store = {StoreAnswer::Buy, StoreAnswer::Buy};
    // The position is looked up once, and the second tap hits that spot whatever lies there by
    // then.
    const Vector2 button = game.Reach("buy_9");
    game.TapAt(button);
    game.Wait(0.6);
    game.TapAt(button);
    game.Wait(1);
    EXPECT_EQ(TimesBought(SmallGems), 1);
}

TEST_F(GameShopTest, TheFreeEmployeeComesBackAfterItsWait) {
    GameShopData& data = Shop().ShopData();
    Shop().ShowShopView(GameShop::Default_EmployeeView).Detach();
    Sdk().videos = {VideoAnswer::Reward};
    game.Tap("buy_13");
    game.Tap("HireBtn");
    game.ExpectText("Free in 3h 59m");
    EXPECT_FALSE(game.CanTap("buy_13"));

    // A reference into the live record, so the changes below reach the open shop without a
    // restart.
    TimeStamp& last = game.Record<ShopBackpack>().lastFreeEmployee;
    // Puts the last use a day ahead of the clock. The wait is held to its full 4 hours and does
    // not become 28.
    last += TimeUtil::OneDaySecond;
    EXPECT_EQ(data.FreeEmployeeTime(), 4 * TimeUtil::OneHourSecond) << "with the clock set back";
    // Leaves one second of the wait. The open shop has to offer the video again by itself, without
    // being reopened.
    last = TimeUtil::GetTimeStamp() - 4 * TimeUtil::OneHourSecond + 1;
    game.Expect("the video offer", [&] { return game.CanTap("buy_13"); });
}

TEST_F(GameShopTest, AForcedCloseLetsTheResourceBarDownAndTheShopOpensAgain) {
    const auto bar = Wallet().GetUI<ResourceBar>();
    const int barOrder = bar->GetOrder();
    Shop().ShowShopViewToOrder(5100, GameShop::Default_CapacityView).Detach();
    game.Wait(1);
    // The shop sits 100 above the order asked for and lifts the resource bar another 100 above
    // itself, so the bar stays visible.
    EXPECT_EQ(Shop().GetUI<ShopView>()->GetOrder(), 5200);
    EXPECT_EQ(bar->GetOrder(), 5300);
    EXPECT_TRUE(game.CanTap("buy_4"));

    // Closes the shop by event instead of its button; the bar has to return to its own order on
    // this path too.
    Shop().FireModuleEvent(CloseDialogEventArgs::Create());
    game.ExpectNoView("ShopView");
    EXPECT_EQ(bar->GetOrder(), barOrder);
    game.Tap("shop_btn");
    game.ExpectView("ShopView");
}

TEST_F(GameShopTest, AScreenMovedOverAnotherTakesAlongAllThatItDraws) {
    game.Tap("shop_btn");
    const auto view = Shop().GetUI<ShopView>();
    const int order = view->Node().GetComponent<Canvas>()->sortingOrder;
    // The stamp has a canvas of its own, 5 above the view, and the sparks draw in the canvas of
    // the view. Moving the view by 1000 must keep that lead: order + 1005 against order + 1000.
    Template::FromXml(fmt::format(R"(<Node name="effects">
                                           <Node name="stamp"><Canvas overrideSorting="true" sortingOrder="{}"/><Image/></Node>
                                           <Node name="sparks"><ParticleSystem/><ParticleImage/></Node>
                                         </Node>)",
                                  order + 5))
        ->Instantiate(&view->Node());
    view->ResetCanvas(order + 1000);

    // An element that is not drawn gives nullopt, which equals no number, so the comparison fails
    // instead of reading past the end of the entries.
    const auto orderOf = [](const UIElement& element) {
        const auto entries = Canvas::CollectAll();
        const auto found = std::ranges::find(entries, &element, &Canvas::Entry::element);
        return found != entries.end() ? std::optional(found->state.order) : std::nullopt;
    };
    const auto part = [&](std::string_view name) -> SceneObject& { return *view->Node().FindDescendant(name); };
    EXPECT_EQ(orderOf(*part("stamp").GetComponent<Image>()), order + 1005);
    EXPECT_EQ(orderOf(*part("sparks").GetComponent<ParticleImage>()), order + 1000);
    EXPECT_EQ(orderOf(*part("buy_9").GetComponent<Image>()), order + 1000);
}

TEST_F(GameShopTest, NothingIsSoldUntilTheStoreHasToldItsPrices) {
    // Has to be set before the launch, because a running game may already have its prices.
    game.BeforeLaunch([] { Sdk().storeOnline = false; });
    game.Restart();
    game.Tap("shop_btn");
    game.Wait(1);
    EXPECT_FALSE(game.HasText("Unknown"));
    EXPECT_FALSE(Shop().GetUI<ShopView>()->Node().FindDescendant("buy_9")->GetComponent<Button>()->interactable);
}

}  // namespace
}  // namespace game
