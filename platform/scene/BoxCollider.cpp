/*
 * Colliders list themselves in a static RefList on Awake, and RaycastAll tests the ray against
 * those that are live and on a wanted layer. Intersect does the test in the box's own space, where
 * its sides line up with the axes.
 */
#include "platform/scene/BoxCollider.h"

#include <algorithm>

#include "platform/core/RefList.h"
#include "platform/core/Static.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void BoxCollider::Awake() { Static<RefList<BoxCollider>>().Add(this); }

Vector3 BoxCollider::WorldCenter() const { return Node().TransformPoint(center); }

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Matrix4 toWorld = Node().WorldMatrix();
    // A node scaled to zero has no inverse.
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const Matrix4 toLocal = glm::inverse(toWorld);
    const Vector3 origin = Vector3(toLocal * Vector4(ray.origin, 1)) - center;
    // Left unnormalised, so that results stay distances along the world ray. For a unit box scaled
    // by 2 and a ray from 5 away, origin -2.5 and direction 0.5 give (-0.5 + 2.5) / 0.5 = 4.
    const Vector3 direction = toLocal * Vector4(ray.direction, 0);
    const Vector3 half = glm::abs(size) / 2.0f;

    // Starting at 0 rules out boxes behind the origin.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these sides can't be divided by; it misses unless it already runs
        // between them.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-half[axis] - origin[axis]) / direction[axis];
        const float high = (half[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, int layerMask, float maxDistance) {
    std::vector<RaycastHit> hits;
    Static<RefList<BoxCollider>>().ForEach([&](BoxCollider& collider) {
        if (!collider.IsActiveAndEnabled() || !((layerMask >> collider.Node().Layer()) & 1)) return;
        const auto distance = collider.Intersect(ray);
        if (distance && *distance <= maxDistance) hits.push_back({&collider, *distance, ray.At(*distance)});
    });
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

}  // namespace platform
