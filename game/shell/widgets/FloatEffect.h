// A gentle swaying of a node: of its scale, or up and down.
#pragma once

#include <cmath>

#include "game/Namespace.h"
#include "platform/core/Clock.h"
#include "platform/scene/SceneObject.h"

namespace game {

class FloatEffect : public Component {
public:
    float speed = 0.5f;
    float offset = 0.5f;
    DESCRIBE(FloatEffect, (), speed, offset)

protected:
    float Sway() const {
        const double angle = Clock::Time() * speed;
        return offset * static_cast<float>(std::cos(angle) * std::sin(angle));
    }
};

class ScaleFloat : public FloatEffect {
    DESCRIBE(ScaleFloat, (FloatEffect))

    void Start() override { _startScale = Node().LocalScale(); }
    void Update() override { Node().SetLocalScale(_startScale + Vector3(1, 1, 0) * Sway()); }

    Vector3 _startScale{1};
};

class UpDownFloatY : public FloatEffect {
    DESCRIBE(UpDownFloatY, (FloatEffect))

    // By steps, so that it keeps its place when the window or a layout moves the node.
    void Update() override {
        const float sway = Sway();
        Node().SetLocalPosition(Node().LocalPosition() + Up * (sway - std::exchange(_lastSway, sway)));
    }

    float _lastSway = 0;
};

}  // namespace game
