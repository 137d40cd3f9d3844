// Countdowns in game time or real time. One ends by itself when the owner of its callbacks goes:
//
//   _build = Entry().Timer().OpenCountdown(30, {this, &Kennel::OnBuilt});
#pragma once

#include "framework/entry/TnFrameworkEntry.h"
#include "framework/timer/TimerHandle.h"
#include "platform/core/Delegate.h"

namespace framework {

class Timer : public FrameworkModule {
public:
    // Takes the remaining seconds.
    using Step = Delegate<void(double)>;

    // Nothing is called before the next update, even for an interval of 0. `stepCall` runs in every update.
    TimerHandle OpenCountdown(double interval, Action complete, bool unscaledTime = false, Step stepCall = {});
    // The same, but `stepCall` runs only when a whole second has accumulated.
    TimerHandle OpenCountdownOneSecond(double interval, Action complete, bool unscaledTime = false, Step stepCall = {});

    // These ignore a handle that is not valid.
    void UpdateVelocityFactor(const TimerHandle& timerHandle, float velocityFactor);
    void UpdateCountdown(const TimerHandle& timerHandle, double interval);
    void CloseCountdown(const TimerHandle& timerHandle) { timerHandle.Close(); }

private:
    void Update() override;
    TimerHandle Open(double interval, Action complete, bool unscaledTime, Step stepCall, bool oneSecond);

    std::vector<std::shared_ptr<TimerInfo>> _timers;
};

}  // namespace framework
