/*
 * Checks when coroutine tasks start, resume and end, and what reaches whoever waits for them.
 * Store is the usual waiter: it awaits a task and writes the result through a pointer, so an
 * optional that is still empty means that the wait goes on or has failed. Tasks and listeners that
 * belong to a Worker must end with it.
 */
#include "platform/core/Task.h"

#include "platform/core/Error.h"
#include "tests/support/PlatformTest.h"

namespace platform {
namespace {

using testing::ElementsAre;
using TaskTest = PlatformTest;

struct Worker : Object {
    // Steps show how far it came: 1 once started, 2 once resumed after the delay.
    Task<int> Answer(int milliseconds) {
        ++steps;
        co_await Delay(milliseconds);
        ++steps;
        co_return 42;
    }
    void Count() { ++steps; }

    int steps = 0;
};

// The task is taken by value, so the coroutine's frame keeps it while waiting. The result must
// outlive that frame.
Task<> Store(Task<int> task, std::optional<int>* result) { *result = co_await task; }

Task<int> Throw() {
    co_await NextFrame();
    throw Error("broken");
}

TEST_F(TaskTest, RunsAtOnceAndWaitsInRealTime) {
    Worker worker;
    std::optional<int> result;
    Clock::SetTimeScale(4);
    Store(worker.Answer(500), &result).Detach();
    EXPECT_EQ(worker.steps, 1);
    // 500 ms are 30 frames of a sixtieth of a second. In game time at scale 4 the task would have
    // ended after 8.
    RunFrames(29);
    EXPECT_FALSE(result);
    RunFrames(1);
    EXPECT_EQ(result, 42);
}

TEST_F(TaskTest, EndsWithItsOwnerAndReleasesItsWaiter) {
    auto worker = std::make_unique<Worker>();
    std::optional<int> result;
    Store(worker->Answer(60'000), &result).Detach();
    worker.reset();
    RunFrames();
    // The waiter is resumed with a default value instead of hanging for ever.
    EXPECT_EQ(result, 0);
}

TEST_F(TaskTest, CancelledTaskIsNotResumed) {
    Worker worker;
    worker.Answer(10).Cancel();
    RunSeconds(1);
    EXPECT_EQ(worker.steps, 1);
}

TEST_F(TaskTest, FailureTravelsUpAndIsLoggedOnce) {
    std::optional<int> result;
    Store(Throw(), &result).Detach();
    RunFrames();
    // The exception leaves Store at its await, so the result is never written.
    EXPECT_FALSE(result);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(TaskTest, SourceReleasesItsWaiterWhetherCompletedOrDropped) {
    std::optional<int> completed, dropped;
    const TaskSource<int> source;
    Store(source.GetTask(), &completed).Detach();
    // This source is gone at the end of the statement. Its waiter gets 0, though only once frames
    // have run, while Complete resumes its waiter at once.
    Store(TaskSource<int>().GetTask(), &dropped).Detach();
    source.Complete(7);
    EXPECT_EQ(completed, 7);
    RunFrames();
    EXPECT_EQ(dropped, 0);
}

TEST_F(TaskTest, ListenersCompareByMethodAndEndWithTheirOwner) {
    Worker kept, removed;
    auto gone = std::make_unique<Worker>();
    Signal<> signal;
    // Runs first and destroys the owner of a later listener in the middle of the signal, which
    // must then skip that listener.
    signal.Add([&] { gone.reset(); });
    for (Worker* worker : {&removed, gone.get(), &kept}) signal.Add({worker, &Worker::Count});
    signal.Remove({&removed, &Worker::Count});
    signal();
    EXPECT_EQ(kept.steps, 1);
    EXPECT_EQ(removed.steps, 0);

    // The task that the method returns is dropped by the void delegate but still runs to its end:
    // one step from Count and two from Answer make 3.
    const Delegate<void(int)> coroutine = {&kept, &Worker::Answer};
    coroutine(0);
    RunFrames();
    EXPECT_EQ(kept.steps, 3);
}

}  // namespace
}  // namespace platform
