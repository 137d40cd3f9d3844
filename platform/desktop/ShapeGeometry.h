// The triangles of each kind of shape, filling the unit cube about the origin.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Shape.h"

namespace platform {

struct ShapeVertex {
    Vector3 position;
    Vector3 normal;
    Vector3 bulge{0};  // added in proportion to the shape's rounding, so that edges stay round on any proportions
};

struct ShapeGeometry {
    static ShapeGeometry Of(ShapeKind kind, int detail);

    std::vector<ShapeVertex> vertices;
    std::vector<uint16_t> indices;  // clockwise from outside
};

}  // namespace platform
