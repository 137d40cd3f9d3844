/*
 * Drives countdowns with frames of a quarter second and records what their callbacks receive.
 * Every test opens countdowns on the shared timer, runs frames and then looks at the steps, the
 * completions and the handles. Quarters are exact in binary, so the remaining times can be
 * compared without a tolerance.
 */
#include "framework/timer/Timer.h"

#include "tests/support/PlatformTest.h"

namespace framework {
namespace {

using testing::ElementsAre;

class TimerTest : public PlatformTest {
protected:
    static void Quarters(int count) {
        for (int i = 0; i < count; ++i) Application::RunFrame(0.25);
    }

    Timer& timer = Entry().Timer();
    std::vector<double> steps;
    int completions = 0;
    const Timer::Step step = [this](double left) { steps.push_back(left); };
    const Action complete = [this] { ++completions; };
};

TEST_F(TimerTest, StepsDownToZeroAndCompletesOnce) {
    const TimerHandle handle = timer.OpenCountdown(0.9, complete, false, step);
    // The update replaces the remaining time: 0.625 falls to 0.375 and 0.125, and the third frame
    // is cut off at 0 instead of giving -0.125. The last two frames find nothing to do.
    timer.UpdateCountdown(handle, 0.625);
    Quarters(5);
    EXPECT_THAT(steps, ElementsAre(0.375, 0.125, 0));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.Valid());

    const TimerHandle next = timer.OpenCountdown(1, complete);
    timer.CloseCountdown(handle);
    EXPECT_TRUE(next.Valid()) << "an old handle does not reach the countdown that reuses its record";
}

TEST_F(TimerTest, TheOneSecondKindCarriesItsFraction) {
    // At factor 3 a frame counts 0.75. The first stays below one second and reports nothing; the
    // second reaches 1.5, leaving 1.5 and a fraction of 0.5, with which the third and fourth each
    // fill another second.
    timer.UpdateVelocityFactor(timer.OpenCountdownOneSecond(3, complete, false, step), 3);
    Quarters(4);
    EXPECT_THAT(steps, ElementsAre(1.5, 0.75, 0));
}

TEST_F(TimerTest, RealTimeRunsOnWhileGameTimeStands) {
    Clock::SetTimeScale(0);
    const TimerHandle game = timer.OpenCountdown(1, complete), real = timer.OpenCountdown(1, complete, true);
    Quarters(4);
    EXPECT_TRUE(game.Valid());
    EXPECT_FALSE(real.Valid());
}

TEST_F(TimerTest, ACallbackMayOpenAndCloseCountdowns) {
    TimerHandle later;
    timer.OpenCountdown(0, [&] {
        // Closes a countdown that is due in the same frame but comes after this one, so its
        // callbacks must not run.
        later.Close();
        for (int i = 0; i < 50; ++i) timer.OpenCountdown(0, complete);
    });
    later = timer.OpenCountdown(0, complete, false, step);
    Quarters(1);
    // The 50 countdowns opened by the callback are due at once, yet wait for the next frame.
    EXPECT_EQ(completions, 0);
    Quarters(1);
    EXPECT_EQ(completions, 50);
    EXPECT_TRUE(steps.empty());
}

TEST_F(TimerTest, ACompletionThatThrowsDoesNotRunAgain) {
    timer.OpenCountdown(0, [] { throw Error("broken"); });
    timer.OpenCountdown(0, complete);
    Quarters(3);
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTest, ACountdownEndsWithItsOwner) {
    auto owner = std::make_unique<Object>();
    // The completion is bound to the owner, and the whole countdown, step callback included, ends
    // with it.
    const TimerHandle handle = timer.OpenCountdown(1, {owner.get(), complete}, false, step);
    owner.reset();
    EXPECT_FALSE(handle.Valid());
    Quarters(1);
    EXPECT_TRUE(steps.empty());
}

}  // namespace
}  // namespace framework
