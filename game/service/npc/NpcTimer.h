// The one countdown, in game time, on which an NPC's work runs.
#pragma once

#include "framework/timer/TimerHandle.h"
#include "game/Namespace.h"
#include "platform/core/Delegate.h"

namespace game {

class NpcTimer : public Object {
public:
    // Takes the share of the time that has passed, every frame.
    using Progress = Delegate<void(float)>;

    void StartTimer(float seconds, Progress progress);
    void StopTimer() { _timerHandle.Close(); }
    // True until the time is up or the timer is stopped.
    bool IsValid() const { return _timerHandle.Valid(); }

private:
    void OnTimeUpdate(double remaining);

    double _timeCount = 0;
    TimerHandle _timerHandle;
    Progress _progress;
};

}  // namespace game
