/*
 * Runs single interface widgets against simulated touches and time. A test builds a small tree
 * from markup with Show, fetches its parts by name through Find, and compares what the widget
 * reports, where it has moved, or what it draws. Names such as "tabs", "knob" or "content" are
 * absent from the markup because they come with the tag. Sliding and snapping need RunSeconds
 * before a position can be checked.
 */
#include "framework/ui/widgets/ButtonObject.h"
#include "framework/ui/widgets/UIAnimationListener.h"
#include "game/shell/widgets/ButtonDisSprite.h"
#include "game/shell/widgets/CustomInputManager.h"
#include "game/shell/widgets/Positioner.h"
#include "game/shell/widgets/ScrollPageView.h"
#include "game/shell/widgets/ScrollViewButton.h"
#include "game/shell/widgets/StatusButtonController.h"
#include "game/shell/widgets/SwitchButton.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Text.h"
#include "tests/support/CanvasTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using WidgetsTest = CanvasTest;

// Drags and presses start here, so the widget under test has to cover this point.
constexpr Vector2 Middle{540, 960};

TEST_F(WidgetsTest, ViewReportsTheEndsOfItsAnimations) {
    const auto listener = Show("<ViewRoot><Dialog/></ViewRoot>")->GetComponent<UIAnimationListener>();
    std::string heard;
    listener->AddAnimationListener({[&] { heard += "open"; }, [&] { heard += " close"; }});
    RunSeconds(0.5);
    // The closing animation starts from this parameter, and its end needs time to pass again.
    // Comparing the whole string checks the order and also that neither end is reported twice.
    listener->Target->SetBool("exit", true);
    RunSeconds(0.5);
    EXPECT_EQ(heard, "open close");
}

TEST_F(WidgetsTest, DisablingTwiceKeepsTheEnabledLook) {
    Show(R"(<Button name="button"><Image sprite="UI/tab_on"/><ButtonDisSprite DisableSprite="UI/tab_off"/>
              <Text name="label" color="#FF0000"/></Button>)");
    // The second false is the point. If the widget stored its look on each call, it would store
    // tab_off as the enabled look, and true could not bring tab_on back.
    for (const bool interactable : {false, false, true}) Find<ButtonDisSprite>("button")->SetInteractable(interactable);
    EXPECT_EQ(Find<Image>("button")->sprite, Assets::Load<Sprite>("UI/tab_on"));
    EXPECT_EQ(Find<Text>("label")->color, Color::Rgb(0xFF0000));
}

TEST_F(WidgetsTest, TabsReportOnlyChangesMadeByThePlayer) {
    Show(R"(<TabBar><Tab name="one" ID="1"/><Tab name="two" ID="2"/></TabBar>)");
    std::vector<int> selected;
    Find<StatusButtonController>("tabs")->AddChangeListener([&](int id, bool) { selected.push_back(id); });
    // Set after the listener is in place, so a report from code would show up as a leading 1. The
    // taps then give nothing for "one", which is selected already, 2 for "two", nothing for the
    // repeat, and 1.
    Find<StatusButtonController>("tabs")->SetDefaultButton(1);
    for (const char* tab : {"one", "two", "two", "one"}) Tap(tab);
    EXPECT_THAT(selected, ElementsAre(2, 1));
}

TEST_F(WidgetsTest, SwitchIgnoresTapsWhileItSlides) {
    Show("<Switch/>");
    std::vector<SwitchStatus> reported;
    Find<SwitchButton>("switch")->AddStatusListener([&](SwitchStatus status) { reported.push_back(status); });
    Tap("switch");
    // Lands before any time has passed, while the knob is still sliding. Had it counted, the
    // switch would have reported On here already.
    Tap("switch");
    RunSeconds(0.4);
    EXPECT_EQ(RectOf("knob").Center(), RectOf("switch_left").Center());

    // In manual mode a tap reports the wanted status but leaves the switch as it is. That is why
    // On is reported while Status stays Off.
    Find<SwitchButton>("switch")->SetManualMode();
    Tap("switch");
    EXPECT_THAT(reported, ElementsAre(SwitchStatus::Off, SwitchStatus::On));
    EXPECT_EQ(Find<SwitchButton>("switch")->Status(), SwitchStatus::Off);
}

