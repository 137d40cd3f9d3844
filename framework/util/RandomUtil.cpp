/*
 * Draws random numbers, points and weighted choices from the shared generator, reseeding it as the
 * clock moves.
 */
#include "framework/util/RandomUtil.h"

#include <numbers>
#include <numeric>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Static.h"

namespace framework::RandomUtil {
namespace {

struct LastSeed {
    std::uint32_t value = 0;
};

void Reseed() {
    const auto seed = static_cast<std::uint32_t>(Clock::Ticks());
    // Draws within the same tick continue the sequence; seeding again with an equal value would
    // repeat the same number.
    if (std::exchange(Static<LastSeed>().value, seed) != seed) Random::InitState(seed);
}

}  // namespace

float Range(float min, float max) {
    Reseed();
    return Random::Range(min, max);
}

int Range(int min, int max) {
    Reseed();
    return Random::Range(min, max);
}

Vector3 RandomPositionXZ(Vector3 position, int unit) {
    Reseed();
    // The square root spreads points evenly over the area: with unit 10, a value of 0.25 gives
    // radius 5, the circle holding a quarter of the disc.
    const float radius = std::sqrt(Random::Value()) * static_cast<float>(unit);
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    return position + radius * Vector3(std::cos(angle), 0, std::sin(angle));
}

int Rand(std::span<const int> rate) {
    // Weights 1 and 3 draw from 1 to 4: 1 gives index 0, and 2 to 4 give index 1.
    const int drawn = Range(1, std::reduce(rate.begin(), rate.end()) + 1);
    int total = 0;
    for (std::size_t i = 0; i < rate.size(); ++i) {
        total += rate[i];
        if (total >= drawn) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace framework::RandomUtil
