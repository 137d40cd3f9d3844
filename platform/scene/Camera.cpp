/*
 * Lists the cameras in drawing order and converts between world, view and screen. HalfExtentAt
 * gives the size of the view at a distance, and culling, projection and the screen conversions all
 * build on it, so they agree with each other. Only the node's position and rotation count, not its
 * scale.
 */
#include "platform/scene/Camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/RefList.h"
#include "platform/core/Static.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"

namespace platform {

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Camera*> bases;
    Static<RefList<Camera>>().ForEach([&](Camera& camera) {
        if (camera.renderType == CameraRenderType::Base) bases.push_back(&camera);
    });
    // Stable, so bases of equal depth keep their listed order.
    std::ranges::stable_sort(bases, {}, &Camera::depth);

    std::vector<Ref<Camera>> cameras;
    for (Camera* base : bases) {
        cameras.emplace_back(base);
        cameras.insert(cameras.end(), base->cameraStack.begin(), base->cameraStack.end());
    }
    // Filtered at the end, since stacks can hold null or disabled cameras too.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera || !camera->IsActiveAndEnabled(); });
    return cameras;
}

void Camera::Awake() { Static<RefList<Camera>>().Add(this); }

// Works in camera space with every bound pushed out by the radius: at an orthographic size of 5, a
// ball of radius 1 at height 5.5 still counts, as 5.5 < 6.
bool Camera::Sees(Vector3 center, float radius) const {
    const Vector3 local = glm::inverse(Node().Rotation()) * (center - Node().Position());
    const Vector2 half = HalfExtentAt(local.z) + radius;
    return std::abs(local.x) < half.x && std::abs(local.y) < half.y && local.z > nearClipPlane - radius &&
           local.z < farClipPlane + radius;
}

// The height is set and the width follows the screen's shape. A field of view of 60 gives 10 *
// tan(30°), about 5.77, at distance 10; an orthographic view ignores the distance.
Vector2 Camera::HalfExtentAt(float distance) const {
    const float height = orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {height * Screen::Width() / Screen::Height(), height};
}

Matrix4 Camera::View() const {
    // The translation acts first and the inverse rotation second, the same order as in Sees and
    // WorldToScreenPoint.
    return glm::translate(glm::mat4_cast(glm::inverse(Node().Rotation())), -Node().Position());
}

Matrix4 Camera::Projection() const {
    const Vector2 half = HalfExtentAt(nearClipPlane);
    return orthographic
               ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
               : glm::perspectiveLH_NO(glm::radians(fieldOfView), half.x / half.y, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 local = glm::inverse(Node().Rotation()) * (point - Node().Position());
    // Keeps the depth in z, which ScreenToWorldPoint needs to undo this.
    return {(Vector2(local) / HalfExtentAt(local.z) + 1.0f) / 2.0f * Screen::Size(), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Vector2 across = (Vector2(point) / Screen::Size() * 2.0f - 1.0f) * HalfExtentAt(point.z);
    return Node().Position() + Node().Rotation() * Vector3(across, point.z);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, nearClipPlane});
    // Orthographic rays all run parallel; perspective ones fan out from the camera's position.
    return {origin, orthographic ? Node().Forward() : glm::normalize(origin - Node().Position())};
}

}  // namespace platform
