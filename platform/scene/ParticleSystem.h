// A spray of little sprites, in the world or in a view. It keeps nothing but the time at which it was started: where
// each particle is follows from that, and is worked out only when a frame is drawn. Particles move with their node.
#pragma once

#include <optional>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/core/Math.h"
#include "platform/core/RefList.h"
#include "platform/scene/Component.h"

namespace platform {

struct Particle {
    Vector3 position;  // in the node's space
    float size;
    float angle;  // radians
    Color color;
};

class ParticleSystem : public Component {
public:
    static RefList<ParticleSystem>& All();

    // From the beginning, also when it is playing.
    void Play();
    // Ends the emission; the particles under way live on.
    void Stop();
    // Ends the emission and removes the particles.
    void Clear() { _startTime.reset(); }
    bool IsPlaying() const;

    std::vector<Particle> Particles() const;
    const Texture& ParticleTexture() const;
    // No particle gets further from the node than this.
    float Reach() const;

    Asset<Sprite> sprite;  // none is a dot
    Color color{1, 1, 1, 1};
    std::optional<Color> endColor;
    bool rainbow = false;  // each particle has a bright colour of its own
    int burst = 0;         // particles at the start of each round
    float rate = 0;        // particles a second
    float duration = 1;    // of a round
    bool loop = false;
    float lifetime = 1;
    float speed = 1;    // the fastest particle's; the slowest has half of it
    float spread = 30;  // degrees from straight up; 180 is all round
    float gravity = 0;
    float size = 0.3f;
    std::optional<float> endSize;
    Vector3 area{0};          // the box in which particles are born
    float spin = 0;           // the most degrees a second, either way
    bool playOnAwake = true;  // plays whenever it is enabled
    bool flat = false;        // moves in the XY plane only, as in a view
    DESCRIBE(ParticleSystem, (), sprite, color, endColor, rainbow, burst, rate, duration, loop, lifetime, speed, spread,
             gravity, size, endSize, area, spin, playOnAwake)

protected:
    void Awake() override { All().Add(this); }
    void OnEnable() override;
    void OnDisable() override { Clear(); }

private:
    double Elapsed() const;
    double EmissionEnd() const;
    Particle Simulate(uint64_t seed, float age) const;

    std::optional<double> _startTime;
    std::optional<double> _stoppedAfter;
    uint32_t _seed = 0;
};

}  // namespace platform
