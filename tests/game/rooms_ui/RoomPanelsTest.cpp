/*
 * Opens the room panels in a running world and checks what they show, what their buttons do and
 * how they hand over to each other. A test writes rooms into the save and restarts, or changes
 * wallet, stars and table rows in place, then opens a panel through Open or by a tap, and reads
 * the result from the room data, the wallet or the text on screen. Panels take time to load, so
 * steps wait through Shown, Expect or Wait. A panel opened from its site in the world locks the
 * camera, and closing it has to release the lock.
 */
#include "framework/camera/CameraController.h"
#include "framework/camera/CameraManager.h"
#include "game/rooms_ui/panels/BuildingSpeedupView.h"
#include "game/rooms_ui/panels/CubeUpgradeView.h"
#include "game/rooms_ui/panels/DeptUpgradeView.h"
#include "game/rooms_ui/panels/OfficeUpgradeView.h"
#include "game/rooms_ui/panels/RoomBuildingView.h"
#include "game/rooms_ui/panels/SeasonUpgradeView.h"
#include "game/rooms_ui/panels/VaultStatsView.h"
#include "game/shell/module/GameEvents.h"
#include "game/world/SimWorldConst.h"
#include "platform/animation/Animator.h"
#include "platform/sdk/SdkScript.h"
#include "platform/ui/Canvas.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// The id of a cube is that of its department times 100 plus its number there: 701 * 100 + 1 =
// 70101 for the first cube of Reception.
constexpr int Market = 101, Salon = 301, SecondSalon = 302, Reception = 701, Counter = 70101, Cleaning = 901,
              Cleaner = 90101, BoardingCentre = 1101, Vault = 1501, LionClinic = 1601;

class RoomPanelsTest : public WorldTest {
protected:
    // The task that opens the panel is detached and goes on while Shown runs the game, so the
    // panel is ready for use when this returns.
    template <class View>
    Ref<View> Open(int roomId) {
        World().OpenRoomUI(roomId).Detach();
        return Shown<View>();
    }
    // Waits for two things: that the panel exists and that the input dispatcher has nothing left
    // to handle. The second keeps a following tap or Post from meeting an event still under way.
    template <class View>
    Ref<View> Shown() {
        game.Expect(TypeName<View>(),
                    [] { return World().GetUI<View>() && Entry().InputEventDispatcher().Notthing(); });
        return World().GetUI<View>();
    }

    static bool IsEnabled(const UIController& view, std::string_view button) {
        return view.Node().FindDescendant(button)->GetComponent<Button>()->interactable;
    }
    static bool IsCameraLocked() {
        return Entry()
            .Camera()
            .GetCamera(SimWorldConst::WorldCamera)
            ->Node()
            .GetComponent<CameraController>()
            ->IsLocked();
    }
    // EarnItem adds to what is there, so the wallet is emptied first; without that, SetCash(1000)
    // on top of 300 would leave 1300.
    static void SetCash(std::int64_t cash) {
        Wallet().ConsumeItem(ItemType::Cash, Wallet().Cash());
        Wallet().EarnItem(ItemType::Cash, cash);
    }
    static std::int64_t Gems() { return Wallet().GetItem(ItemType::Gem); }
    // For tuning that the game's own tables do not have.
    static RoomInfo& TableRow(int roomId) { return const_cast<RoomInfo&>(DataOf(roomId).Info()); }
    // Watches the highlights of these parts of the view for half a second, which is longer than one lasts: each is
    // to be drawn clearly at some time and to be gone at the end.
    void ExpectHighlights(SceneObject& view, const std::vector<std::string_view>& parts) {
        std::vector<Ref<Image>> glows;
        for (const std::string_view part : parts)
            glows.push_back(view.FindDescendant(part)->FindDescendant("glow")->GetComponent<Image>());
        std::vector<float> peaks(parts.size());
        // The first sample is taken before a frame is run, so a highlight that the last tap has
        // just started is not missed. That gives 31 samples over 30 frames, and nothing moves
        // between the last one and the checks below.
        for (int frame = 0; frame <= 30; ++frame) {
            if (frame > 0) game.Frames(1);
            for (std::size_t i = 0; i < parts.size(); ++i) peaks[i] = std::max(peaks[i], DrawnAlpha(*glows[i]));
        }
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_GT(peaks[i], 0.2f) << parts[i] << " did not light up";
            EXPECT_EQ(DrawnAlpha(*glows[i]), 0) << parts[i] << " stayed lit";
        }
    }
    // 0 for a graphic that is switched off, faded out or clipped away.
    static float DrawnAlpha(const Graphic& graphic) {
        // Looks the graphic up among the entries that the canvases collect for drawing and
        // multiplies the alpha it inherits by that of its own colour. At 0.5 and 0.5 this gives
        // 0.25, just enough for ExpectHighlights.
        const auto entries = Canvas::CollectAll();
        const auto found = std::ranges::find(entries, &graphic, &Canvas::Entry::element);
        return found != entries.end() && found->IsVisible() ? found->state.alpha * graphic.color.a : 0;
    }
    // The answer is queued before the tap, so that it is there when the video asks for it. The
    // half second afterwards lets the reward reach the room.
    void TapVideo(std::string_view button, VideoAnswer answer = VideoAnswer::Reward) {
        Static<SdkScript>().videos.push_back(answer);
        game.Tap(button);
        game.Wait(0.5);
    }
};

