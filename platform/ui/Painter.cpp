/*
 * Builds vertices and indices for a draw list. Each shape first calls Begin, which opens or
 * continues a command and returns the index its first vertex will have; Vertex then applies the
 * canvas transform and alpha, and Triangle counts indices into the latest command. Soft edges are
 * extra rows of vertices with zero coverage, joined to the solid ones by Bridge.
 */
#include "platform/ui/Painter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The unit normal to the right of the direction, which is outward on an anticlockwise outline:
// going along +x gives (0, -1). Points that nearly coincide give zero instead of a division by
// almost nothing.
Vector2 Outward(Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    const float length = glm::length(along);
    return length > 1e-3f ? Vector2(along.y, -along.x) / length : Vector2(0);
}

// The offset at a corner that moves both of its edges outward by one unit.
Vector2 Miter(std::span<const Vector2> path, size_t index, bool closed) {
    const size_t count = path.size();
    const Vector2 before = closed || index > 0 ? Outward(path[(index + count - 1) % count], path[index]) : Vector2(0);
    const Vector2 after = closed || index + 1 < count ? Outward(path[index], path[(index + 1) % count]) : Vector2(0);
    // For normals (0, -1) and (1, 0) this is (1, -1), one unit out from both edges. The floor of
    // 0.25 keeps very sharp corners from shooting far out. At an open end one normal is zero,
    // leaving the other unchanged.
    return (before + after) / std::max(1 + glm::dot(before, after), 0.25f);
}

}  // namespace

void Painter::Quad(const Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    const uint32_t first = Begin(texture);
    Vertex(rect.min, uv.min, color);
    Vertex({rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color);
    Vertex(rect.max, uv.max, color);
    Vertex({rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color);
    Triangle(first, first + 1, first + 2);
    Triangle(first + 2, first + 3, first);
}

void Painter::TurnedQuad(const Texture* texture, Vector2 center, Vector2 right, Vector2 up, Color color) {
    // Forces a new command, so turned quads of different scales do not share one.
    _continues = false;
    const uint32_t first = Begin(texture);
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        Vertex(center + right * (2 * uv.x - 1) + up * (2 * uv.y - 1), uv, color);
    Triangle(first, first + 1, first + 2);
    Triangle(first + 2, first + 3, first);
}

void Painter::Fan(const Texture* texture, std::span<const Vector2> points, const Rect& rect, Color color) {
    const uint32_t first = Begin(texture);
    for (const Vector2& point : points) Vertex(point, (point - rect.min) / rect.Size(), color);
    for (uint32_t i = 2; i < points.size(); ++i) Triangle(first, first + i - 1, first + i);
}

void Painter::Fill(std::span<const Vector2> outline, Gradient gradient, float blur) {
    // Half the soft edge, which is at least one pixel wide in all: at 2 pixels per unit without
    // blur, 0.25 units to either side of the outline.
    const float fringe = std::max(blur, 1 / PixelsPerUnit()) / 2;
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, [](Vector2 point) { return point.y; });
    const uint32_t first = Begin(nullptr), count = static_cast<uint32_t>(outline.size());
    for (uint32_t i = 0; i < count; ++i) {
        const Vector2 offset = Miter(outline, i, true) * fringe;
        const Color color = Lerp(gradient.bottom, gradient.top, (outline[i].y - lowest.y) / (highest.y - lowest.y));
        Vertex(outline[i] - offset, {}, color);
        Vertex(outline[i] + offset, {}, color, 0);
        // Even vertices are the solid inside, odd ones the transparent rim. The indices may name
        // the next point's vertices before they are added; the modulo closes the ring.
        Bridge(first + 2 * i, first + 2 * ((i + 1) % count), 1);
        if (i >= 2) Triangle(first, first + 2 * (i - 1), first + 2 * i);
    }
}

void Painter::Stroke(std::span<const Vector2> path, bool closed, float width, Color color) {
    const float fringe = 0.5f / PixelsPerUnit();
    // A width of 1 at 2 pixels per unit is solid to 0.25 from the path and fades out at 0.75.
    // Lines under a pixel wide have no solid core.
    const float solid = std::max(width / 2 - fringe, 0.0f), edge = width / 2 + fringe;
    const uint32_t first = Begin(nullptr), count = static_cast<uint32_t>(path.size());
    for (uint32_t i = 0; i < count; ++i) {
        const Vector2 across = Miter(path, i, closed);
        Vertex(path[i] - across * edge, {}, color, 0);
        Vertex(path[i] - across * solid, {}, color);
        Vertex(path[i] + across * solid, {}, color);
        Vertex(path[i] + across * edge, {}, color, 0);
        if (closed || i + 1 < count) Bridge(first + 4 * i, first + 4 * ((i + 1) % count), 3);
    }
}

// The length of the transformed y axis, so turning a node does not change it. The floor keeps the
// divisions by it finite.
float Painter::PixelsPerUnit() const { return std::max(glm::length(Vector2(_state.toScreen[1])), 1e-4f); }

float Painter::SteadyPixelsPerUnit() const {
    // Steps are factors of the square root of 2. The 0.2 makes the step up come early: a ratio of
    // 1.1 stays at 1, while 1.2 already gives 1.41.
    return _state.pixelsPerUnit *
           std::exp2(std::round(2 * std::log2(PixelsPerUnit() / _state.pixelsPerUnit) + 0.2f) / 2);
}

float Painter::SnapY(float y) const {
    const Matrix4& matrix = _state.toScreen;
    if (std::abs(matrix[1].y - _state.pixelsPerUnit) > 1e-4f) return y;  // turned or being scaled
    // Rounds on the screen and maps back: with scale 2 and offset 3, y = 5.2 lands on 13.4, is
    // rounded to 13 and returns as 5.
    return (std::round(matrix[3].y + y * matrix[1].y) - matrix[3].y) / matrix[1].y;
}

uint32_t Painter::Begin(const Texture* texture) {
    // The flag is tested first, so a painter's first shape opens a command without looking at the
    // list's last one, which may not exist.
    if (!std::exchange(_continues, true) || _list.commands.back().texture != texture) {
        _list.commands.push_back({.texture = texture,
                                  .clip = _state.clip,
                                  .grey = _state.grey,
                                  .firstIndex = static_cast<uint32_t>(_list.indices.size())});
    }
    return static_cast<uint32_t>(_list.vertices.size());
}

void Painter::Vertex(Vector2 local, Vector2 uv, Color color, float coverage) {
    const Matrix4& matrix = _state.toScreen;
    color.a *= _state.alpha * coverage;
    // Flips v, because callers count it from the bottom of the texture.
    _list.vertices.push_back({Vector2(matrix[0] * local.x + matrix[1] * local.y + matrix[3]), {uv.x, 1 - uv.y}, color});
}

void Painter::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    _list.indices.insert(_list.indices.end(), {a, b, c});
    _list.commands.back().indexCount += 3;
}

// Joins two rows of vertices by quads.
void Painter::Bridge(uint32_t from, uint32_t to, uint32_t lanes) {
    // Each row holds lanes + 1 consecutive vertices: two per point in Fill, four in Stroke.
    for (uint32_t lane = 0; lane < lanes; ++lane) {
        Triangle(from + lane, from + lane + 1, to + lane + 1);
        Triangle(to + lane + 1, to + lane, from + lane);
    }
}

}  // namespace platform
