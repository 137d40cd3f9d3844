/*
 * Implements RandomStream, and serves the Random calls from one shared stream held through Static.
 * A draw advances the stream's state, so results depend on the order of calls.
 */
#include "platform/core/Random.h"

#include "platform/core/Clock.h"
#include "platform/core/Static.h"

namespace platform {
namespace {

struct SharedStream {
    RandomStream stream{static_cast<std::uint64_t>(Clock::Ticks())};
};

RandomStream& Shared() { return Static<SharedStream>().stream; }

}  // namespace

// Replaces the whole stream, so the same seed repeats the same draws.
void Random::InitState(std::uint64_t seed) { Shared() = RandomStream(seed); }
int Random::Range(int min, int max) { return Shared().Range(min, max); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }

// SplitMix64.
std::uint64_t RandomStream::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because the span of two ints can overflow an int. Range(2, 5) has span 3
    // and gives 2 to 4.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float min, float max) {
    // A float holds 24-bit integers exactly, so the quotient runs from 0 to 1 with both ends
    // reachable.
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(Next() & Steps) / Steps);
}

}  // namespace platform