TEST_F(RoomPanelsTest, APanelNamesWhatIsMissingAndLeadsToIt) {
    game.Tap("302");
    game.ExpectText("Needs 17 stars");
    // Missing stars have no panel that could supply them, so there is no button to solve it,
    // unlike the missing room below.
    EXPECT_FALSE(game.CanTap("SolveBtn"));
    game.Tap("CloseBtn");
    game.ExpectNoView("RoomBuildingView");
    EXPECT_FALSE(IsCameraLocked());

    playtest::SetStars(17);
    Open<DeptUpgradeView>(Reception);
    game.ExpectText("Needs Pet Market at level 1");
    game.Tap("SolveBtn");
    game.ExpectNoView("DeptUpgradeView");
    EXPECT_EQ(Shown<RoomBuildingView>()->ShownRoom().id, Market);
    EXPECT_TRUE(IsCameraLocked());

    game.Tap("BuildBtn");
    game.Tap("GemBtn");
    game.ExpectNoView("RoomBuildingView");
    EXPECT_EQ(DataOf(Market).GetLevel(), 1);
    // The wallet starts with 50 gems, so finishing this build at once has cost one.
    EXPECT_EQ(Gems(), 49);
    EXPECT_FALSE(IsCameraLocked());
}

TEST_F(RoomPanelsTest, ASiteTappedDuringACameraShotHoldsTheCamera) {
    Entry()
        .Camera()
        .GetCamera(SimWorldConst::WorldCamera)
        ->Node()
        .GetComponent<CameraController>()
        ->SwitchShots({25, 15, -7}, 18);
    game.Wait(0.1);
    // The event goes straight to the room instead of through a tap, and so arrives while the
    // camera shot is still running.
    Entry().InputEventDispatcher().FireInputEvent(RoomOf(SecondSalon), Room::Events::Build,
                                                  RoomViewData::Create(DataOf(SecondSalon)));
    Shown<RoomBuildingView>();
    // Looked at a second later, so that a lock which the shot took away again would show up here.
    game.Wait(1);
    EXPECT_TRUE(IsCameraLocked());
}

TEST_F(RoomPanelsTest, AForcedCloseReleasesTheCamera) {
    game.Tap("901");
    // The lock passes from one site to the next.
    Shown<RoomBuildingView>()->Post(RoomBuildingView::Events::Require, RoomRequireEventArg{Market, 1});
    game.Wait(1);
    // Without these two checks the unlocked camera at the end would prove nothing, as the lock
    // might never have passed to the market.
    ASSERT_EQ(Shown<RoomBuildingView>()->ShownRoom().id, Market);
    ASSERT_TRUE(IsCameraLocked());

    World().FireModuleEvent(CloseDialogEventArgs::Create());
    game.ExpectNoView("RoomBuildingView");
    // The lock may be released a little after the view is gone, so two frames are allowed for it.
    game.Frames(2);
    EXPECT_FALSE(IsCameraLocked());
}

