/*
 * Turns a tree of elements into a flat list of shapes in the mesh's own space, with a sphere
 * around them. ReadShapes walks down the groups, handing on the matrix and colour gathered so far,
 * and ReadShape makes one shape of each leaf. The Mesh constructor then bounds the result for its
 * users.
 */
#include "platform/scene/Shape.h"

#include <algorithm>
#include <limits>

#include "platform/assets/Element.h"
#include "platform/assets/Sprite.h"

namespace platform {
namespace {

// The least size along an axis, and the least rounding. Sizes are divided by, so none may be zero.
constexpr float Thinnest = 0.001f;
constexpr float ShadowLift = 0.03f;
// A shadow's edge fades, so it is drawn this much wider than it is meant to look.
constexpr float ShadowSpread = 1.3f;
constexpr Color ShadowColor = Color::Rgb(0x232846, 0.3f);

struct ShapeElement {
    std::string_view name;
    ShapeKind kind;
};

// Several names may share a kind: a Cone is a Cylinder whose taper defaults to 0, and a Capsule is
// a RoundBox with its own rounding.
constexpr ShapeElement ShapeElements[] = {
    {"Box", ShapeKind::Box},     {"Capsule", ShapeKind::RoundBox},  {"Ball", ShapeKind::Ball},
    {"Dome", ShapeKind::Dome},   {"Cylinder", ShapeKind::Cylinder}, {"Cone", ShapeKind::Cylinder},
    {"Wedge", ShapeKind::Wedge}, {"Ring", ShapeKind::Ring},         {"Shadow", ShapeKind::Shadow},
    {"Decal", ShapeKind::Decal},
};

ShapeColor ReadColor(const Element& element, std::string_view attribute, ShapeColor color) {
    if (const std::string* text = element.Find(attribute)) {
        color = text->starts_with('@') ? ShapeColor{.name = text->substr(1)}
                                       : ShapeColor{.value = element.Get<Color>(attribute)};
    }
    // Applies to an inherited colour as well, so shades multiply on the way down: 0.5 on a group
    // and 0.5 on its box give 0.25.
    const float shade = element.GetOr("shade", 1.0f);
    color.value = color.value * Color{shade, shade, shade, element.GetOr("alpha", 1.0f)};
    return color;
}

Matrix4 Placement(const Element& element, std::string_view point) {
    return glm::translate(Matrix4(1), element.GetOr(point, Vector3(0))) *
           glm::mat4_cast(element.GetOr("rotation", NoRotation));
}

// The radius as a fraction of each side, where 0.5 is fully round. A radius of 0.5 on sides 1, 2
// and 4 gives 0.5, 0.25 and 0.125.
Vector3 Rounding(float radius, Vector3 size) { return glm::clamp(radius / size, Thinnest, 0.5f); }

// Round across, with ends as long as it is wide.
Vector3 CapsuleRounding(Vector3 size) {
    // The middle side is the width that counts: sides 1, 3 and 1 sort to 1, 1, 3 and give a radius
    // of 0.5.
    float sides[] = {size.x, size.y, size.z};
    std::ranges::sort(sides);
    return Rounding(sides[1] / 2, size);
}

Shape ReadShape(const Element& element, ShapeKind kind, const Matrix4& toNode, const ShapeColor& groupColor) {
    element.AllowOnly({"position", "base", "size", "rotation", "color", "shade", "alpha", "glow", "round", "checker",
                       "tile", "taper", "sprite"});
    if (element.Has("position") && element.Has("base")) element.Fail("has both a position and a base");
    if (!element.children.empty()) element.Fail("holds nothing: put it in a Group");

    Shape shape{.kind = kind,
                .taper = element.GetOr("taper", element.name == "Cone" ? 0.0f : 1.0f),
                .glow = element.GetOr("glow", false)};
    Vector3 size = glm::max(glm::abs(element.GetOr("size", Vector3(1))), Thinnest);
    // A base is the middle of the underside, so the centre goes up by half the height, along the
    // element's own up axis if it is rotated.
    Vector3 offset(0, element.Has("base") ? size.y / 2 : 0, 0);
    const float round = element.GetOr("round", 0.0f);
    ShapeColor color = groupColor;
    switch (kind) {
        case ShapeKind::Box:
            if (round <= 0) break;
            shape.kind = ShapeKind::RoundBox;
            shape.rounding = Rounding(round, size);
            break;
        case ShapeKind::RoundBox: shape.rounding = CapsuleRounding(size); break;
        case ShapeKind::Ring: shape.rounding = Rounding(size.y / 2, size); break;
        case ShapeKind::Shadow:
            // A given round widens the shadow by that much on every side and fades over twice
            // that: size 2 with round 0.25 becomes 2.5, with a rounding of 0.5 / 2.5 = 0.2.
            size = round > 0 ? size + 2 * round : size * ShadowSpread;
            size.y = Thinnest;
            // Replaces the offset of a base, since the shadow is flat whatever height was given.
            offset.y = ShadowLift;
            shape.rounding = round > 0 ? Rounding(2 * round, size) : Vector3(0.5f);
            // ReadColor multiplies by the element's alpha, so a given one must start from 1 to
            // count in full. The group's colour is not inherited.
            color = {ShadowColor.WithAlpha(element.Has("alpha") ? 1 : ShadowColor.a)};
            break;
        case ShapeKind::Decal:
            if (!Assets::Exists(element.Get("sprite"))) element.Fail("sprite: unknown address");
            shape.sprite = Assets::Load<Sprite>(element.Get("sprite"));
            size.z = Thinnest;
            color = {};
            break;
        default: break;
    }
    shape.color = ReadColor(element, "color", color);
    if (element.Has("checker")) {
        shape.checker = ReadColor(element, "checker", {});
        shape.tile = element.GetOr("tile", 1.0f);
    }

    const Matrix4 placed = toNode * Placement(element, element.Has("base") ? "base" : "position");
    shape.transform = glm::scale(glm::translate(placed, offset), size);
    // A taper above 1 makes one end wider than the box, and the radius has to cover it.
    const float flare = std::max(shape.taper, 1.0f);
    const glm::mat3 axes(shape.transform);
    // Half the diagonal of the placed box: sides 2, 1 and 2 give 3 / 2 = 1.5.
    shape.radius =
        glm::length(Vector3(glm::length(axes[0]) * flare, glm::length(axes[1]), glm::length(axes[2]) * flare)) / 2;
    return shape;
}

void ReadShapes(const Element& element, const Matrix4& toNode, const ShapeColor& color, std::vector<Shape>& shapes) {
    if (element.IsForTools()) return;
    if (element.name != "Group") {
        const auto* known = std::ranges::find(ShapeElements, element.name, &ShapeElement::name);
        if (known == std::end(ShapeElements)) element.Fail("is not a shape, and a Group holds only shapes");
        shapes.push_back(ReadShape(element, known->kind, toNode, color));
        return;
    }
    element.AllowOnly({"position", "rotation", "scale", "color", "shade", "alpha", "mirror"});
    // The scale comes last, so it acts on the children but not on the group's own position.
    const Matrix4 inner = glm::scale(toNode * Placement(element, "position"), element.GetOr("scale", Vector3(1)));
    const ShapeColor innerColor = ReadColor(element, "color", color);
    std::vector<Matrix4> copies{inner};
    if (const std::string* axis = element.Find("mirror")) {
        if (*axis != "x" && *axis != "z") element.Fail("mirror: must be x or z");
        // The second copy is flipped within the group's own space. Children are read once per
        // copy, so a mirrored group inside another yields four of each shape.
        copies.push_back(glm::scale(inner, *axis == "x" ? Vector3(-1, 1, 1) : Vector3(1, 1, -1)));
    }
    for (const Matrix4& copy : copies)
        for (const Element& child : element.children) ReadShapes(child, copy, innerColor, shapes);
}

}  // namespace

Mesh::Mesh(const Element& element) {
    ReadShapes(element, Matrix4(1), {}, shapes);
    if (shapes.empty()) return;

    Vector3 low(std::numeric_limits<float>::max()), high = -low;
    for (const Shape& shape : shapes) {
        low = glm::min(low, shape.Center() - shape.radius);
        high = glm::max(high, shape.Center() + shape.radius);
    }
    // The centre must be known before the radius can be measured, hence the second pass. Measuring
    // to each shape gives a tighter sphere than one around the box's corners.
    center = (low + high) / 2.0f;
    for (const Shape& shape : shapes) radius = std::max(radius, glm::distance(center, shape.Center()) + shape.radius);
}

std::vector<std::string> Mesh::ElementNames() {
    std::vector<std::string> names{"Group"};
    for (const ShapeElement& each : ShapeElements) names.emplace_back(each.name);
    return names;
}

}  // namespace platform
