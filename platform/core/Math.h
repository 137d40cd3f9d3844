// Vectors, rotations and colours. Space is left-handed with Y up and Z forward; angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Quaternion NoRotation{1, 0, 0, 0};

struct Color {
    static constexpr Color Rgb(unsigned hex, float alpha = 1) {
        const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;

    float r = 1, g = 1, b = 1, a = 1;
};

// Turns about Z, then X, then Y.
Quaternion Euler(Vector3 degrees);
Vector3 EulerAngles(Quaternion rotation);
// The rotation that faces `direction` upright; none for a zero direction.
Quaternion LookRotation(Vector3 direction);
// The angle between two rotations.
float Angle(Quaternion from, Quaternion to);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance);

// NaN gives 0, so a progress of 0 / 0 is an empty bar.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// Truncates toward zero and saturates; NaN gives 0.
template <class Integer = int>
constexpr Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

}  // namespace platform