TEST_F(RoomPanelsTest, ARequirementOpensThePanelOfTheRoomsType) {
    // The counter has to be built already, since the way into its CubeUpgradeView is the improve
    // button on its row in the department's panel.
    RestartWith({{Counter, 1}});
    const std::tuple<int, const char*> cases[] = {{Reception, "DeptUpgradeView"},
                                                  {Vault, "VaultStatsView"},
                                                  {Counter, "CubeUpgradeView"},
                                                  {Salon, "OfficeUpgradeView"},
                                                  {Cleaner, "RoomBuildingView"}};
    for (const auto& [roomId, view] : cases) {
        SCOPED_TRACE(view);
        Open<DeptUpgradeView>(Reception);
        game.Tap("cube_70101_improve");
        ASSERT_TRUE(Shown<CubeUpgradeView>()->Post(CubeUpgradeView::Events::Require, RoomRequireEventArg{roomId, 2}));
        game.Wait(1);
        EXPECT_TRUE(game.HasView(view));
        // The path names the panel, because CloseBtn alone could also match a panel that lies
        // beneath.
        game.Tap(std::string(view) + "/CloseBtn");
        game.ExpectNoView(view);
    }
}

TEST_F(RoomPanelsTest, FromTheVaultARequirementLeadsToNoCubeOrSeasonalRoom) {
    SaveRunningSeason(1);
    RestartWith({{Counter, 1}, {LionClinic, 1}});
    // Adds up six yes-or-no answers into the number of room panels open; 0 means that the vault's
    // panel has closed and none has taken its place.
    const auto openPanels = [] {
        return World().HasUI<RoomBuildingView>() + World().HasUI<OfficeUpgradeView>() +
               World().HasUI<DeptUpgradeView>() + World().HasUI<CubeUpgradeView>() + World().HasUI<VaultStatsView>() +
               World().HasUI<SeasonUpgradeView>();
    };
    // A null name stands for a room that the vault leads nowhere for, although both such rooms are
    // built and the season of the second is running.
    const std::tuple<int, const char*> cases[] = {{Counter, nullptr},
                                                  {LionClinic, nullptr},
                                                  {Reception, "DeptUpgradeView"},
                                                  {Salon, "OfficeUpgradeView"},
                                                  {Cleaner, "RoomBuildingView"}};
    for (const auto& [roomId, view] : cases) {
        SCOPED_TRACE(roomId);
        // The vault's panel is opened anew for each case, because every requirement closes it,
        // even one that leads nowhere.
        ASSERT_TRUE(Open<VaultStatsView>(Vault)->Post(VaultStatsView::Events::Require, RoomRequireEventArg{roomId, 2}));
        game.Wait(1);
        EXPECT_FALSE(World().HasUI<VaultStatsView>());
        if (!view) {
            EXPECT_EQ(openPanels(), 0);
            continue;
        }
        EXPECT_TRUE(game.HasView(view));
        game.Tap(std::string(view) + "/CloseBtn");
        game.ExpectNoView(view);
    }
}

TEST_F(RoomPanelsTest, AMissingTechnologyLeadsToTheTree) {
    // So many stars rule out the star requirement, which leaves the technology as what is missing.
    playtest::SetStars(1000);
    Open<RoomBuildingView>(BoardingCentre);
    game.ExpectText("researched to level 1");
    game.Tap("SolveBtn");
    game.ExpectView("TechnologyTreeView");
    EXPECT_FALSE(game.HasView("RoomBuildingView"));
}

TEST_F(RoomPanelsTest, AnUpgradeThatEndsDuringItsVideoGivesOneLevel) {
    RestartWith({{Vault, 1}});
    Open<VaultStatsView>(Vault);
    game.Tap("UpgradeBtn");
    // Three seconds use up enough of the upgrade for it to end by itself while the video is still
    // playing.
    game.Wait(3);
    game.Tap("AdBtn");
    game.Expect("the second level", [] { return DataOf(Vault).GetLevel() == 2; });
    // Leaves time for the video to end and its reward to arrive. The reward finds no upgrade to
    // shorten and must not add a third level.
    game.Wait(4);
    EXPECT_EQ(DataOf(Vault).GetLevel(), 2);
    EXPECT_TRUE(game.CanTap("UpgradeBtn"));
}

