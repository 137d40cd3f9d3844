/*
 * Fills the gem bank by deposits, research and upgrades, and empties it by a free claim and then
 * by purchases. Deposits count once the player has enough stars; the first filling is limited to
 * 20 gems, and the next has to reach 200 before it can be bought. Restarts and kills check that
 * bank and wallet are saved in step.
 */
#include "game/shop/gembank/GemBank.h"

#include "tests/support/ShopTest.h"

namespace game {
namespace {

class GemBankTest : public ShopTest {
protected:
    static GemBank& Bank() { return *Module<GemBank>(); }
    static void Deposit(int gems) { Bank().GainGem(gems, Vector3(0)); }
};

TEST_F(GemBankTest, FillsIsClaimedFreeAndThenBought) {
    const std::int64_t gems = Gems();
    Deposit(5);
    playtest::SetStars(16);
    game.Tap("gem_bank_btn");
    EXPECT_EQ(Bank().GetCurrent(), 0) << "it took gems before it was there";

    Deposit(14);
    game.ExpectText("+14");
    // 14 of 20 gems are not enough, so this tap pays nothing. Another 14 make 28, cut to 20.
    game.TapAt(game.Reach("FreeClaimBtn"));
    EXPECT_EQ(Gems(), gems);
    Deposit(14);
    game.Tap("FreeClaimBtn");
    EXPECT_EQ(Gems(), gems + 20);

    game.ExpectText("Save up 200");
    Deposit(230);
    TapToBuy("PurchaseBtn", StoreAnswer::Cancel);
    EXPECT_EQ(Bank().GetCurrent(), 230);
    Sdk().store = {StoreAnswer::Buy};
    game.Tap("PurchaseBtn");
    game.Expect("the gems", [&] { return Gems() != gems + 20; });
    game.Kill();
    game.Start();
    // 20 from the free claim and 230 from the purchase, which pays all that was saved and not just
    // 200.
    EXPECT_EQ(Gems(), gems + 250);
    EXPECT_EQ(ToJson(Bank().Model()), R"({"current":0,"claim":2})");
}

TEST_F(GemBankTest, KeepsTheGemsOfResearchThatEndedWhileTheGameWasClosed) {
    for (const bool hasTheStars : {false, true}) {
        if (hasTheStars) SaveStars();
        game.EditSave<TechnologyIncubatorModel>([&](TechnologyIncubatorModel& slots) {
            // An end time of 1 lets the research finish at the start. The level is 1 in the first
            // pass and 2 in the second.
            slots.IncubatorInfos[0] = {.Serial = 1, .Target = 100, .Level = 1 + hasTheStars, .EndTime = 1};
        });
        game.Restart();
        game.Wait(1);
        EXPECT_EQ(Bank().GetCurrent() > 0, hasTheStars);
    }
}

TEST_F(GemBankTest, AnOverfullSaveIsCutAndFinishedUpgradesPayIn) {
    game.EditSave<GemBankModel>([](GemBankModel& bank) { bank.current = 99; });
    SaveStars();
    RestartWith({});
    EXPECT_EQ(Bank().GetCurrent(), 20);

    // Empties the bank, so what it holds afterwards comes from the upgrade alone.
    Bank().OnClaim();
    playtest::Give(ItemType::Gem, 1000);
    ASSERT_TRUE(StartUpgrade(901));
    World().OnUpgradeFinish(901);
    EXPECT_EQ(Bank().GetCurrent(), DataOf(901).Info().UpgradeExtraGem);
    EXPECT_GT(Bank().GetCurrent(), 0);
}

}  // namespace
}  // namespace game
