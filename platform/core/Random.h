// The engine's random numbers. The generator costs nothing to seed and neighbouring seeds give unrelated draws.
#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    // Until it is seeded, a run draws from the time of its first draw.
    static void InitState(std::uint64_t seed);
    // From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    // Both ends included.
    static float Range(float min, float max);
    static float Value() { return Range(0.0f, 1.0f); }
};

// A generator of one's own, for what must not disturb the game's draws (particles, tools).
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) { _state = Next(); }

    std::uint64_t Next();
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

}  // namespace platform
