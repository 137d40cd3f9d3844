/*
 * Plays music on one source of its own and effects on a list of sources that grows when none is
 * idle. Awake has to run first: it publishes the instance and creates the music source that the
 * other methods use. The sound switch is kept in a field, so that sources created or registered
 * later start out with its current state.
 */
#include "framework/audio/AudioManager.h"

#include "platform/core/Static.h"
#include "platform/scene/SceneObject.h"

namespace framework {
namespace {

constexpr float MusicVolume = 0.6f;
constexpr float EffectVolume = 1;
constexpr Vector3 DefaultPosition{9999, 0, 0};

void PlayFromStart(AudioSource& source, Asset<AudioClip> clip, bool loop, float volume) {
    source.Stop();
    source.clip = std::move(clip);
    source.loop = loop;
    source.volume = volume;
    source.Play();
}

}  // namespace

Ref<AudioManager> AudioManager::Instance() { return Static<Ref<AudioManager>>(); }

void AudioManager::Awake() {
    Static<Ref<AudioManager>>() = this;
    _music = CreateSource();
}

void AudioManager::PlayBg(Asset<AudioClip> clip, bool loop) {
    PlayFromStart(*_music, std::move(clip), loop, MusicVolume);
}

bool AudioManager::IsPlayingBg(std::string_view bgName) const {
    // IsPlaying is asked first, so the clip is not touched before any music has been set.
    return _music->IsPlaying() && _music->clip->Name() == bgName;
}

Ref<AudioSource> AudioManager::PlayUISound(Asset<AudioClip> clip, bool loop) {
    const Ref<AudioSource> source = PlaySound(std::move(clip), loop, DefaultPosition);
    // Comes after PlaySound, which turns positional on for every sound it starts.
    source->positional = false;
    return source;
}

Ref<AudioSource> AudioManager::PlaySound(Asset<AudioClip> clip, bool loop, Vector3 position) {
    const Ref<AudioSource> source = IdleEffectSource();
    source->Node().SetPosition(position);
    // Set on each use, as a reused source may have last played an interface sound.
    source->positional = true;
    PlayFromStart(*source, std::move(clip), loop, EffectVolume);
    return source;
}

void AudioManager::UpdateAudioSwitch(bool musicSwitch, bool soundSwitch) {
    _music->mute = !musicSwitch;
    _soundSwitch = soundSwitch;
    for (const auto* sources : {&_sourceCache, &_audio3DSources}) {
        for (const Ref<AudioSource>& source : *sources) {
            // References in these lists can have become null, so each is checked.
            if (source) source->mute = !soundSwitch;
        }
    }
}

void AudioManager::Register3DAudio(Ref<AudioSource> source) {
    source->mute = !_soundSwitch;
    _audio3DSources.push_back(std::move(source));
}

void AudioManager::UnRegister3DAudio(Ref<AudioSource> source) {
    // Sweeps out null references along with the one asked for.
    std::erase_if(_audio3DSources, [&](const Ref<AudioSource>& other) { return !other || other == source; });
}

Ref<AudioSource> AudioManager::CreateSource() {
    return SceneObject::Create("AudioClip", &Node())->AddComponent<AudioSource>();
}

Ref<AudioSource> AudioManager::IdleEffectSource() {
    // A source is free again as soon as its sound ends, so a reference that a caller keeps longer
    // may come to control someone else's sound.
    const auto idle = std::ranges::find_if(_sourceCache, [](const auto& source) { return !source->IsPlaying(); });
    if (idle != _sourceCache.end()) return *idle;
    const Ref<AudioSource> source = _sourceCache.emplace_back(CreateSource());
    source->mute = !_soundSwitch;
    return source;
}

}  // namespace framework
