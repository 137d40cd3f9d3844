/*
 * Plays tweens on a scene node and checks the values they pass through and the order of their
 * callbacks. Each callback made by Note appends one letter to a shared string, so a single
 * comparison shows which ones ran, how often and in what order. The tests also cover the ways a
 * tween can stop early: killed, completed by hand, or robbed of its owner or target.
 */
#include "platform/animation/Tween.h"

#include "platform/scene/SceneObject.h"
#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

class TweenTest : public PlatformTest {
protected:
    Action Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Object owner;
    Ref<SceneObject> node = SceneObject::Create("node");
    std::string notes;
};

TEST_F(TweenTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // OutBounce has to stay the last ease for this loop to reach them all.
    for (int i = 0; i <= static_cast<int>(Ease::OutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        if (ease == Ease::Step) continue;
        for (int step = 0; step < 1000; ++step) {
            // A step of 0.001 may change the value by 0.01 at most, a slope of ten.
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.01f) << EnumName(ease);
        }
    }
}

TEST_F(TweenTest, StepsTakeTheirTurnsAndStartFromWhatTheyFind) {
    // The timeline: move and scale together from 0 to 1, a pause until 2, then b and the second
    // move until 3. CallAt takes a time from the start, so a comes before b although it was added
    // later.
    Tween tween = Tween(&owner)
                      .Append(MoveTo(node, {2, 0, 0}, 1, Ease::Linear))
                      .Join(ScaleTo(node, 3, 1, Ease::Linear))
                      .Wait(1)
                      .Call(Note('b'))
                      .Append(MoveTo(node, {4, 0, 0}, 1, Ease::Linear))
                      .CallAt(0.25f, Note('a'))
                      .OnComplete(Note('c'));
    RunSeconds(0.5);
    EXPECT_NEAR(node->Position().x, 1, 0.01f);
    EXPECT_NEAR(node->LocalScale().x, 2, 0.01f);
    RunSeconds(2);
    // At 2.5 the second move is halfway from the 2 it found to its target of 4.
    EXPECT_NEAR(node->Position().x, 3, 0.01f);
    EXPECT_EQ(notes, "ab");
    RunSeconds(1);
    EXPECT_EQ(node->Position().x, 4);
    EXPECT_EQ(notes, "abc");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillStopsShortAndCompleteFinishesOnce) {
    Tween killed = Tween(&owner, ScaleTo(node, 5, 1)).OnComplete(Note('k'));
    Tween completed = Tween(&owner, MoveTo(node, {1, 0, 0}, 1)).Call(Note('a')).OnComplete(Note('b'));
    killed.Kill();
    completed.Complete();
    EXPECT_EQ(node->Position().x, 1);
    // A second completion must not run the callbacks again.
    completed.Complete();
    RunSeconds(2);
    EXPECT_EQ(node->LocalScale().x, 1);
    EXPECT_EQ(notes, "ab");
}

TEST_F(TweenTest, ALoopInRealTimeIgnoresTheTimeScaleAndDoesNotReplayAnAbsence) {
    Clock::SetTimeScale(0);
    Tween(&owner).Wait(1).Call(Note('r')).Loop().RealTime();
    Tween(&owner).Wait(1).Call(Note('g')).Loop();
    RunSeconds(3.5);
    EXPECT_EQ(notes, "rrr");
    // One frame of an hour brings one more note, not 3600. The tween without RealTime stays silent
    // throughout, as the time scale is 0.
    Application::RunFrame(3600);
    EXPECT_EQ(notes, "rrrr");
}

TEST_F(TweenTest, ACallbackMayDestroyTheOwnerOrTheTarget) {
    const Ref<SceneObject> other = SceneObject::Create("other");
    // Here the node is the owner, so its end drops the remaining callbacks. In the next tween only
    // the target dies, and OnComplete still runs.
    Tween(node.Get()).Call([this] { node->Destroy(); }).Call(Note('x')).OnComplete(Note('y'));
    Tween(&owner, MoveTo(other, {1, 0, 0}, 1)).CallAt(0.5f, [other] { other->Destroy(); }).OnComplete(Note('z'));
    RunSeconds(2);
    EXPECT_EQ(notes, "z");
}

}  // namespace
}  // namespace platform
