/*
 * Builds the triangles of each kind of shape at one of four levels of detail. ShapeGeometry::Of
 * picks a builder; the builders place vertices by angle or by corner and leave the triangles to
 * AddTriangle, which settles the winding from the normals, so that none of them has to care about
 * order. Round boxes and rings put many vertices on the same spot and rely on their bulge, scaled
 * in the vertex shader, to spread them apart.
 */
#include "platform/desktop/ShapeGeometry.h"

#include <array>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float Quarter = Turn / 4;
// Indexed by detail, 0 to 3: segments round a full circle here, steps in each quarter of a round
// box's edge below.
constexpr std::array SegmentsByDetail{6, 10, 18, 40};
constexpr std::array EdgeStepsByDetail{1, 2, 3, 6};

Vector3 Direction(float longitude, float latitude = 0) {
    return {std::cos(longitude) * std::cos(latitude), std::sin(latitude), std::sin(longitude) * std::cos(latitude)};
}

// Winds the triangle to agree with its normals, and drops one without area, such as those at a pole.
void AddTriangle(ShapeGeometry& geometry, size_t a, size_t b, size_t c) {
    const auto& vertices = geometry.vertices;
    // Judged slightly bulged, because the vertices of one corner of a round box share a position
    // and would otherwise span no area.
    const auto at = [&](size_t i) { return vertices[i].position + vertices[i].bulge * 0.2f; };
    const float facing = glm::dot(glm::cross(at(b) - at(a), at(c) - at(a)),
                                  vertices[a].normal + vertices[b].normal + vertices[c].normal);
    if (std::abs(facing) < 1e-6f) return;
    if (facing < 0) std::swap(b, c);
    // Sixteen bits are enough: the largest shape, a ball of 40 segments, has 22 rows of 40, or 880
    // vertices.
    for (size_t index : {a, b, c}) geometry.indices.push_back(static_cast<uint16_t>(index));
}

void AddFace(ShapeGeometry& geometry, const std::vector<Vector3>& corners, Vector3 normal) {
    const size_t first = geometry.vertices.size();
    for (Vector3 corner : corners) geometry.vertices.push_back({corner, normal});
    for (size_t i = 2; i < corners.size(); ++i) AddTriangle(geometry, first, first + i - 1, first + i);
}

// Rows of vertices, each closed into a loop, joined to the next.
template <class VertexAt>
void AddLoops(ShapeGeometry& geometry, int rows, int columns, VertexAt vertexAt) {
    const size_t first = geometry.vertices.size();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) geometry.vertices.push_back(vertexAt(row, column));
    // The column wraps, so the last joins the first; rows do not, and a shape closed that way too
    // must repeat its first row.
    const auto index = [&](int row, int column) { return first + row * columns + column % columns; };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            AddTriangle(geometry, index(row, column), index(row + 1, column), index(row + 1, column + 1));
            AddTriangle(geometry, index(row, column), index(row + 1, column + 1), index(row, column + 1));
        }
    }
}

void AddSquare(ShapeGeometry& geometry, Vector3 center, Vector3 normal) {
    // Shifting the components turns one axis into another at right angles: (0, 1, 0) gives u =
    // (0.5, 0, 0) and v = (0, 0, -0.5). It relies on the normal lying along an axis.
    const Vector3 u = Vector3(normal.y, normal.z, normal.x) / 2.0f;
    const Vector3 v = glm::cross(normal, u);
    AddFace(geometry, {center - u - v, center + u - v, center + u + v, center - u + v}, normal);
}

void AddDisc(ShapeGeometry& geometry, Vector3 normal, int segments) {
    std::vector<Vector3> rim;
    for (int i = 0; i < segments; ++i) rim.push_back((Direction(Turn * i / segments) + normal) / 2.0f);
    AddFace(geometry, rim, normal);
}

void AddBox(ShapeGeometry& geometry) {
    for (Vector3 axis : {Right, Up, Forward})
        for (Vector3 normal : {axis, -axis}) AddSquare(geometry, normal / 2.0f, normal);
}

