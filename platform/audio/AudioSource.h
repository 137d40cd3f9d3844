// Plays one clip at a time. It keeps time by the clock alone, so the game behaves the same with and without a device;
// the mixer, where there is one, follows what the sources say. Disabling a source stops it.
#pragma once

#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/core/RefList.h"
#include "platform/scene/Component.h"

namespace platform {

class AudioSource : public Component {
public:
    // Every source of the run.
    static RefList<AudioSource>& All();

    // From the start, or from where it was paused. Without a clip, or while inactive, nothing plays.
    void Play();
    void Pause();
    void Stop() { _playback.reset(); }
    bool IsPlaying() const;
    bool IsPaused() const { return _playback && _playback->pausedAt; }
    // It has played to the end of its clip, as against having been stopped.
    bool HasEnded() const { return _playback && !IsPaused() && !IsPlaying(); }
    // Changes whenever a clip is started from its beginning.
    int PlayCount() const { return _playCount; }

    Asset<AudioClip> clip;
    bool loop = false;
    // A muted source plays on in silence.
    bool mute = false;
    float volume = 1;
    // Heard only while its node is in or near the view, and from that side.
    bool positional = false;
    bool playOnAwake = false;
    DESCRIBE(AudioSource, (), clip, loop, mute, volume, positional, playOnAwake)

protected:
    void Awake() override { All().Add(this); }
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    // In real time: sounds do not follow the game's speed.
    struct Playback {
        double startedAt;
        std::optional<double> pausedAt;
    };

    std::optional<Playback> _playback;
    int _playCount = 0;
};

}  // namespace platform
