// Tracks that drive channels of named nodes over time. The markup is in docs/content.md.
#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimationChannel.h"
#include "platform/animation/Ease.h"
#include "platform/assets/Assets.h"

namespace platform {

// The keyed value, if any, plus the waves.
struct AnimationTrack {
    struct Key {
        float time = 0;
        Ease ease = Ease::Linear;  // of the way from the key before
        Vector4 value{0};
    };

    Vector4 Sample(float time, float clipLength) const;

    std::string node;  // empty for the animator's own
    const AnimationChannel* channel = nullptr;
    std::vector<Key> keys;
    Vector4 swing{0};
    Vector4 bounce{0};
    Vector4 spin{0};
    float cycles = 1;
    float phase = 0;
};

struct AnimationClip : AssetBase {
    // Reads `length`, `loop` and the tracks of a <Clip> or a <State>.
    explicit AnimationClip(const Element& declaration);

    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

}  // namespace platform
