/*
 * Tests the player's wallet together with what the resource bar shows of it. The wallet changes at
 * once when items are earned or spent, whereas a counter with a fly-in follows icon by icon, so
 * GetItem and Shown can differ for a while. Unless a test edits the save, the wallet starts with
 * 1,000 cash at a capacity of 1,000, 50 gems and no tokens.
 */
#include "game/shell/player/Player.h"

#include "framework/ui/UIManager.h"
#include "game/shell/gain/PayEffect.h"
#include "game/shell/hud/ResourceBar.h"
#include "game/shell/module/GameEvents.h"
#include "game/shell/player/PlayerModel.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using enum ItemType;
using testing::ElementsAre;

class PlayerTest : public GameTest {
protected:
    static Player& player() { return *Module<Player>(); }
    static RewardAnimationData FromScreen() { return RewardAnimationData::Create(Entry().UI().ScreenPosition()); }

    static std::string Shown(std::string_view item) {
        return player().GetUI<ResourceBar>()->CounterOf(item)->Node().GetComponentInChildren<Text>()->GetText();
    }
    // The numbers that a counter passes through while a fly-in lands.
    std::vector<std::string> CountUp(std::string_view item) {
        std::vector<std::string> steps{Shown(item)};
        // The condition never holds, so the game runs for the full 3 s. Only changes are kept,
        // however many frames pass between two icons.
        game.RunUntil(
            [&] {
                if (Shown(item) != steps.back()) steps.push_back(Shown(item));
                return false;
            },
            3);
        return steps;
    }
};

TEST(PlayerModelTest, FirstRunIsStoredInItsKnownForm) {
    PlayerModel model;
    model.DefaultInit();
    // The exact text is compared, so key order and spelling, the lower-case fever among them, are
    // part of the saved form.
    EXPECT_EQ(model.SerializeData(),
              R"({"CashCapacity":1000,"Items":[{"ItemType":1,"ItemNumber":1000},{"ItemType":2,"ItemNumber":50}],)"
              R"("BgmSwitch":true,"SfxSwitch":true,"VibrationSwitch":true,"FacebookAward":false,"fever":0})");
}

TEST_F(PlayerTest, CashStopsAtTheCapacityAndIsCutDownToIt) {
    player().ConsumeItem(Cash, 100);
    player().EarnItem(Cash, 500);
    EXPECT_TRUE(player().CashFull());

    game.Record<PlayerModel>().CashCapacity = 800;
    // 1,000 held against 800 does not count as full. The next earning brings the cash down to 800
    // instead of adding 10.
    EXPECT_FALSE(player().CashFull());
    player().EarnItem(Cash, 10);
    EXPECT_EQ(player().Cash(), 800);
}

TEST_F(PlayerTest, SpendingNeedsTheAmountUnlessForced) {
    struct Case {
        ItemType item;
        int value;
        bool force, taken;
        int left;
    };
    // The cases share one wallet and build on each other: 1,000 less 800 leaves 200, and the
    // forced 300 then takes just those 200. Force does not help a negative amount or item type 5.
    for (const Case& spend :
         {Case{Cash, 1001, false, false, 1000}, Case{Cash, -5, true, false, 1000}, Case{Cash, 0, false, true, 1000},
          Case{Cash, 800, false, true, 200}, Case{Cash, 300, true, true, 0}, Case{Token, 5, true, true, 0},
          Case{ItemType{5}, 0, true, false, 0}}) {
        EXPECT_EQ(player().ConsumeItem(spend.item, spend.value, spend.force), spend.taken) << spend.value;
        EXPECT_EQ(player().GetItem(spend.item), spend.left) << spend.value;
    }
}

TEST_F(PlayerTest, AChangeSurvivesAKill) {
    player().ConsumeItem(Gem, 20);
    // One frame is all the time the change gets to be saved.
    game.Frames(1);
    game.Kill();
    game.Start();
    EXPECT_EQ(player().GetItem(Gem), 30);
}

TEST_F(PlayerTest, AListenerMayUseTheWallet) {
    player().AddItemChangeListener(Token, [](std::int64_t tokens) {
        // Spending ten changes the tokens and so sets off the listener again: 25 falls to 15 and
        // then to 5, where it stops, and two gems join the 50.
        if (tokens >= 10 && player().ConsumeItem(Token, 10)) player().EarnItem(Gem, 1);
    });
    player().EarnItem(Token, 25);
    EXPECT_EQ(Shown("Token"), "5");
    EXPECT_EQ(Shown("Gem"), "52");
}

