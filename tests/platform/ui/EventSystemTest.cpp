/*
 * Feeds pointer, wheel and key input to a canvas and checks which control reacts. The fixture
 * counts clicks on a named button and can show a list that is longer than its window. Input goes
 * through the shared Input instance, and frames must pass before results that take time, such as
 * gliding, can be read.
 */
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "tests/support/CanvasTest.h"

namespace platform {
namespace {

constexpr Vector2 Middle{540, 960};

class EventSystemTest : public CanvasTest {
protected:
    void Count(std::string_view button) {
        Find<Button>(button)->Clicked.Add([this] { ++clicks; });
    }
    void ShowList() {
        Show(R"(<ScrollView name="list" size="400 600"><Column name="content" size="* auto" anchor="top">
                  <Repeat count="10" var="i"><Button name="row${i}" size="* 200"/></Repeat>
                </Column></ScrollView>)");
    }
    float Scrolled() const { return Find<RectTransform>("content")->AnchoredPosition().y; }

    int clicks = 0;
};

TEST_F(EventSystemTest, ClickBubblesAndNeedsTheReleaseOverTheButton) {
    Show(R"(<Button name="button" size="200"><Image name="icon" size="100"/></Button>)");
    Count("button");
    // Both events arrive before a frame has run and must still make one click. The icon covers the
    // middle, so the click has to pass from it to the button.
    Input::Instance().PointerDown(Middle);
    Input::Instance().PointerUp(Middle);
    RunFrames(3);
    EXPECT_EQ(clicks, 1);

    Drag(Middle, {0, 0});
    Find<Button>("button")->interactable = false;
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HitsGoBySortingOrderAndThenReachTheWorld) {
    Template::FromXml(R"(<Node><Node name="camera" position="0 0 -10"><Camera/><PhysicsRaycaster/></Node>
          <BoxCollider name="room"/>
          <Canvas name="marker" worldSpace="true" scale="0.01" size="100"><Button name="pin"/><Image name="bubble"/></Canvas>
        </Node>)")
        ->Instantiate();
    Show(R"(<Node><Image name="top"><Canvas overrideSorting="true" sortingOrder="5"/></Image><Image name="below"/>
              <Image name="faded"><CanvasGroup blocksRaycasts="false"/></Image>
              <Mask name="mask" size="10" at="100 0"><Image name="clipped" size="900"/></Mask></Node>)");
    std::vector<std::string> names;
    for (const PointerHit& hit : EventSystem::RaycastAll(Middle)) names.push_back(hit.node->Name());
    // "top" comes first through its sorting order, although "below" is a later sibling. "faded"
    // lets rays through, "clipped" covers the middle but is cut off by its mask, and the world
    // follows after the canvas on screen.
    EXPECT_THAT(names, testing::ElementsAre("top", "below", "pin", "room"));
}

TEST_F(EventSystemTest, ButtonMayDestroyEverythingInItsClick) {
    Show(R"(<Button name="button"/>)");
    // The first handler destroys the button whose handlers are being called, and the one added by
    // Count() must still run.
    Find<Button>("button")->Clicked.Add([this] { canvas->Destroy(); });
    Count("button");
    Tap(Middle);
    EXPECT_FALSE(canvas);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DraggingAListGlidesToItsEndAndClicksNothing) {
    ShowList();
    Count("row1");
    Drag(Middle, Middle + Vector2(0, 500), 5);
    const float released = Scrolled();
    RunSeconds(3);
    EXPECT_LT(released, 1000);
    // Ten rows of 200 in a window of 600 leave 2000 - 600 = 1400 to scroll. The drag covers only
    // 500, so the rest is glide. It starts on row1, which lies 200 to 400 below the top, yet must
    // not click it.
    EXPECT_NEAR(Scrolled(), 1400, 0.01f);
    EXPECT_EQ(clicks, 0);

    Find<ScrollView>("list")->Reveal(*Find<RectTransform>("row1"));
    Tap("row1");
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, WheelScrollsAListAndPinchesElsewhere) {
    ShowList();
    Input& input = Input::Instance();
    input.Wheel(Middle, -1);
    RunSeconds(2);
    EXPECT_GT(Scrolled(), 150);

    // Away from the list a wheel step is played as two touches that move apart over several frames
    // and then lift.
    input.Wheel({10, 10}, 1);
    std::vector<float> gaps;
    for (int frame = 0; frame < 60; ++frame, RunFrames())
        if (input.Touches().size() == 2) gaps.push_back(input.Touches()[1].position.x - input.Touches()[0].position.x);
    ASSERT_FALSE(gaps.empty());
    EXPECT_GT(gaps.back() - gaps.front(), 100);
    EXPECT_TRUE(input.IsIdle());
}

TEST_F(EventSystemTest, ControlsTakeTheirValues) {
    Show(R"(<Column name="form" size="400 auto"><CheckBox/><SliderBar/><TextField/></Column>)");
    Tap("toggle");
    EXPECT_TRUE(Find<Toggle>("toggle")->IsOn());
    Drag(RectOf("slider").Center(), RectOf("slider").Center() + Vector2(100, 0));
    // The slider is 400 wide, so 100 to the right of its centre is 0.5 + 100 / 400.
    EXPECT_FLOAT_EQ(Find<Slider>("slider")->Value(), 0.75f);

    Tap("input");
    Input::Instance().Type("кот犬");
    // Removes one whole character, not one byte of its UTF-8 form. The tap that follows takes the
    // focus away, so the "x" is not entered.
    Input::Instance().PressKey(Key::Backspace);
    RunFrames();
    Tap("toggle");
    Input::Instance().Type("x");
    RunFrames();
    EXPECT_EQ(Find<InputField>("input")->GetText(), "кот");
}

}  // namespace
}  // namespace platform