TEST_F(WidgetsTest, PagerTurnsOnAFlickAndOtherwiseSnapsToTheNearestPage) {
    Show(R"(<Pager size="340 300" side="20" spacing="10"><Repeat count="3"><Node size="300"/></Repeat></Pager>)");
    const auto pager = Find<ScrollPageView>("pager");
    pager->Init();
    pager->RefreshView();
    // Three pages of 300, two gaps of 10 and a side of 20 at both ends make 960. One page turn
    // moves the content by 300 + 10 = 310.
    EXPECT_EQ(pager->Content()->Width(), 960);

    // Each row starts where the one before it ended. A quick -60 turns the page, a slow -100 is
    // under half of 310 and springs back, and a slow -250 is over half and goes on to -620. The
    // next flick finds no further page, and the last one turns back.
    const std::tuple<float, int, float> drags[] = {
        {-60, 2, -310}, {-100, 50, -310}, {-250, 100, -620}, {-60, 2, -620}, {60, 2, -310}};
    for (const auto& [distance, frames, expected] : drags) {
        Drag(Middle, Middle + Vector2(distance, 0), frames);
        RunSeconds(0.5);
        EXPECT_EQ(pager->Content()->AnchoredPosition().x, expected) << distance;
    }
}

TEST_F(WidgetsTest, PositionerStopsAtTheEndOfTheList) {
    // Three entries of 300 in a window of 500 leave 900 - 500 = 400 to scroll. The inactive node
    // takes no room: if it did, "b" would begin at 600 instead of 300.
    Show(R"(<ScrollList size="400 500" spacing="0" padding="0"><Into slot="list"><Positioner/></Into>
              <Node name="hidden" size="* 300" active="false"/>
              <Repeat each="a b c" var="entry"><Node name="${entry}" size="* 300"/></Repeat></ScrollList>)");
    const auto positioner = Find<Positioner>("list");
    positioner->Init();
    positioner->PositionForName("c", 0);
    // An unknown name has to leave the list where "c" put it, at the limit of 400 rather than at
    // its own offset of 600.
    positioner->PositionForName("unknown", 0);
    EXPECT_EQ(Find<RectTransform>("content")->AnchoredPosition().y, 400);
    positioner->PositionForName("b", 0.25f);
    RunSeconds(0.5);
    EXPECT_EQ(Find<RectTransform>("content")->AnchoredPosition().y, 300);
}

TEST_F(WidgetsTest, HeldButtonRepeatsUntilLeftAndStaysQuietOnceLetGo) {
    const auto button = Show("<RepeatButton/>")->GetComponent<ScrollViewButton>();
    int clicks = 0;
    button->ClickAction = [&] { ++clicks; };
    Drag(Middle, Middle + Vector2(10, 0));
    EXPECT_EQ(clicks, 0);

    Press(Middle);
    RunSeconds(2);
    // Reads and clears the count in one step, so the next check sees just the clicks made after
    // the pointer has left.
    EXPECT_GT(std::exchange(clicks, 0), 8);
    Move(Middle, {0, 0}, 1);
    RunSeconds(1);
    EXPECT_EQ(clicks, 0);

    // The finger slides back on while still pressed, and is lifted while the button is disabled.
    // Enabling it again must not resume the repeats of that old press.
    Move({0, 0}, Middle, 1);
    button->SetInteractable(false);
    clicks = 0;
    Release(Middle);
    button->SetInteractable(true);
    RunSeconds(2);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, SlicedFillHalvesItsBordersWhenTooShortForThem) {
    Show(R"(<SliceHasFillImage name="bar" size="400 100" anchor="bottom-left" sprite="UI/tab_on"/>)");
    // The borders are 40 wide, so a full bar of 400 has edges at 0, 40, 360 and 400. At 0.1 it is
    // 40 wide, less than both borders need, and each shrinks to 20.
    for (const auto& [amount, columns] : {std::pair{1.0f, std::set<float>{0, 40, 360, 400}}, {0.1f, {0, 20, 40}}}) {
        Find<Image>("bar")->fillAmount = amount;
        DrawList list;
        Canvas::Draw(nullptr, list);
        std::set<float> drawn;
        for (const DrawVertex& vertex : list.vertices) drawn.insert(vertex.position.x);
        EXPECT_EQ(drawn, columns);
    }
}

TEST_F(WidgetsTest, BlockerPassesTapsToItsTargetAlone) {
    Show(R"(<Node><PushButton name="target"/><PushButton name="other" at="0 300"/>
              <Image name="blocker"><CustomInputManager/></Image></Node>)");
    std::string clicked;
    // The name is captured by value because the loop variable is gone by the time a tap calls the
    // listener.
    for (const char* name : {"target", "other"}) Find<ButtonObject>(name)->AddListener([&, name] { clicked += name; });
    // Of the three taps on the target, just the one between OpenInteraction and CloseInteraction
    // may arrive, which is why the word appears once.
    Tap("target");
    Find<CustomInputManager>("blocker")->OpenInteraction(canvas->FindDescendant("target"), InteractionType::Click);
    Tap("other");
    Tap("target");
    Find<CustomInputManager>("blocker")->CloseInteraction();
    Tap("target");
    EXPECT_EQ(clicked, "target");
}

}  // namespace
}  // namespace game