TEST_F(PlayerTest, LackingGemsOpensOneDialog) {
    EXPECT_FALSE(player().ConsumeItem(Gem, 60));
    EXPECT_FALSE(player().ConsumeItem(Gem, 60));
    game.Tap("GemLackView/cancel_btn");
    game.ExpectNoView("GemLackView");
}

TEST_F(PlayerTest, StartUpLosesNothingToACapacityThatIsNotFinal) {
    game.EditSave<PlayerModel>([](PlayerModel& wallet) {
        wallet.CashCapacity = 1500;
        wallet.Items = {{Cash, 1400}};
    });
    game.Launch();
    // Stops as soon as the module exists, so that the listener below is in place before the
    // vault's first announcement.
    game.RunUntil([] { return static_cast<bool>(Module<Player>()); });
    // The vault announces its bare 1,000; then comes the offline pay, and only then the boosts.
    player().AddModuleEventListener([](const UpgradeCoinLimitEvent& event) {
        // Lets the event of 2,000 that it fires itself pass by. The saved 1,400 and the 300 must
        // survive as 1,700 although the limit just announced is 1,000.
        if (event.CoinLimit != 1000) return;
        player().EarnItem(Cash, 300);
        player().FireModuleEvent(UpgradeCoinLimitEvent::Create(2000));
    });
    game.ExpectNoView("LoadingView");
    EXPECT_EQ(player().CashCapacity(), 2000);
    EXPECT_EQ(player().Cash(), 1700);
}

TEST_F(PlayerTest, StartUpEndsWithTheVaultsCapacity) {
    game.EditSave<PlayerModel>([](PlayerModel& wallet) { wallet.CashCapacity = 100'000'000; });
    game.Restart();
    EXPECT_EQ(player().CashCapacity(), 1000);
}

TEST_F(PlayerTest, AFlyInCountsUpIconByIcon) {
    player().EarnItem(Gem, 3, FromScreen());
    EXPECT_EQ(player().GetItem(Gem), 53);
    EXPECT_THAT(CountUp("Gem"), ElementsAre("50", "51", "52", "53"));
    EXPECT_FALSE(game.HasView("RewardView"));
}

TEST_F(PlayerTest, ACountUpEndsAtWhatIsLeftAfterASpend) {
    player().EarnItem(Gem, 4, FromScreen());
    player().ConsumeItem(Gem, 53);
    // 54 less 53 leaves 1. Each landing icon shows that less the icons still to come: 1 - 3 = -2
    // after the first, then -1, 0 and 1.
    EXPECT_THAT(CountUp("Gem"), ElementsAre("50", "-2", "-1", "0", "1"));
}

TEST_F(PlayerTest, CouponsAreGrantedWithoutAFlyIn) {
    player().EarnItem(AdCoupon, 2, FromScreen());
    game.Wait(0.5);
    EXPECT_FALSE(game.HasView("RewardView"));
    EXPECT_EQ(player().GetItem(AdCoupon), 2);
}

TEST_F(PlayerTest, PopUpsShowTheNominalAmountAndAreReused) {
    for (int round = 0; round < 2; ++round) {
        // The wallet is already full, so the cash stays at 1,000, yet the pop-up says 77.
        for (const int cash : {77, 88}) player().EarnItem(Cash, cash, RewardAnimationData::Create({24, 0, -8}, true));
        game.ExpectText("+77");
        game.ExpectNoText("+88");
        game.Wait(0.5);
    }
    // Inactive effects count too: two rounds of two earnings leave 2 of them, not 4.
    EXPECT_EQ(player().Node().GetComponentsInChildren<PayEffect>(Include::Inactive).size(), 2);
}

TEST_F(PlayerTest, TheBarReturnsToItsOwnOrderAfterTwoLifts) {
    const auto bar = player().GetUI<ResourceBar>();
    const int own = bar->GetOrder();
    player().ResetResourceBarOrder(5100);
    player().ResetResourceBarOrder(6000);
    // The bar lies 200 above the order asked for. A single recovery then undoes both lifts and
    // does not stop at the first one.
    EXPECT_EQ(bar->GetOrder(), 6200);
    player().RecoveryResourceBarOrder();
    EXPECT_EQ(bar->GetOrder(), own);
}

}  // namespace
}  // namespace game
