// Makes the scene's audio sources heard through SDL_mixer. Without an audio device it does nothing.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"

struct Mix_Chunk;

namespace platform {

class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // Brings the device in line with the sources. Call it once a frame, and when the application pauses.
    void Update();

private:
    static constexpr int ChannelCount = 32;

    struct Channel {
        Ref<AudioSource> source;
        int playCount = 0;
        bool open = false;
    };
    struct Rendering;

    void Follow(int channel);
    void Begin(AudioSource& source);
    Mix_Chunk* ChunkOf(const AudioClip& clip);

    bool _hasDevice;
    std::array<Channel, ChannelCount> _channels;
    // By name, because a clip is loaded and dropped again with every view that uses it.
    std::map<std::string, std::unique_ptr<Rendering>> _renderings;
};

}  // namespace platform
