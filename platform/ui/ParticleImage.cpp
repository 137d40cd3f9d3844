/*
 * Paints each particle of the node's system as a turned quad, tinted by the graphic's own colour.
 */
#include "platform/ui/ParticleImage.h"

#include "platform/scene/ParticleSystem.h"
#include "platform/ui/Painter.h"

namespace platform {

void ParticleImage::Awake() {
    Graphic::Awake();
    _particles = Node().GetComponent<ParticleSystem>();
    _particles->flat = true;
}

void ParticleImage::Paint(Painter& painter) {
    if (!_particles) return;
    const Texture& texture = _particles->ParticleTexture();
    const float aspect = static_cast<float>(texture.Width()) / texture.Height();
    for (const Particle& particle : _particles->Particles()) {
        // Half the height along the particle's angle. Size 10, angle 0 and aspect 2 give right
        // (10, 0) and up (0, 5), a quad of 20 by 10.
        const Vector2 turn = Vector2(std::cos(particle.angle), std::sin(particle.angle)) * (particle.size / 2);
        painter.TurnedQuad(&texture, particle.position, turn * aspect, {-turn.y, turn.x}, particle.color * color);
    }
}

}  // namespace platform
