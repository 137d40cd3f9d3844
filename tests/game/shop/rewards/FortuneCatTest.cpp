/*
 * Takes the goblin through two full rounds: it waits for its cooldown, walks when tapped, drops
 * cash and leaves. The blackboard flag tells whether it is due, and the cash lying about is
 * counted in the scene.
 */
#include "game/shell/player/PlayerModel.h"
#include "game/shop/rewards/goblin/Cash.h"
#include "game/shop/rewards/goblin/Goblin.h"
#include "platform/scene/Scene.h"
#include "tests/support/RewardTest.h"

namespace game {
namespace {

class FortuneCatTest : public RewardTest {
protected:
    static bool GoblinWaits() { return Entry().Blackboard().GetBoolValue(BlackboardType::SpawnGoblin); }
    static std::ptrdiff_t Pickups() {
        // Filters by IsOut, because Cash components can be in the scene without lying out to be
        // picked up.
        return std::ranges::count_if(Scene::Root().GetComponentsInChildren<Cash>(),
                                     [](const Ref<Cash>& cash) { return cash->IsOut(); });
    }
};

TEST_F(FortuneCatTest, TheGoblinWaitsWalksDropsAndComesAgain) {
    const int cooldown = 480 - 480 * OwnBonus(GalleryAddon::GoblinCDSubRatio) / 100;
    // The bonus is divided in whole numbers before the multiplication by 50. A bonus of 50 gives 6
    // + 3 = 9 and 450 cash, while one of 10 adds nothing and leaves 300.
    const int pickup = 50 * (6 + 6 * OwnBonus(GalleryAddon::GoblinRevenueAddRatio) / 100);
    game.Record<PlayerModel>().CashCapacity = 100'000;
    // Time away below 50 stars must not count towards the first cooldown.
    playtest::SetStars(39);
    game.Away(1000);
    playtest::SetStars(50);
    game.Wait(1.1);

    for (const char* target : {"nav_btn", "goblin"}) {
        game.Away(cooldown - 5);
        EXPECT_FALSE(GoblinWaits());
        game.Away(5);
        EXPECT_TRUE(GoblinWaits());
        // A goblin that is due stays a single one, however long it is left waiting.
        game.Away(1000);
        game.Tap(target);
        game.Wait(5.7);
        EXPECT_FALSE(GoblinWaits() || game.CanTap("nav_btn"));
        const std::ptrdiff_t dropped = Pickups();
        EXPECT_THAT(dropped, testing::AllOf(testing::Ge(2), testing::Le(5)));

        const std::int64_t before = Wallet().Cash();
        game.Tap("cash_pickup");
        EXPECT_EQ(Wallet().Cash(), before + pickup);
        FastForward(70);
        EXPECT_EQ(Pickups(), 0);
    }
    EXPECT_EQ(Scene::Root().GetComponentsInChildren<Goblin>().size(), 1);
}

}  // namespace
}  // namespace game
