/*
 * Plays the roulette wheel through the game's own interface and checks the player's holdings, the
 * cooldown and the reports of the video button. A snapshot of the holdings is taken before a step,
 * and the prize is then read off the wheel as it is drawn, so that what the player sees is
 * compared with what is paid. The spin takes several seconds, so the waits between the checks
 * belong to what is tested.
 */
#include "game/shop/rewards/roulette/GameRoulette.h"

#include "framework/camera/CameraManager.h"
#include "game/shell/player/PlayerModel.h"
#include "game/shop/rewards/roulette/RouletteDataTable.h"
#include "game/shop/rewards/roulette/RouletteView.h"
#include "game/world/SimWorldConst.h"
#include "platform/scene/Scene.h"
#include "tests/support/RewardTest.h"
#include "tests/support/VideoButtonReports.h"

namespace game {
namespace {

class GameRouletteTest : public RewardTest {
protected:
    // Works again after a restart or on a later round of a loop. It gives gems, so a snapshot of
    // the holdings has to be taken after this call.
    void OpenWheel() {
        playtest::SetStars(22);
        playtest::Give(ItemType::Gem, 1000);
        // Leaves ample room for a cash prize, since payouts are compared for exact equality.
        game.Record<PlayerModel>().CashCapacity = 1'000'000;
        game.Tap("roulette_btn");
        game.ExpectView("RouletteView");
    }
    // What the player has of each reward type.
    std::map<int, std::int64_t> Holdings() {
        std::map<int, std::int64_t> holdings;
        for (const int item : {1, 2, 3}) holdings[item] = Wallet().GetItem(static_cast<ItemType>(item));
        // Employees are counted from the staff record, whatever their quality, and share the map
        // with the items under the RareEmployee key.
        holdings[RouletteInfo::RareEmployee] = std::ssize(game.Record<EmployeeModel>().EmployeeModelInfos);
        return holdings;
    }
    // The far plane of the world camera serves as the sign: a distance of 1 or less counts as not
    // drawn.
    static bool WorldIsDrawn() { return Entry().Camera().GetCamera(SimWorldConst::WorldCamera)->farClipPlane > 1; }
    static const RouletteInfo& SectorUnderTheArrow() {
        SceneObject& view = Module<GameRoulette>()->GetUI<RouletteView>()->Node();
        const SceneObject& arrow = *view.FindDescendant("arrow");
        // The point lies 200 units along the arrow's own y axis, so it follows the arrow if that
        // is rotated.
        const Vector3 tip = arrow.TransformPoint({0, 200, 0});
        const auto sectors = view.GetComponentsInChildren<RouletteSector>();
        // The sector whose prize is closest to the tip wins. Its position in the component list is
        // then used as the table index, so both must keep the same order.
        const auto nearest = std::ranges::min_element(sectors, {}, [&](const Ref<RouletteSector>& sector) {
            return glm::distance(sector->prize->Position(), tip);
        });
        return RouletteDataTable::Sectors().at(static_cast<std::size_t>(nearest - sectors.begin()));
    }
};

TEST_F(GameRouletteTest, AGemSpinChargesThePriceShownAndPaysWhatTheArrowPointsAt) {
    // The bonus is a percentage, rounded down before it is subtracted: with 12, 240 / 100 gives 2
    // and the price is 18.
    const int price = 20 - 20 * OwnBonus(GalleryAddon::RouletteGemSub) / 100;
    OpenWheel();
    EXPECT_NO_THROW(game.Reach(fmt::format("GemDrawBtn/text:{}", price)));
    for (int spin = 0; spin < 6; ++spin) {
        // The expectation is built in two steps, because the price is gone from the start while
        // the prize is added only after the wheel has stopped.
        auto expected = Holdings();
        expected[static_cast<int>(ItemType::Gem)] -= price;
        game.Tap("GemDrawBtn");
        game.Wait(6.5);
        EXPECT_EQ(Holdings(), expected);
        game.Wait(1);
        const RouletteInfo& sector = SectorUnderTheArrow();
        // Reward types above RareEmployee are folded onto that key, where Holdings counts
        // employees. The 22 matches the stars set by OpenWheel.
        expected[std::min(sector.rewardType, RouletteInfo::RareEmployee)] += sector.Amount(22);
        EXPECT_EQ(Holdings(), expected);
        // A prize that is not an item is an employee, whose dialog has to be answered before the
        // next spin can be tapped.
        if (!sector.Item()) game.Tap("HireBtn");
    }
}

TEST_F(GameRouletteTest, ItsNoticeTakesATapAnywhereOnItAndOpensTheWheel) {
    playtest::SetStars(22);
    game.ExpectView("ToastView");
    game.Wait(0.6);
    const Rect notice = Scene::Find("roulette_notice")->GetComponent<RectTransform>()->ScreenRect();
    // The tap lands 45% of the width and 40% of the height away from the point that Reach returns:
    // 90 and 40 units on a notice of 200 by 100.
    game.TapAt(game.Reach("roulette_notice") + (notice.max - notice.min) * Vector2{0.45f, 0.4f});
    game.ExpectView("RouletteView");
    game.ExpectNoView("ToastView");
}

TEST_F(GameRouletteTest, OnlyAWatchedVideoSpinsAndStartsTheCooldown) {
    // The full cooldown is 14,400 seconds, or four hours, and each percent of bonus takes off 144
    // seconds.
    const int cooldown = 144 * (100 - OwnBonus(GalleryAddon::RouletteCDSub));
    OpenWheel();
    Watch("AdDrawBtn", VideoAnswer::Skip);
    EXPECT_EQ(game.Record<RouletteModel>().lastLotteryTime, 0);
    Watch("AdDrawBtn");
    EXPECT_NEAR(static_cast<double>(Module<GameRoulette>()->VideoEndTime() - TimeUtil::GetTimeStamp()), cooldown, 2);

    // One minute of cooldown is left, so this watch must not start a spin. A spin shows itself by
    // the world no longer being drawn, which is what the two checks below tell apart.
    game.Restart(cooldown - 60);
    OpenWheel();
    Watch("AdDrawBtn");
    EXPECT_TRUE(WorldIsDrawn());
    game.Away(60);
    Watch("AdDrawBtn");
    EXPECT_FALSE(WorldIsDrawn());
}

TEST_F(GameRouletteTest, ASpinThatIsCutShortStillPays) {
    const std::function<void()> interruptions[] = {[&] { CloseAllDialogs(); }, [&] { game.Restart(); }};
    for (const auto& interrupt : interruptions) {
        OpenWheel();
        game.Tap("GemDrawBtn");
        game.Wait(2);
        // Taken two seconds into the spin, when the price has already been charged, so a later
        // difference is the prize.
        const auto before = Holdings();
        interrupt();
        // The prize may be an employee or not, so the dialog is awaited briefly and answered only
        // if it comes.
        if (game.RunUntil([&] { return game.HasView("ObtainEmployeeView"); }, 0.5)) game.Tap("HireBtn");
        EXPECT_NE(Holdings(), before);
        EXPECT_TRUE(WorldIsDrawn());
        EXPECT_TRUE(game.RunUntil([] { return Entry().InputEventDispatcher().Notthing(); }));
    }
}

TEST_F(GameRouletteTest, TheVideoButtonIsReportedAsTheWheelOpensSpinsAndCoolsDown) {
    VideoButtonReports reports("lucky_wheel");
    // Plays one spin to its end, clears a possible employee dialog and returns the reports made
    // since the last Take.
    const auto spin = [&](std::string_view button) {
        Watch(button);
        game.Wait(8);
        if (game.HasView("ObtainEmployeeView")) game.Tap("HireBtn");
        return reports.Take();
    };
    OpenWheel();
    game.Wait(1);
    EXPECT_EQ(reports.Take(), 1);
    EXPECT_EQ(spin("GemDrawBtn"), 1);
    // The finished video starts the cooldown, so the button does not come back after this spin,
    // nor after the gem spin that follows.
    EXPECT_EQ(spin("AdDrawBtn"), 0);
    EXPECT_EQ(spin("GemDrawBtn"), 0);
    // Four hours is the cooldown without a bonus, so it is over whatever the bonus takes off.
    game.Away(4 * TimeUtil::OneHourSecond);
    game.Wait(1);
    EXPECT_EQ(reports.Take(), 1);

    // The button follows the ads, but a video that comes after the opening is no new showing of it.
    game.Tap("CloseBtn");
    Static<SdkScript>().videoReady = false;
    OpenWheel();
    game.Wait(1);
    Static<SdkScript>().videoReady = true;
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("AdDrawBtn"));
    EXPECT_EQ(reports.Take(), 0);
}

}  // namespace
}  // namespace game