TEST_F(RoomPanelsTest, BusyBuildersOfferToFinishTheirJobOnce) {
    RestartWith({{Vault, 6}});
    // With all its addons bought, only the busy builders stand between the salon and its upgrade.
    BuyAllAddons(Salon);
    ASSERT_TRUE(StartUpgrade(Vault));
    Open<OfficeUpgradeView>(Salon);
    game.Tap("UpgradeBtn");
    const auto busy = Shown<BuildingSpeedupView>();
    EXPECT_EQ(busy->ShownRoom().id, Vault);
    EXPECT_FALSE(DataOf(Salon).IsUpgrading());

    // A visit to the shop must leave the offer open underneath, with its button within reach
    // again.
    game.Tap("toShop_btn");
    game.Tap("ShopView/CloseBtn");
    game.ExpectNoView("ShopView");
    game.Reach("speedUp_btn");

    const std::int64_t gems = Gems();
    // The price follows from the time left and so falls as the game runs. It is read right before
    // the clicks, with no frame in between.
    const int price = SimWorldConst::TimeToGem(DataOf(Vault).GetLeftUpgradeTime());
    // Two clicks within one frame, called directly because a tap would let the game run in
    // between. The second must neither charge again nor raise the vault past level 7.
    busy->OnClickEvent("speedUp_btn");
    busy->OnClickEvent("speedUp_btn");
    game.ExpectNoView("BuildingSpeedupView");
    EXPECT_EQ(DataOf(Vault).GetLevel(), 7);
    EXPECT_EQ(Gems(), gems - price);

    // The builders are free again, so the same button that brought up the offer before now starts
    // the upgrade.
    game.Tap("UpgradeBtn");
    EXPECT_TRUE(DataOf(Salon).IsUpgrading());
}

TEST_F(RoomPanelsTest, ABuildingPanelClosesThoughItsRoomWasFinishedAtABadMoment) {
    playtest::SetStars(17);
    ASSERT_TRUE(StartUpgrade(Market));
    World().OpenRoomUI(Market).Detach();
    // No frame has run since the panel was asked for, so the room is finished before its panel
    // exists. The panel must not stay open once it has loaded.
    ASSERT_FALSE(World().GetUI<RoomBuildingView>()) << "still loading";
    World().OnUpgradeFinish(Market);
    game.Wait(1);
    EXPECT_FALSE(World().HasUI<RoomBuildingView>());

    playtest::SetStars(17);
    playtest::Give(ItemType::Cash, 10000);
    ASSERT_TRUE(StartUpgrade(SecondSalon));
    Open<RoomBuildingView>(SecondSalon);
    // This handler takes half a second, so the build below ends while an event is still being
    // handled. The panel has to close all the same, and the wait of one second outlasts the
    // handler.
    World().OnViewEvent<Room>(Room::Events::UseSkill, []() -> Task<> { co_await Delay(500); });
    Entry().InputEventDispatcher().FireInputEvent(RoomOf(Salon), Room::Events::UseSkill);
    World().OnUpgradeFinish(SecondSalon);
    game.Wait(1);
    EXPECT_FALSE(World().HasUI<RoomBuildingView>());
}

TEST_F(RoomPanelsTest, CashGreysOnlyWhatCashPaysFor) {
    // The cost of the counter's first upgrade is turned into gems, so its button has to stay
    // enabled with an empty wallet.
    TableRow(Counter).UpgradeCostType[0] = ItemType::Gem;
    const auto department = Open<DeptUpgradeView>(Reception);
    // The cash changes while the panel is already open, so the button has to follow the wallet and
    // not just its state at opening.
    SetCash(0);
    EXPECT_TRUE(IsEnabled(*department, "cube_70101_upgrade"));

    const auto office = Open<OfficeUpgradeView>(Salon);
    EXPECT_FALSE(IsEnabled(*office, "addon_1_buy"));
    // Also behind the other tab.
    game.Tap("staff_tab");
    // The cash arrives while the upgrade tab is hidden; coming back to the tab must show the
    // button as the new amount allows.
    SetCash(1000);
    game.Tap("upgrade_tab");
    EXPECT_TRUE(IsEnabled(*office, "addon_1_buy"));

    const auto vault = Open<VaultStatsView>(Vault);
    // Tries both sides of the limit: one short of the price greys the button, the exact price
    // enables it.
    SetCash(DataOf(Vault).GetUpgradePrice() - 1);
    EXPECT_FALSE(IsEnabled(*vault, "UpgradeBtn"));
    SetCash(DataOf(Vault).GetUpgradePrice());
    EXPECT_TRUE(IsEnabled(*vault, "UpgradeBtn"));
}

