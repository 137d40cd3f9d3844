// The guide engine, on guides made for each case.
#include <array>
#include <list>

#include "game/goals/guide/GameGuide.h"
#include "game/goals/guide/GuideModel.h"
#include "game/goals/missions/MissionModel.h"
#include "game/shell/module/AutoPopManager.h"
#include "game/shell/module/GameEvents.h"
#include "platform/scene/Screen.h"
#include "tests/support/WorldTest.h"
#include "tools/playtest/BuiltWorld.h"

namespace game {
namespace {

using playtest::AwaitGuide;
using playtest::FollowGuide;
using playtest::FollowGuidesUntil;
using playtest::TapAsGuided;

// These ids are in no guide table, so the guides made here cannot clash with real ones.
constexpr int First = 2001, Second = 2002;
constexpr int LineText = 400010, OtherLineText = 400011;

class GuideTest : public WorldTest {
protected:
    // The guide is triggered by the end of another. By default that is the opening guide, which
    // counts as done in this fixture, so the new guide can start without further action.
    void Add(int id, std::vector<GuideStep> steps, bool forced = true, int after = GameGuide::OpeningGuide) {
        Module<GameGuide>()->AddGuide(_guides.emplace_back(GuideModel{.guideId = id,
                                                                      .trigger = "GuideEnd",
                                                                      .triggerParam = std::to_string(after),
                                                                      .forced = forced,
                                                                      .procedure = std::move(steps)}));
    }
    static bool Doing(int id) { return Module<GameGuide>()->DoingGuide(id); }
    static bool Done(int id) { return Module<GameGuide>()->CompleteGuide(id); }
    void TapAnywhere() { game.TapAt(Screen::Size() / 2.0f); }

private:
    // A list, because its elements keep their addresses while more guides are added.
    std::list<GuideModel> _guides;
};

TEST_F(GuideTest, AForcedGuideSavesNothingUntilItEndsAndAnotherIsDoneFromItsStart) {
    // The forced round comes first: it leaves neither the gem nor a completed guide in the save,
    // so the second round can add the same id again. There the guide counts as done although it
    // was cut off, and the gem is kept.
    for (const bool forced : {true, false}) {
        const auto gems = Wallet().GetItem(ItemType::Gem);
        Add(First, {{.dialogueText = LineText}}, forced);
        AwaitGuide(game);
        Wallet().EarnItem(ItemType::Gem, 1);
        game.Restart();
        EXPECT_EQ(Done(First), !forced);
        EXPECT_EQ(Wallet().GetItem(ItemType::Gem), forced ? gems : gems + 1);
    }
}

TEST_F(GuideTest, NoGuideStartsWhileAViewEventRuns) {
    // The handler takes a second, so the event is still running when the guide has been waiting
    // for half of that.
    Module<GameGuide>()->OnViewEvent<Room>(Room::Events::UseSkill, []() -> Task<> { co_await Delay(1000); });
    Entry().InputEventDispatcher().FireInputEvent(RoomOf(301), Room::Events::UseSkill);
    Add(First, {{.dialogueText = LineText}});
    game.Wait(0.5);
    EXPECT_FALSE(GameGuide::Guide());
    FollowGuidesUntil(game, First, 10);
}

TEST_F(GuideTest, AChainedGuideStartsInTheSameFrameWithAViewOfItsOwn) {
    // The second guide is added before the one it waits for, so the order of adding does not
    // matter.
    Add(Second, {{.dialogueText = OtherLineText}}, true, First);
    Add(First, {{.exitDelay = 500, .dialogueText = LineText}});
    AwaitGuide(game);
    TapAnywhere();
    // The run stops as soon as the first guide is done. No frame passes before the next check, so
    // the second guide must have started by then.
    ASSERT_TRUE(game.RunUntil([] { return Done(First); }));
    EXPECT_TRUE(Doing(Second));
    game.ExpectText(GetText(OtherLineText));
    FollowGuide(game);
    game.ExpectNoView("GuideView");
}

TEST_F(GuideTest, ATapFinishesTheTypingAndOnlyTheNextOneTheStep) {
    Add(First, {{.dialogueText = LineText}});
    game.ExpectView("GuideView");
    TapAnywhere();
    game.Wait(1);
    TapAnywhere();
    // Two taps are not enough: one came as the view appeared, the other a second later while the
    // line was still being typed. The third ends the step.
    EXPECT_TRUE(Doing(First));
    TapAnywhere();
    EXPECT_TRUE(Done(First));
}

TEST_F(GuideTest, TheFirstEndOfAStepWins) {
    // The one tap both ends the line and reaches the target, and more taps come during the exit delay.
    Add(First, {{.exitDelay = 1000, .dialogueText = LineText, .hintTarget = "option_btn", .delayCloseClick = true},
                {.dialogueText = OtherLineText}});
    // Lets the line finish typing, so the first tap ends it instead of completing the text.
    game.Wait(5);
    const Vector2 button = game.Reach("option_btn");
    // If the two further taps counted, they would carry over to the second step and end its line
    // as well.
    for (int tap = 0; tap < 3; ++tap) game.TapAt(button);
    game.Wait(5);
    EXPECT_TRUE(Doing(First));
    EXPECT_TRUE(game.HasText(GetText(OtherLineText)));
}

TEST_F(GuideTest, OnlyTheTargetTakesTapsAndItsEventRunsBeforeTheNextStep) {
    // Located before the guide begins, while the button can still be reached.
    const Vector2 elsewhere = game.Reach("employee_btn");
    Add(First, {{.hintTarget = "option_btn"}, {.hintTarget = "close_btn"}});
    AwaitGuide(game);
    game.TapAt(elsewhere);
    // The back key still works during a forced guide, and the dialog it opens takes taps although
    // the guide points elsewhere.
    game.Back();
    game.ExpectView("ExitDialog");
    game.Tap("ExitDialog/cancel_btn");
    game.ExpectNoView("ExitDialog");
    EXPECT_FALSE(game.HasView("EmployeeView"));

    TapAsGuided(game);
    // The next target is the close button of this view, so the tap's own event has to open it
    // before that step looks for its target.
    game.ExpectView("OptionView");
    FollowGuide(game);
    EXPECT_FALSE(game.HasView("OptionView"));
}

TEST_F(GuideTest, ATargetThatIsMissingOrGoesAwayEndsItsStep) {
    // The step without a target reports this error and ends by itself, so the guide goes on to the
    // option button.
    game.ExpectError("Guide error! not found gameObject nowhere");
    Add(First, {{.hintTarget = "nowhere"}, {.hintTarget = "option_btn"}, {.hintTarget = "close_btn"}});
    AwaitGuide(game);
    TapAsGuided(game);
    AwaitGuide(game);
    // The third step points into the open dialog and nobody taps it; the event that a dialog
    // closes is enough to end the step.
    Module<GameGuide>()->FireModuleEvent(CloseDialogEventArgs::Create());
    EXPECT_TRUE(game.RunUntil([] { return Done(First); }));
}

TEST_F(GuideTest, AHeldButtonStopsRepeatingWhenItsStepEnds) {
    Add(First, {{.cameraLockInfo = CameraLockInfo{DataOf(301).Info().CameraPos, 16}, .hintTarget = "301"},
                {.hintTarget = "addon_1_buy"}});
    AwaitGuide(game);
    TapAsGuided(game);
    // Holds the button for two seconds. It would go on buying while held, but its first purchase
    // ends the step, and the count must still be 1 three seconds later.
    game.TapAt(game.Reach("addon_1_buy"), 2);
    game.Wait(3);
    EXPECT_EQ(World().GetCurrentAddonNumber(301, 1), 1);
}

TEST_F(GuideTest, SalariesAndDialogsThatOpenByThemselvesWaitForTheGuide) {
    Add(First, {{.dialogueText = LineText}});
    AwaitGuide(game);
    const auto cash = Wallet().Cash();
    AutoPopManager::Instance().PushAutoPopUI(UIParameter::Create("ExitDialog"), 0);
    // One second more than the interval, so a salary would have been paid in this time if the
    // guide did not hold it back.
    game.Wait(SimWorld::SalaryInterval + 1);
    EXPECT_EQ(Wallet().Cash(), cash);
    EXPECT_FALSE(game.HasView("ExitDialog"));
    // The dialog was kept waiting and not dropped, and opens once the guide has ended.
    FollowGuide(game);
    game.ExpectView("ExitDialog");
}

TEST_F(GuideTest, SpeedingARoomWithoutStaffEndsAtOnce) {
    Add(First,
        {{.enterName = "SpeedRoom", .enterParam = R"({"timeScale":3,"roomId":301})", .exitName = "StopSpeedRoom"}});
    EXPECT_TRUE(game.RunUntil([] { return Done(First); }));
    // The speed of 3 must not stay behind when the step ends with nobody to wait for.
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(GuideTest, MissionsSwitchOnAtTheStepsStartAndTheStepEndsAsItWouldWithout) {
    // The first step has nothing else that could end it, the second has its line.
    Add(First, {{.enterName = "ActivateMission"},
                {.dialogueText = LineText, .enterName = "ActivateMission"},
                {.dialogueText = OtherLineText}});
    // Seeing the second line proves that the first step ended without a tap.
    game.ExpectText(GetText(LineText));
    EXPECT_TRUE(game.Record<MissionModel>().active);
    // The mission switch must not end the second step early; its line still waits for the tap.
    game.Wait(3);
    EXPECT_FALSE(game.HasText(GetText(OtherLineText)));
    TapAnywhere();
    game.ExpectText(GetText(OtherLineText));
    FollowGuide(game);
    EXPECT_TRUE(Done(First));
}

// This fixture and a built world mark the guides of the table done, so that a start names only the ids of the save
// that are truly unknown.
TEST_F(GuideTest, ASavedGuideThatNoTableKnowsIsNamedAtStart) {
    // Holds for an empty list of warnings too.
    const auto noGuideWarning = testing::Not(testing::Contains(testing::HasSubstr("saved guides")));
    EXPECT_THAT(game.Warnings(), noGuideWarning);
    playtest::BuiltWorld{}.Enter(game);
    EXPECT_THAT(game.Warnings(), noGuideWarning);

    // More unknown ids than a short list would name, so that the warning must name them all.
    constexpr std::array unknown{2001, 2002, 2003, 2004, 2005, 2006, 2007};
    game.EditSave<GuideData>([&](GuideData& guides) {
        for (const int id : unknown) guides.AddUnitData(id);
    });
    // The ids are compared with the tables at start, so the edited save has no effect before this.
    game.Restart();
    EXPECT_THAT(game.Warnings(),
                testing::Contains("7 saved guides are in no table: 2001, 2002, 2003, 2004, 2005, 2006, 2007"));
    // The unknown ids are reported but stay in the save, next to all guides of the table.
    EXPECT_EQ(game.Record<GuideData>().CompletedUnits().size(), playtest::TableGuides().size() + unknown.size());
}

}  // namespace
}  // namespace game
