// A box that rays can hit, which is how things in the world are tapped.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "platform/scene/Camera.h"

namespace platform {

class BoxCollider : public Component {
public:
    Vector3 WorldCenter() const;
    // How far along the ray it enters the box; 0 when it starts inside.
    std::optional<float> Intersect(const Ray& ray) const;

    Vector3 center{0};
    Vector3 size{1};
    DESCRIBE(BoxCollider, (), center, size)

protected:
    void Awake() override;
};

struct RaycastHit {
    Ref<BoxCollider> collider;
    float distance;
    Vector3 point;
};

// Every enabled collider on the layers of the mask that the ray meets, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, int layerMask = ~0,
                                   float maxDistance = std::numeric_limits<float>::infinity());

}  // namespace platform