TEST_F(RoomPanelsTest, CubesAreListedOnceAndInOrder) {
    RestartWith({{Reception, 3}, {Counter, 1}});
    // Puts the second cube out of reach, so that the list has a gap between the first and the
    // third.
    TableRow(70102).UnlockStar = 1000;
    const auto list = Open<DeptUpgradeView>(Reception)->Node().FindDescendant("cube_content");
    // Reads the rows in the order of the children, which is the order they are laid out in, so
    // both a double row and a misplaced one show up.
    const auto rows = [&] {
        std::vector<std::string> names;
        for (const auto& row : list->Children()) names.push_back(row->Name());
        return names;
    };
    game.Tap("cube_70103_upgrade");
    EXPECT_THAT(rows(), ElementsAre("cube_70101", "cube_70103"));

    // The second cube comes within reach while the panel is open. When the third is finished, its
    // row has to slip in between the others, not at the end.
    TableRow(70102).UnlockStar = 0;
    game.Tap("cube_70103_gem");
    EXPECT_THAT(rows(), ElementsAre("cube_70101", "cube_70102", "cube_70103"));
    EXPECT_EQ(DataOf(70103).GetLevel(), 1);
}

TEST_F(RoomPanelsTest, ACubesRowLightsUpWhenItsBuildOrUpgradeEndsAndNotBefore) {
    constexpr int Kennel = 110104, FirstKennel = 110101;
    RestartWith({{BoardingCentre, 4}, {FirstKennel, 1}});
    const auto department = Open<DeptUpgradeView>(BoardingCentre);
    // The returned check looks up the row by name on each call, so it still works if the panel has
    // replaced its rows in the meantime.
    const auto lightsUp = [&](int cubeId) {
        return [=] {
            const auto row = department->Node().FindDescendant(fmt::format("cube_{}", cubeId));
            return row->GetComponent<Animator>()->StateName() == "glow";
        };
    };
    // Longer than the highlight would last.
    const auto staysDark = [&](int cubeId) { return !game.RunUntil(lightsUp(cubeId), 0.6); };

    game.Tap("cube_110104_upgrade");
    EXPECT_TRUE(staysDark(Kennel)) << "as the build started";
    Static<SdkScript>().videos.push_back(VideoAnswer::Reward);
    game.Tap("cube_110104_ad");
    EXPECT_TRUE(staysDark(Kennel)) << "as the build was shortened";
    // Makes sure that the video has only shortened the build; if it had ended it, the darkness
    // checked above would be wrong.
    ASSERT_TRUE(DataOf(Kennel).IsUpgrading());

    game.Tap("cube_110104_finish");
    // The limit of 0.2 seconds ties the light to the end of the build, and the line after it makes
    // sure that the neighbouring row stays dark.
    game.Expect("the row lit up as the build ended", lightsUp(Kennel), 0.2);
    EXPECT_FALSE(lightsUp(FirstKennel)());
    EXPECT_EQ(DataOf(Kennel).GetLevel(), 1);

    // The first highlight has to be over, or it would be taken for one at the start of the
    // upgrade.
    game.Wait(0.5);
    BuyAllAddons(Kennel);
    // The addons were bought behind the panel's back, so it is redrawn before its upgrade button
    // is used.
    department->RefreshView();
    game.Tap("cube_110104_upgrade");
    EXPECT_TRUE(staysDark(Kennel)) << "as the upgrade started";
    game.Tap("cube_110104_gem");
    game.Expect("the row lit up as the upgrade ended", lightsUp(Kennel), 0.2);
    EXPECT_EQ(DataOf(Kennel).GetLevel(), 2);
}

TEST_F(RoomPanelsTest, EveryHighlightIsSeenAndThenGone) {
    const auto department = Open<DeptUpgradeView>(Reception);
    game.Tap("cube_70101_upgrade");
    game.Tap("cube_70101_gem");
    // Called right after the tap that starts the highlight, since it lasts less than the half
    // second watched and a wait in between could miss it.
    ExpectHighlights(department->Node(), {"cube_70101"});

    const auto office = Open<OfficeUpgradeView>(Salon);
    game.Tap("addon_1_buy");
    // Buying an addon has to light up two parts at once, the addon's own row and
    // upgrade_addon_obj.
    ExpectHighlights(office->Node(), {"addon_1", "upgrade_addon_obj"});

    Open<DeptUpgradeView>(Reception);
    game.Tap("cube_70101_improve");
    const auto cube = Shown<CubeUpgradeView>();
    game.Tap("addon_1_buy");
    ExpectHighlights(cube->Node(), {"addon_1", "upgrade_addon_obj"});
}

