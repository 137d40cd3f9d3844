// Spins its node clockwise.
#pragma once

#include "game/Namespace.h"
#include "platform/core/Clock.h"
#include "platform/scene/SceneObject.h"

namespace game {

class Rotate : public Component {
public:
    float speed = 120;  // degrees a second
    DESCRIBE(Rotate, (), speed)

private:
    void FixedUpdate() override {
        Node().SetLocalRotation(glm::normalize(Node().LocalRotation() * Euler({0, 0, -Clock::FixedDeltaTime * speed})));
    }
};

}  // namespace game
