// The solids that models are made of. They are plain data, shared by all instances of a template.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Sprite;
struct Element;

enum class ShapeKind : uint8_t { Box, RoundBox, Ball, Dome, Cylinder, Wedge, Ring, Shadow, Decal };

struct ShapeColor {
    Color value{1, 1, 1, 1};
    std::string name;  // when set, the value multiplies the palette's colour of this name
};

struct Shape {
    Vector3 Center() const { return transform[3]; }

    ShapeKind kind = ShapeKind::Box;
    Matrix4 transform{1};  // from the unit cube about the origin, which the solid fills, to its node
    float radius = 0;      // of a ball around it, in its node's units
    ShapeColor color;
    Vector3 rounding{1};  // the radius of rounded edges, or of a ring's tube, as a part of each side
    float taper = 1;      // the top's width over the bottom's
    bool glow = false;
    float tile = 0;  // the side of a chequer; 0 for a plain colour
    ShapeColor checker;
    std::shared_ptr<const Sprite> sprite;  // of a decal
};

// The shapes of one element of a template, and a ball around them all.
struct Mesh {
    // From a shape or a group, as in docs/content.md.
    explicit Mesh(const Element& element);
    static std::vector<std::string> ElementNames();

    std::vector<Shape> shapes;
    Vector3 center{0};
    float radius = 0;
};

}  // namespace platform
