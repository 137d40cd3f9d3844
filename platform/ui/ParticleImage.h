// Draws the particle system of its node in a view, in canvas units and in the canvas's order.
#pragma once

#include "platform/ui/Graphic.h"

namespace platform {

class ParticleSystem;

class ParticleImage : public Graphic {
public:
    DESCRIBE(ParticleImage, (Graphic))

    void Paint(Painter& painter) override;
    bool IsPointerTarget() const override { return false; }

protected:
    void Awake() override;

private:
    Ref<ParticleSystem> _particles;
};

}  // namespace platform
