/*
 * Computes particles afresh from the time since Play, storing nothing for each. Particles() finds
 * the births that are still alive now, and Simulate turns the seed and age of each into a place,
 * size, angle and colour. A birth has the same seed in every frame, which is why its particle
 * moves smoothly. The start time is unset before Play and after Clear, and Elapsed may be called
 * only while it is set.
 */
#include "platform/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/assets/Sprite.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Static.h"

namespace platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
// Least time between bursts, in seconds; with a duration of 0, emitEvery would otherwise divide by
// zero.
constexpr double ShortestRound = 0.05;
// Parts of a lifetime.
constexpr float GrowIn = 0.1f;
constexpr float FadeOut = 0.35f;
constexpr Color Rainbow[] = {Color::Rgb(0xFF6B6B), Color::Rgb(0xFFB23F), Color::Rgb(0xFFE14D), Color::Rgb(0x5CC96B),
                             Color::Rgb(0x4DB6F0), Color::Rgb(0xB48CF2), Color::Rgb(0xFF8FC7)};

struct Dot {
    Texture texture{64, 64,
                    Texture::Svg{R"(<svg width="64" height="64"><circle cx="32" cy="32" r="30" fill="#fff"/></svg>)"}};
};

struct PlayCount {
    uint32_t value = 0;
};

}  // namespace

RefList<ParticleSystem>& ParticleSystem::All() { return Static<RefList<ParticleSystem>>(); }

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    _startTime = Clock::Time();
    _stoppedAfter.reset();
    // The count is shared by all systems, so two that start in the same frame still differ.
    _seed = ++Static<PlayCount>().value;
}

void ParticleSystem::Stop() {
    // A second Stop is ignored, as it would move the end of the emission to a later time.
    if (_startTime && !_stoppedAfter) _stoppedAfter = Elapsed();
}

bool ParticleSystem::IsPlaying() const { return _startTime && Elapsed() < EmissionEnd() + lifetime; }

double ParticleSystem::Elapsed() const { return Clock::Time() - *_startTime; }

double ParticleSystem::EmissionEnd() const {
    constexpr double Never = std::numeric_limits<double>::infinity();
    return std::min(loop ? Never : duration, _stoppedAfter.value_or(Never));
}

std::vector<Particle> ParticleSystem::Particles() const {
    std::vector<Particle> particles;
    if (!IsPlaying()) return particles;
    const double now = Elapsed();
    uint64_t stream = uint64_t{_seed} << 32;
    const auto emitEvery = [&](double interval, int count) {
        // Starts at the oldest birth still alive. With a lifetime of 1, an interval of 0.25 and
        // now at 2.1, that is ceil(1.1 / 0.25) = 5, and n runs from 5 to 8 (births at 1.25 to
        // 2.0).
        for (auto n = static_cast<int64_t>(std::ceil(std::max(now - lifetime, 0.0) / interval));; ++n) {
            const double birth = n * interval;
            // A birth exactly at the end is left out, so a single round of 1 second bursts at 0
            // and not again at 1.
            if (birth > now || birth >= EmissionEnd()) break;
            for (int i = 0; i < count; ++i)
                particles.push_back(Simulate(stream + n * count + i, static_cast<float>(now - birth)));
        }
        // Keeps the seeds of the rate's particles apart from the burst's, since both count from
        // the same n.
        stream = ~stream;
    };
    if (burst > 0) emitEvery(std::max<double>(duration, ShortestRound), burst);
    if (rate > 0) emitEvery(1.0 / rate, 1);
    return particles;
}

Particle ParticleSystem::Simulate(uint64_t seed, float age) const {
    // The order and number of draws must not depend on age, or the particle would jump between
    // frames.
    RandomStream random(seed);
    const auto signedUnit = [&] { return random.Range(-1.0f, 1.0f); };
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone instead of
    // crowding them round its axis.
    const float tilt =
        flat ? glm::radians(spread) * signedUnit() : std::acos(random.Range(std::cos(glm::radians(spread)), 1.0f));
    const float around = flat ? 0 : Pi * signedUnit();
    const Vector3 direction(std::sin(tilt) * std::cos(around), std::cos(tilt), std::sin(tilt) * std::sin(around));
    const Vector3 birthplace = Vector3{signedUnit(), signedUnit(), signedUnit()} * area / 2.0f;
    const float travelled = speed * random.Range(0.5f, 1.0f) * age;

    const float t = age / lifetime;
    Color tint = Lerp(color, endColor.value_or(color), t);
    if (rainbow) tint = tint * Rainbow[random.Range(0, static_cast<int>(std::size(Rainbow)))];
    // Fading starts at t = 0.65; at t = 0.825 the alpha is 0.175 / 0.35, or half.
    tint.a *= Clamp01((1 - t) / FadeOut);
    return {.position = birthplace + direction * travelled - Up * (gravity * age * age / 2),
            .size = Lerp(size, endSize.value_or(size), t) * random.Range(0.7f, 1.0f) * Clamp01(t / GrowIn),
            .angle = glm::radians(spin) * signedUnit() * age,
            .color = tint};
}

const Texture& ParticleSystem::ParticleTexture() const { return sprite ? *sprite->texture : Static<Dot>().texture; }

float ParticleSystem::Reach() const {
    // Half the diagonal of the birth box, plus the longest flight and fall, plus the largest size.
    // Speed 2, gravity 4 and lifetime 3 give (2 + 6) * 3 = 24 for the flight and fall.
    return glm::length(area) / 2 + (std::abs(speed) + std::abs(gravity) * lifetime / 2) * lifetime +
           std::max(size, endSize.value_or(0));
}

}  // namespace platform
