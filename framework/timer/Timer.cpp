/*
 * Moves the open countdowns once per update, by game time or by the real time since their last
 * move, then calls their step and, at zero, completes and closes them. The Timer owns the
 * TimerInfo objects while handles hold weak pointers, so a handle expires once its countdown is
 * swept out. Closing only marks a countdown; removal waits for the end of Update, so callbacks may
 * open and close countdowns during the walk.
 */
#include "framework/timer/Timer.h"

#include <cmath>

#include "framework/pool/ReferencePool.h"
#include "platform/core/Clock.h"

namespace framework {

struct TimerInfo {
    bool IsOpen() const {
        // A callback that was never set equals nullptr and is fine; one that is false without
        // equalling nullptr has lost its owner. A countdown without a step therefore stays open.
        const auto orphaned = [](const auto& callback) { return !callback && callback != nullptr; };
        return !closed && !orphaned(complete) && !orphaned(step);
    }

    void Close() {
        closed = true;
        complete = nullptr;
        step = nullptr;
    }

    void Advance(float gameDelta, double now) {
        const float counted = (unscaledTime ? static_cast<float>(now - lastUpdateTime) : gameDelta) * velocityFactor;
        lastUpdateTime = now;
        // Stops at exactly 0, which the comparison below relies on: 0.01 left with 0.016 counted
        // gives 0, not a negative rest.
        timeCount = timeCount > counted ? timeCount - counted : 0;

        accumulationTime += counted;
        // With 0.7 carried over and 0.5 counted, one whole second triggers the step and 0.2 is
        // carried on. A frame that counts 2.3 from nothing still calls the step only once.
        const float wholeSeconds = std::floor(accumulationTime);
        accumulationTime -= wholeSeconds;
        if (!oneSecond || wholeSeconds >= 1) step(timeCount);

        // Tested after the step, so a step that sets a new interval through UpdateCountdown keeps
        // the countdown going.
        if (timeCount != 0) return;
        try {
            complete();
        } catch (...) {
            Close();  // or it would complete again in every frame
            throw;
        }
        // An interval set from within complete does not revive the countdown, as it is closed here
        // regardless.
        Close();
    }

    Action complete;
    Timer::Step step;
    double timeCount = 0;
    bool unscaledTime = false;
    bool oneSecond = false;
    // A double: after a day of running, a float cannot tell one frame from the next.
    double lastUpdateTime = 0;
    float velocityFactor = 1;
    float accumulationTime = 0;
    bool closed = false;
};

bool TimerHandle::Valid() const {
    const auto info = _info.lock();
    return info && info->IsOpen();
}

void TimerHandle::Close() const {
    if (const auto info = _info.lock()) info->Close();
}

TimerHandle Timer::OpenCountdown(double interval, Action complete, bool unscaledTime, Step stepCall) {
    return Open(interval, std::move(complete), unscaledTime, std::move(stepCall), false);
}

TimerHandle Timer::OpenCountdownOneSecond(double interval, Action complete, bool unscaledTime, Step stepCall) {
    return Open(interval, std::move(complete), unscaledTime, std::move(stepCall), true);
}

void Timer::UpdateVelocityFactor(const TimerHandle& timerHandle, float velocityFactor) {
    if (const auto info = timerHandle._info.lock()) info->velocityFactor = velocityFactor;
}

void Timer::UpdateCountdown(const TimerHandle& timerHandle, double interval) {
    if (const auto info = timerHandle._info.lock()) info->timeCount = interval;
}

TimerHandle Timer::Open(double interval, Action complete, bool unscaledTime, Step stepCall, bool oneSecond) {
    return TimerHandle(_timers.emplace_back(Spawn<TimerInfo>(
        TimerInfo{std::move(complete), std::move(stepCall), interval, unscaledTime, oneSecond, Clock::RealTime()})));
}

void Timer::Update() {
    const float gameDelta = Clock::DeltaTime();
    const double now = Clock::RealTime();
    // Those that a callback opens are appended, and first move in the next frame.
    for (std::size_t i = 0, count = _timers.size(); i < count; ++i) {
        // Tested at its turn, because an earlier callback in the same walk may have closed it.
        // Access by index survives the growth of the vector when a callback opens another.
        if (_timers[i]->IsOpen()) _timers[i]->Advance(gameDelta, now);
    }
    std::erase_if(_timers, [](const auto& timer) { return !timer->IsOpen(); });
}

}  // namespace framework