TEST_F(RoomPanelsTest, TheVaultCanBeFinishedAfterItsVideoAndEndsAtTheTop) {
    // One level below the top, so that this upgrade is the last one.
    RestartWith({{Vault, 11}});
    playtest::Give(ItemType::Gem, 200);
    Open<VaultStatsView>(Vault);
    game.ExpectText("800000");
    game.Tap("UpgradeBtn");
    game.ExpectText("-24m");

    // A skipped video takes nothing off the two hours, and the button stays for another try. The
    // rewarded one takes 24 minutes, from 7200 to 5760 seconds, and then the button is gone. The
    // tolerance of 10 covers the time that passes during the taps.
    TapVideo("AdBtn", VideoAnswer::Skip);
    EXPECT_NEAR(DataOf(Vault).GetLeftUpgradeTime(), 7200, 10);
    TapVideo("AdBtn");
    EXPECT_NEAR(DataOf(Vault).GetLeftUpgradeTime(), 7200 - 24 * 60, 10);
    EXPECT_FALSE(game.CanTap("AdBtn"));

    game.Tap("FinishBtn");
    game.ExpectText("The biggest vault");
    for (const char* button : {"UpgradeBtn", "FinishBtn", "SolveBtn"}) EXPECT_FALSE(game.CanTap(button)) << button;
}

TEST_F(RoomPanelsTest, AGemMilestoneShowsTheBanksShareOnceTheBankIsOpen) {
    const auto reward = [] { return fmt::format("({})", DataOf(Salon).GetAddonGroupExtraGem()); };
    Open<OfficeUpgradeView>(Salon);
    // Waiting for this text first makes sure that the addons are drawn; only then does it mean
    // something that the share is absent.
    game.ExpectText("Shampoo");
    EXPECT_FALSE(game.HasText(reward()));

    RestartWith({{Salon, 5}, {SecondSalon, 5}, {Market, 5}});
    Open<OfficeUpgradeView>(Salon);
    game.ExpectText(reward());
}

TEST_F(RoomPanelsTest, AnEmployeeMovesBetweenRoomsAndIsRemoved) {
    RestartWith({{Market, 1}});
    const std::uint32_t employee = Hire(1500);
    Assign(Market, employee);
    Open<OfficeUpgradeView>(Salon);
    game.Tap("staff_tab");
    game.Tap("AssignBtn");
    // Every number of the room panels is written in plain digits.
    game.ExpectText("Salary 1500/min");
    game.Tap("assigned_1");
    game.ExpectNoView("RoomEmployeeAssignView");
    EXPECT_TRUE(DataOf(Market).NeedStaff());

    // The room's own employee is on the list too.
    game.Tap("ReplaceBtn");
    game.Tap("assigned_1");
    EXPECT_EQ(DataOf(Salon).ModelInfo().employee, employee);
    const int salary = ToInt(DataOf(Salon).GetRoomProperty(RoomPropertyType::Salary));
    // A salary below 1000 would look the same in plain digits as in a grouped or shortened form,
    // so the text check needs at least four digits.
    ASSERT_GE(salary, 1000);
    game.ExpectText(fmt::format("Salary {}/min", salary));

    game.Tap("RemoveBtn");
    game.ExpectText("Nobody works here yet");
    EXPECT_TRUE(DataOf(Salon).NeedStaff());
    // The room's marker in the world tells that it needs staff; the tab carries no badge of its own.
    for (const Ref<Text>& text :
         Shown<OfficeUpgradeView>()->Node().FindDescendant("staff_tab")->GetComponentsInChildren<Text>())
        EXPECT_NE(text->GetText(), "!");
}

