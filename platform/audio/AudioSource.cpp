/*
 * Works out whether a source is playing from the real time at which it started or paused.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Clock.h"
#include "platform/core/Static.h"

namespace platform {

RefList<AudioSource>& AudioSource::All() { return Static<RefList<AudioSource>>(); }

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return Stop();
    if (IsPaused()) {
        // Moves the start forward by the length of the pause: started at 10, paused at 13 and
        // resumed at 20 gives 17, so 3 seconds count as played.
        _playback = Playback{_playback->startedAt + Clock::RealTime() - *_playback->pausedAt};
    } else {
        _playback = Playback{Clock::RealTime()};
        ++_playCount;
    }
}

void AudioSource::Pause() {
    // A second Pause changes nothing, so the first time stands.
    if (IsPlaying()) _playback->pausedAt = Clock::RealTime();
}

bool AudioSource::IsPlaying() const {
    return clip && _playback && !IsPaused() && (loop || Clock::RealTime() - _playback->startedAt < clip->Length());
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

}  // namespace platform
