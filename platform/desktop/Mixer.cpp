#include "platform/desktop/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"

namespace platform {
namespace {

constexpr int Stereo = 2;
constexpr int BufferFrames = 1024;
// A positional sound fades out this far from the middle of the screen, in half screens.
constexpr float HearingRange = 1.3f;
// From further out than this half-height of the view, the world gets quieter.
constexpr float CloseUpSize = 9;
constexpr float PanWidth = 0.6f;

struct Loudness {
    float left = 1;
    float right = 1;
};

Loudness AsHeardFromTheView(const SceneObject& node) {
    const auto cameras = Camera::All();
    const auto camera = std::ranges::find_if(cameras, [&](const auto& each) { return each->Sees(node.Layer()); });
    if (camera == cameras.end()) return {0, 0};
    const Vector2 offCentre = Vector2((*camera)->WorldToScreenPoint(node.Position())) / Screen::Size() * 2.f - 1.f;
    const float level =
        Clamp01(2 * (1 - glm::length(offCentre) / HearingRange)) * Clamp01(CloseUpSize / (*camera)->orthographicSize);
    return {level * Clamp01(1 - offCentre.x * PanWidth), level * Clamp01(1 + offCentre.x * PanWidth)};
}

Loudness LoudnessOf(const AudioSource& source) {
    const Loudness place = source.positional ? AsHeardFromTheView(source.Node()) : Loudness{};
    const float volume = source.mute ? 0 : Clamp01(source.volume);
    return {place.left * volume, place.right * volume};
}

bool IsDistantLoop(const AudioSource& source) {
    if (!source.positional || !source.loop) return false;
    const auto [left, right] = LoudnessOf(source);
    return left + right == 0;
}

void SetLoudness(int channel, Loudness loudness) {
    constexpr float Full = 255;
    Mix_SetPanning(channel, static_cast<Uint8>(loudness.left * Full), static_cast<Uint8>(loudness.right * Full));
}

bool OpenDevice() {
    // The format is fixed, and converted for the device by SDL, so that clips can be handed over as they are rendered.
    if (Mix_OpenAudioDevice(SoundRecipe::SampleRate, AUDIO_S16SYS, Stereo, BufferFrames, nullptr, 0) == 0) return true;
    Log::Info("No sound: {}", Mix_GetError());
    return false;
}

}  // namespace

struct Mixer::Rendering {
    explicit Rendering(const SoundRecipe& recipe) {
        for (const float sample : recipe.Render())
            samples.insert(samples.end(), Stereo, static_cast<Sint16>(sample * SDL_MAX_SINT16));
        chunk.abuf = reinterpret_cast<Uint8*>(samples.data());
        chunk.alen = static_cast<Uint32>(samples.size() * sizeof(Sint16));
    }

    std::vector<Sint16> samples;
    Mix_Chunk chunk{.volume = MIX_MAX_VOLUME};
};

Mixer::Mixer() : _hasDevice(OpenDevice()) {
    if (_hasDevice) Mix_AllocateChannels(ChannelCount);
}

Mixer::~Mixer() {
    if (_hasDevice) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Update() {
    if (!_hasDevice) return;
    for (int channel = 0; channel < ChannelCount; ++channel) {
        if (_channels[channel].open) Follow(channel);
    }
    if (Application::IsPaused()) return;
    AudioSource::All().ForEach([this](AudioSource& source) {
        const auto plays = [&](const Channel& channel) { return channel.source == &source; };
        if (source.IsPlaying() && std::ranges::none_of(_channels, plays)) Begin(source);
    });
}

void Mixer::Follow(int channel) {
    const AudioSource* source = _channels[channel].source.Get();
    const bool current = source && source->PlayCount() == _channels[channel].playCount;
    // A loop that has gone out of earshot gives its channel back.
    if (!current || !(source->IsPlaying() || source->IsPaused()) || IsDistantLoop(*source)) {
        // The device runs a little behind the clock, so a sound that has merely run its length is left to finish.
        if (current && source->HasEnded() && Mix_Playing(channel) && !Mix_Paused(channel)) return;
        Mix_HaltChannel(channel);
        _channels[channel] = {};
    } else if (source->IsPaused() || Application::IsPaused()) {
        Mix_Pause(channel);
    } else {
        SetLoudness(channel, LoudnessOf(*source));
        Mix_Resume(channel);
    }
}

void Mixer::Begin(AudioSource& source) {
    const auto idle = std::ranges::find(_channels, false, &Channel::open);
    if (idle == _channels.end() || IsDistantLoop(source)) return;

    const int channel = static_cast<int>(idle - _channels.begin());
    Mix_Chunk* chunk = ChunkOf(*source.clip);
    SetLoudness(channel, LoudnessOf(source));
    Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0);
    *idle = {&source, source.PlayCount(), true};
}

Mix_Chunk* Mixer::ChunkOf(const AudioClip& clip) {
    auto& rendering = _renderings[clip.Name()];
    if (!rendering) rendering = std::make_unique<Rendering>(clip.Recipe());
    return &rendering->chunk;
}

}  // namespace platform
