/*
 * Runs one countdown at a time, where starting another closes the last, and reports the time left
 * as a share done.
 */
#include "game/service/npc/NpcTimer.h"

#include "framework/timer/Timer.h"

namespace game {

void NpcTimer::StartTimer(float seconds, Progress progress) {
    StopTimer();
    _timeCount = seconds;
    _progress = std::move(progress);
    _timerHandle =
        Entry().Timer().OpenCountdown(seconds, {this, &NpcTimer::StopTimer}, false, {this, &NpcTimer::OnTimeUpdate});
}

void NpcTimer::OnTimeUpdate(double remaining) {
    // With 4 of 10 seconds left, the share is (10 - 4) / 10 = 0.6. A length of zero counts as
    // done, which avoids dividing by it.
    _progress(_timeCount > 0 ? static_cast<float>((_timeCount - remaining) / _timeCount) : 1);
}

}  // namespace game
