/*
 * Drives coroutines from the main loop. A coroutine that waits is suspended and its state handed
 * to a scheduler, which polls it in the Tasks phase until it is done. Its end, a cancel or the
 * loss of its owner leads to Finish, which frees the frame and resumes the waiters inside the same
 * call.
 */
#include "platform/core/Task.h"

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Static.h"

namespace platform {
namespace detail {
namespace {

// Keeps every waiting task alive, and polls them in the order in which they first waited.
class Scheduler : public Object {
public:
    Scheduler() {
        Application::Subscribe(FramePhase::Tasks, {this, &Scheduler::Poll});
        Application::Stopped().Add({this, &Scheduler::DiscardAll});
    }
    ~Scheduler() override { DiscardAll(); }

    void Add(std::shared_ptr<TaskState> task) { _tasks.push_back(std::move(task)); }

private:
    void Poll() {
        // The count is fixed first, so a task added by a poll has its first poll in the next
        // frame.
        for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) _tasks[i]->Poll();
        // Dropping a failed task logs, and a log listener may start another task: drop them outside the list.
        const auto polled = std::exchange(_tasks, {});
        for (const auto& task : polled) {
            if (!task->IsDone()) _tasks.push_back(task);
        }
    }

    void DiscardAll() {
        // Destroying a frame runs the destructors of its locals, which may schedule more tasks,
        // hence the loop.
        while (!_tasks.empty()) {
            for (const auto& task : std::exchange(_tasks, {})) task->Discard();
        }
    }

    std::vector<std::shared_ptr<TaskState>> _tasks;
};

}  // namespace

TaskState::~TaskState() {
    if (_error && !_errorSeen) Log::Exception(_error);
}

void TaskState::Begin(std::coroutine_handle<> frame, Lifeline owner) {
    _frame = frame;
    _owner = std::move(owner);
    // With a frame the body starts right after this call. Without one, as for a TaskSource, the
    // state is polled just to notice that its owner has gone.
    _running = static_cast<bool>(frame);
    if (!frame) Schedule();
}

void TaskState::Schedule() {
    _running = false;
    if (!std::exchange(_scheduled, true)) Static<Scheduler>().Add(shared_from_this());
}

void TaskState::SuspendUntil(std::function<bool()> ready) {
    _ready = std::move(ready);
    Schedule();
}

// No condition is set here, so polls of the waiter look only for abandonment; the awaited task's
// Finish resumes it.
void TaskState::SuspendFor(TaskState& awaited) {
    awaited._waiters.push_back(shared_from_this());
    Schedule();
}

void TaskState::Finish() {
    // The frame's promise holds a reference to this state, so destroying the frame could otherwise
    // delete it halfway. The waiters are taken out before Discard clears the list.
    const auto self = shared_from_this();
    const auto waiters = std::exchange(_waiters, {});
    Discard();
    for (const auto& waiter : waiters) waiter->Resume();
}

void TaskState::Discard() {
    _done = true;
    _ready = nullptr;
    _waiters.clear();
    if (const auto frame = std::exchange(_frame, nullptr)) frame.destroy();
}

void TaskState::Cancel() {
    _cancelled = true;
    // A running coroutine must not have its frame destroyed under it; the flag takes effect once
    // it waits.
    if (!_done && !_running) Finish();
}

void TaskState::Poll() {
    if (_done || _running) return;
    if (IsAbandoned()) return Finish();
    try {
        if (!_ready || !_ready()) return;
    } catch (...) {
        Fail(std::current_exception());
        return Finish();
    }
    Resume();
}

void TaskState::Resume() {
    if (_done) return;
    if (IsAbandoned()) return Finish();
    _ready = nullptr;
    _running = true;
    _frame.resume();
}

void TaskState::RethrowError() {
    _errorSeen = true;
    if (_error) std::rethrow_exception(_error);
}

}  // namespace detail

namespace {

// Sums of frame times drift by rounding; without this slack a wait of whole frames would take one more.
constexpr double Slack = 1e-6;

WaitUntil WaitOn(double (*now)(), double seconds) {
    // A wait of 1 second from time 5 ends at 5.999999, so a clock that rounding left at 5.9999995
    // is enough.
    return WaitUntil([now, end = now() + seconds - Slack, frame = Clock::FrameCount()] {
        return Clock::FrameCount() > frame && now() >= end;
    });
}

}  // namespace

WaitUntil NextFrame() {
    return WaitUntil([frame = Clock::FrameCount()] { return Clock::FrameCount() > frame; });
}

WaitUntil Delay(int milliseconds) { return WaitOn(Clock::RealTime, milliseconds / 1000.0); }

WaitUntil WaitForSeconds(float seconds) { return WaitOn(Clock::Time, seconds); }

}  // namespace platform
