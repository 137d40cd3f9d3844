// The framework module that plays the music and the sound effects under the player's two switches.
#pragma once

#include <vector>

#include "framework/entry/FrameworkModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"

namespace framework {

class AudioManager : public FrameworkModule {
public:
    // Null before the framework has started.
    static Ref<AudioManager> Instance();

    // From the start, in place of whatever played.
    void PlayBg(Asset<AudioClip> clip, bool loop);
    bool IsPlayingBg(std::string_view bgName) const;
    const Asset<AudioClip>& CurrentBgm() const { return _music->clip; }

    // Both answer the source, through which a looped sound is stopped. Interface sounds are heard wherever the camera
    // is.
    Ref<AudioSource> PlayUISound(Asset<AudioClip> clip, bool loop = false);
    Ref<AudioSource> PlaySound(Asset<AudioClip> clip, bool loop, Vector3 position);

    // Muting never stops a sound. Until this is first called, effects are muted and music is not.
    void UpdateAudioSwitch(bool musicSwitch, bool soundSwitch);

    // Puts a source of the world under the sound switch.
    void Register3DAudio(Ref<AudioSource> source);
    void UnRegister3DAudio(Ref<AudioSource> source);

protected:
    void Awake() override;

private:
    Ref<AudioSource> CreateSource();
    Ref<AudioSource> IdleEffectSource();

    Ref<AudioSource> _music;
    std::vector<Ref<AudioSource>> _sourceCache;
    std::vector<Ref<AudioSource>> _audio3DSources;
    bool _soundSwitch = false;
};

}  // namespace framework
