// An upright rectangle, and the two ways of saying where something goes inside one. Y points up.
#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace platform {

// Not scoped: it indexes vectors.
enum Axis { Horizontal, Vertical };

struct Rect {
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) / 2.0f; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;

    Vector2 min{0};
    Vector2 max{0};
};

// Written "all", "horizontal vertical" or "left top right bottom".
struct Insets {
    Vector2 Total() const { return low + high; }
    Rect Inside(const Rect& rect) const { return {rect.min + low, rect.max - high}; }

    Vector2 low{0};   // left, bottom
    Vector2 high{0};  // right, top
};

// A point of a rectangle, from (0, 0) at the bottom left to (1, 1). Written "center", "left", "top-right" or "x y".
struct Alignment {
    Vector2 point{0.5f};
};

void FromText(std::string_view text, Insets& insets);
void FromText(std::string_view text, Alignment& alignment);

// The box around a transformed rectangle.
Rect Transformed(const Matrix4& matrix, const Rect& rect);
// Undoes the matrix within the plane; not a number where it has no area.
Vector2 Untransformed(const Matrix4& matrix, Vector2 point);

}  // namespace platform