// A ball cut into its eight octants, each pushed out to a corner.
void AddRoundBox(ShapeGeometry& geometry, int steps) {
    // Both ends of a quarter get a vertex, so neighbouring octants double those where they meet:
    // with 1 step the angles begin 0, 90, 90, 180 degrees. The strips between such doubles become
    // the flat sides and the straight parts of the edges.
    const int perQuarter = steps + 1;
    const auto angle = [&](int i) { return Quarter * (i / perQuarter + static_cast<float>(i % perQuarter) / steps); };
    const size_t first = geometry.vertices.size();
    AddLoops(geometry, 2 * perQuarter, 4 * perQuarter, [&](int row, int column) {
        const Vector3 normal = Direction(angle(column), angle(row) - Quarter);
        const Vector3 corner =
            glm::sign(Direction(Quarter * (column / perQuarter + 0.5f), Quarter * (row / perQuarter - 0.5f)));
        // Scaled by 0 the bulge leaves a sharp corner; scaled by 0.5 it gives normal / 2, which is
        // a ball.
        return ShapeVertex{corner / 2.0f, normal, normal - corner};
    });
    // The first and last rows hold just four distinct points each, one for each octant; two
    // triangles close the bottom and the top between them.
    for (size_t pole : {first, geometry.vertices.size() - 4 * perQuarter}) {
        AddTriangle(geometry, pole, pole + perQuarter, pole + 2 * perQuarter);
        AddTriangle(geometry, pole, pole + 2 * perQuarter, pole + 3 * perQuarter);
    }
}

void AddBall(ShapeGeometry& geometry, int segments) {
    const int bands = segments / 2 + 1;
    AddLoops(geometry, bands + 1, segments, [&](int row, int column) {
        const Vector3 normal = Direction(Turn * column / segments, 2 * Quarter * row / bands - Quarter);
        return ShapeVertex{normal / 2.0f, normal};
    });
}

void AddDome(ShapeGeometry& geometry, int segments) {
    const int bands = segments / 4 + 1;
    AddLoops(geometry, bands + 1, segments, [&](int row, int column) {
        const Vector3 d = Direction(Turn * column / segments, Quarter * row / bands);
        // Half a ball stretched to a height of 1 over a radius of 0.5; halving the normal's y
        // accounts for the stretch. The normal's length is not 1 here, and the shader normalizes
        // it.
        return ShapeVertex{{d.x / 2, d.y - 0.5f, d.z / 2}, {d.x, d.y / 2, d.z}};
    });
    AddDisc(geometry, -Up, segments);
}

void AddCylinder(ShapeGeometry& geometry, int segments) {
    AddLoops(geometry, 2, segments, [&](int row, int column) {
        const Vector3 normal = Direction(Turn * column / segments);
        return ShapeVertex{normal / 2.0f + Up * (row - 0.5f), normal};
    });
    AddDisc(geometry, Up, segments);
    AddDisc(geometry, -Up, segments);
}

void AddWedge(ShapeGeometry& geometry) {
    for (float side : {-0.5f, 0.5f}) {
        AddFace(geometry, {{side, -0.5f, -0.5f}, {side, -0.5f, 0.5f}, {0, 0.5f, 0.5f}, {0, 0.5f, -0.5f}},
                {side * 4, 1, 0});
        AddFace(geometry, {{-0.5f, -0.5f, side}, {0.5f, -0.5f, side}, {0, 0.5f, side}}, {0, 0, side * 2});
    }
    AddSquare(geometry, -Up / 2.0f, -Up);
}

void AddRing(ShapeGeometry& geometry, int segments) {
    const int sides = segments / 4 + 3;
    AddLoops(geometry, sides + 1, segments, [&](int row, int column) {
        const Vector3 outward = Direction(Turn * column / segments);
        const Vector3 normal = Direction(Turn * column / segments, Turn * row / sides);
        // With a rounding of 0.1 the tube has radius 0.1 about a circle of radius 0.4, so its
        // outer edge stays at 0.5. The extra row closes the tube.
        return ShapeVertex{outward / 2.0f, normal, normal - outward};
    });
}

}  // namespace

ShapeGeometry ShapeGeometry::Of(ShapeKind kind, int detail) {
    ShapeGeometry geometry;
    // A detail outside 0 to 3 throws std::out_of_range, even for kinds that do not use it.
    const int segments = SegmentsByDetail.at(detail);
    switch (kind) {
        case ShapeKind::Box: AddBox(geometry); break;
        case ShapeKind::RoundBox: AddRoundBox(geometry, EdgeStepsByDetail.at(detail)); break;
        case ShapeKind::Ball: AddBall(geometry, segments); break;
        case ShapeKind::Dome: AddDome(geometry, segments); break;
        case ShapeKind::Cylinder: AddCylinder(geometry, segments); break;
        case ShapeKind::Wedge: AddWedge(geometry); break;
        case ShapeKind::Ring: AddRing(geometry, segments); break;
        case ShapeKind::Shadow: AddSquare(geometry, Vector3(0), Up); break;
        case ShapeKind::Decal: break;  // drawn with the other textured quads
    }
    return geometry;
}

}  // namespace platform
