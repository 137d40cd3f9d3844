/*
 * Drives animators from small controllers written as XML and checks which state plays, which
 * events are sent and where the arm ends up. Each test calls Make first, which registers the
 * controller, builds a node with an arm and records every end event. Parameters are then set and
 * frames run, since a state is chosen and posed as frames pass, not in the setter.
 */
#include "platform/animation/Animator.h"

#include "platform/assets/Catalog.h"
#include "platform/scene/Template.h"
#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

class AnimatorTest : public PlatformTest {
protected:
    void Make(const std::string& controller) {
        Assets::GetCatalog().AddXml(
            "<Content><AnimatorController address='test'>" + controller + "</AnimatorController></Content>",
            "test.xml");
        // The arm rests at height 1 rather than 0, so a pose added to the rest position can be
        // told from one that replaces it.
        animator = Template::FromXml("<Node><Animator controller='test'/><Node name='arm' position='0 1 0'/></Node>")
                       ->Instantiate<Animator>();
        animator->Ended.Add([this](const std::string& event) { events.push_back(event); });
        arm = animator->Node().Find("arm");
    }

    Ref<Animator> animator;
    Ref<SceneObject> arm;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, ParametersChooseTheStateAndLaterLayersOverride) {
    // All the words of a condition must hold at once, and a track may name a node that does not
    // exist.
    Make(R"(<Layer><State name="idle"/>
              <State name="sit" when="sitdown move&lt;0.1"><Position node="arm,missing" value="0 -1 0"/></State></Layer>
            <Layer><State name="hold" when="hold"><Position node="arm" value="0 2 0"/></State></Layer>)");
    const auto heightWith = [&](std::string_view flag, bool on) {
        animator->SetBool(flag, on);
        RunFrames();
        return arm->LocalPosition().y;
    };
    // Values are offsets from rest: 1 - 1 gives 0. With hold the later layer replaces the earlier
    // one's offset, so 1 + 2 gives 3 and not 2.
    EXPECT_EQ(heightWith("sitdown", true), 0);
    EXPECT_EQ(heightWith("hold", true), 3);
    // The name comes from the first layer, even while the second one decides the pose.
    EXPECT_EQ(animator->StateName(), "sit");
    animator->SetFloat("move", 0.5f);
    // With move at 0.5 the condition move<0.1 fails, and with hold off no layer moves the arm from
    // its rest.
    EXPECT_EQ(heightWith("hold", false), 1);
    EXPECT_EQ(animator->StateName(), "idle");
}

TEST_F(AnimatorTest, StatesEndOnceAndHandOn) {
    Make(R"(<State name="begin" length="1" next="loop" event="Begun"/><State name="loop" length="1" loop="true"/>
            <State name="wave" trigger="wave" length="1"/><State name="exit" when="exit" length="1"/>)");
    RunSeconds(3);
    EXPECT_EQ(animator->StateName(), "loop");
    animator->SetBool("exit", true);
    RunSeconds(3);
    // A state without a successor stays on past its end, but its event is sent just once. It has
    // no event attribute, so its own name is sent.
    EXPECT_GT(animator->NormalizedTime(), 1);
    EXPECT_THAT(events, testing::ElementsAre("Begun", "exit"));

    // The trigger interrupts for the one second that wave lasts. After 1.1 seconds the choice
    // falls back to exit, whose flag is still set.
    animator->SetTrigger("wave");
    RunSeconds(0.5);
    EXPECT_EQ(animator->StateName(), "wave");
    RunSeconds(0.6);
    EXPECT_EQ(animator->StateName(), "exit");

    // A state that was played by hand stays, although exit is still true and another parameter
    // changes.
    animator->Play("loop");
    animator->SetBool("other", true);
    RunSeconds(1);
    EXPECT_EQ(animator->StateName(), "loop");
}

TEST_F(AnimatorTest, ASlideOutIsChosenOnlyAfterTheSlideIn) {
    // The condition of out is true from the start, so only its from attribute keeps it from being
    // chosen before in has played. The repeated last row checks that out then stays.
    Make(R"(<State name="away"/><State name="in" when="in"/><State name="out" when="!in" from="in"/>)");
    for (const auto& [in, state] : {std::pair{false, "away"}, {true, "in"}, {false, "out"}, {false, "out"}}) {
        animator->SetBool("in", in);
        RunFrames();
        EXPECT_EQ(animator->StateName(), state);
    }
}

TEST_F(AnimatorTest, ACulledAnimatorKeepsTimeAndIsPosedOnlyInView) {
    Make(R"(<State name="rise"><Position node="arm" keys="0: 0; 2: 0 2 0"/></State>)");
    // Time runs on while culled, but the arm moves only when PoseVisible finds it in view: after
    // one second of the two, the offset is 1 and the height 2.
    animator->culled = true;
    RunSeconds(1);
    Animator::PoseVisible([](Vector3) { return false; });
    EXPECT_EQ(arm->LocalPosition().y, 1);
    Animator::PoseVisible([](Vector3) { return true; });
    EXPECT_NEAR(arm->LocalPosition().y, 2, 0.01f);
    animator->SetController(nullptr);
    // Taking the controller away puts the arm back at rest.
    EXPECT_EQ(arm->LocalPosition().y, 1);
}

TEST_F(AnimatorTest, AnEndListenerMayDestroyTheAnimator) {
    Make(R"(<Layer><State name="a"/></Layer><Layer><State name="b"/></Layer>)");
    // The recording listener was added first, so "a" is noted before the animator goes. The second
    // layer must then not report its own end.
    animator->Ended.Add([this](const std::string&) { animator->Node().Destroy(); });
    RunFrames(2);
    EXPECT_THAT(events, testing::ElementsAre("a"));
}

TEST_F(AnimatorTest, AMistakeNamesItsFileAndLine) {
    int count = 0;
    for (const char* state :
         {"<State name='a' next='b'/>", "<State name='a' when='x>y'/>", "<State name='a'><Wobble/></State>",
          "<State name='a'><Scale keys='1: 1; 0: 2'/></State>"}) {
        const std::string address = fmt::format("bad{}", ++count);
        Assets::GetCatalog().AddXml(
            fmt::format("<Content><AnimatorController address='{}'>\n{}</AnimatorController></Content>", address,
                        state),
            "bad.xml");
        EXPECT_THAT([&] { Assets::Load(address); }, testing::ThrowsMessage<Error>(testing::HasSubstr("bad.xml:2")));
    }
}

}  // namespace
}  // namespace platform
