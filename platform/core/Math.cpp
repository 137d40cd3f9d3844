/*
 * Converts between Euler angles and quaternions, and moves rotations and points toward a target by
 * a limited step. Callers give and get degrees; radians stay inside. RotateTowards measures its
 * step with Angle.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace platform {

Quaternion Euler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Up) * glm::angleAxis(radians.x, Right) * glm::angleAxis(radians.z, Forward);
}

Vector3 EulerAngles(Quaternion rotation) {
    const Vector3 right = rotation * Right, up = rotation * Up, forward = rotation * Forward;
    // Rounding can push forward.y just past 1, where asin would give NaN.
    const float pitch = std::asin(std::clamp(-forward.y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll turn about the same axis: give it all to yaw.
    if (std::abs(forward.y) > 0.99999f) return glm::degrees(Vector3(pitch, std::atan2(-right.z, right.x), 0));
    // right.y and up.y both carry the cosine of the pitch, which cancels in atan2 and leaves the
    // roll.
    return glm::degrees(Vector3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
}

Quaternion LookRotation(Vector3 direction) {
    if (glm::dot(direction, direction) < 1e-12f) return NoRotation;
    const float yaw = std::atan2(direction.x, direction.z);
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return glm::angleAxis(yaw, Up) * glm::angleAxis(pitch, Right);
}

float Angle(Quaternion from, Quaternion to) {
    // A quaternion and its negation are the same rotation, hence the abs.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a maximum of 30, slerp gets 1/3.
    return angle <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / angle);
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

}  // namespace platform