TEST_F(RoomPanelsTest, ACleanerIsPointedAtSalonsOnceThatIsResearched) {
    RestartWith({{Cleaning, 2}, {90102, 1}});
    Open<CubeUpgradeView>(90102);
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("ArrowRight"));

    SaveResearch(Data().Info().CleanTargetPreTech, 1);
    game.Restart();
    game.Tap("901");
    game.Tap("cube_90102_improve");
    // The targets 0, 1 and 2 form a ring: from 0 the left arrow goes round to 2, and the right
    // arrow leads back to 0 and on to 1. The index 1 belongs to the second cleaner, counted from
    // zero.
    for (const auto& [arrow, target] : {std::pair("ArrowLeft", 2), {"ArrowRight", 0}, {"ArrowRight", 1}}) {
        game.Tap(arrow);
        EXPECT_EQ(Data().GetCleanTarget(1), target);
    }
    game.ExpectText("Salons");
}

TEST_F(RoomPanelsTest, AnEmptyVaultIsRefilledAsOftenAsTheDayAllows) {
    RestartWith({{Vault, 2}});
    ASSERT_EQ(Data().Model().FillLimit, 2);
    Open<OfficeUpgradeView>(Salon);
    SetCash(0);
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("addon_1_refill")) << "too few stars";

    playtest::SetStars(Data().Info().RefillVaultEnableStar);
    SetCash(0);
    game.Tap("addon_1_refill");
    game.ExpectText("2/2");
    // The first of the two refills is paid with a video, the second with gems, which come off the
    // starting 50.
    TapVideo("RefillVaultView/ad_btn");
    EXPECT_TRUE(Wallet().CashFull());

    SetCash(0);
    game.Tap("addon_1_refill");
    game.Tap("RefillVaultView/gem_btn");
    game.ExpectNoView("RefillVaultView");
    EXPECT_TRUE(Wallet().CashFull());
    EXPECT_EQ(Gems(), 50 - Data().Info().RefillGem);

    // Both refills are used up, so an empty vault no longer offers one.
    SetCash(0);
    game.Frames(2);
    EXPECT_FALSE(game.CanTap("addon_1_refill"));
}

TEST_F(RoomPanelsTest, StatisticsShowTheSectorsThatAreResearched) {
    SaveResearch(Data().Info().ReceptionStatsPreTech, 1);
    RestartWith({{Counter, 1}});
    game.Tap("statistics_btn");
    game.ExpectText("Reception");
    game.ExpectText("/2");
    // This hint stays as long as some statistics are still to be researched, and goes once the
    // second research is done.
    game.ExpectText("Research the statistics");
    EXPECT_FALSE(game.HasText("Cleaning"));

    SaveResearch(Data().Info().BackerStatsPreTech, 1);
    game.Restart();
    game.Tap("statistics_btn");
    game.ExpectText("Boarding Centre");
    EXPECT_FALSE(game.HasText("Research the statistics"));
}

TEST_F(RoomPanelsTest, ASeasonalRoomHasAPanelOnlyInItsSeason) {
    World().OpenRoomUI(LionClinic).Detach();
    // An id that belongs to no room must be passed over just like a room out of season.
    World().OpenRoomUI(12345).Detach();
    EXPECT_FALSE(World().HasUI<RoomBuildingView>());

    SaveRunningSeason(1);
    // The season was written to the save, so it takes a restart to begin, even with no rooms to
    // add.
    RestartWith({});
    Open<RoomBuildingView>(LionClinic);
    EXPECT_FALSE(IsCameraLocked()) << "opened from outside the world";
    game.Tap("CloseBtn");
    game.ExpectNoView("RoomBuildingView");
    game.Tap("1601");
    Shown<RoomBuildingView>();
    EXPECT_TRUE(IsCameraLocked()) << "tapped";
    game.Tap("BuildBtn");
    game.Tap("GemBtn");
    game.ExpectNoView("RoomBuildingView");
    EXPECT_FALSE(IsCameraLocked());
    game.Tap("1601");
    game.Tap("SeasonUpgradeView/addon_1_buy");
    EXPECT_EQ(DataOf(LionClinic).GetCurAddonNumber(0), 1);
    // The reset below has to close the panel from this tab too, not just from the one it opens on.
    game.Tap("about_tab");

    World().ResetSeasonRoom(LionClinic).Detach();
    game.ExpectNoView("SeasonUpgradeView");
}

}  // namespace
}  // namespace game
