/*
 * Paints a node's rectangle in one of three ways: as a sprite, as a ring or pie for a radial fill
 * without one, or as a rounded shape with lip, gradient and stroke. `Amount` gives the share to
 * show; `Filled` applies it to straight fills by cutting the rectangle, while radial fills sweep
 * clockwise from the top. Curves are built in local units, but their number of segments follows
 * the size in screen pixels.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/assets/Texture.h"
#include "platform/ui/Painter.h"

namespace platform {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;

// Enough for the chords of an arc to stay within a fraction of a pixel of it.
int SegmentsPerQuarter(float radiusInPixels) {
    // The gap between chord and arc shrinks with the square of the segment count, so a root of the
    // radius is enough: 16 pixels give 6 segments, 100 give 14.
    return std::clamp(static_cast<int>(std::sqrt(radiusInPixels) * 1.3f) + 1, 2, 20);
}

std::vector<Vector2> RoundedOutline(const Rect& rect, float radius, float pixelsPerUnit) {
    // Limits the radius to half the shorter side, where the ends become half circles.
    radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    // Also reached with a negative radius, as `PaintShape` may pass for a thick stroke. The
    // corners run counter-clockwise from the top right, like the arcs below.
    if (radius <= 0) return {rect.max, {rect.min.x, rect.max.y}, rect.min, {rect.max.x, rect.min.y}};
    const Vector2 low = rect.min + radius, high = rect.max - radius;
    const std::array<Vector2, 4> centers{high, {low.x, high.y}, low, {high.x, low.y}};
    const int segments = SegmentsPerQuarter(radius * pixelsPerUnit);
    std::vector<Vector2> outline;
    outline.reserve(static_cast<size_t>(4 * (segments + 1)));
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= segments; ++i) {
            // Each corner sweeps its own quarter, both ends included, so 6 segments make 28 points
            // in all.
            const float angle = Turn / 4 * static_cast<float>(corner * segments + i) / static_cast<float>(segments);
            outline.push_back(centers[corner] + radius * Vector2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

// 0 points up and 0.25 to the right, the way a clock hand turns.
Vector2 Clockwise(float turns) { return {std::sin(turns * Turn), std::cos(turns * Turn)}; }

// Deeper as well as darker, so that a lip does not look dirty.
Color Shaded(Color color) {
    // The power darkens weak channels more than strong ones: 1 becomes 0.84, but 0.5 becomes about
    // 0.35.
    const auto shade = [](float channel) { return std::pow(channel, 1.25f) * 0.84f; };
    return {shade(color.r), shade(color.g), shade(color.b), color.a};
}

// Written as a negation so that a size that is not a number counts as empty too.
bool IsEmpty(const Rect& rect) { return !(rect.Size().x > 0 && rect.Size().y > 0); }

}  // namespace

void PaintSlices(Painter& painter, const Texture& texture, const std::array<Vector2, 4>& positions,
                 const std::array<Vector2, 4>& uvs, Color color, bool center) {
    for (size_t x = 0; x < 3; ++x) {
        for (size_t y = 0; y < 3; ++y) {
            const auto cell = [&](const std::array<Vector2, 4>& lines) {
                return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
            };
            if (center || x != 1 || y != 1) painter.Quad(&texture, cell(positions), cell(uvs), color);
        }
    }
}

void Image::SetNativeSize() {
    if (sprite) Rectangle().SetSize(sprite->Size());
}

void Image::Paint(Painter& painter) {
    const Rect& rect = Rectangle().LocalRect();
    if (IsEmpty(rect) || Amount() <= 0) return;
    if (sprite)
        PaintSprite(painter, rect);
    else if (fill == FillMethod::Radial)
        PaintRing(painter, rect);
    else if (!keepAspect)
        PaintShape(painter, Filled(rect));
}

float Image::Amount() const { return fill == FillMethod::None ? 1 : Clamp01(fillAmount); }

Rect Image::Filled(Rect rect) const {
    const Axis axis = fill == FillMethod::Vertical ? Vertical : Horizontal;
    // Only the right or top edge moves: from 0 to 200 at a quarter leaves 0 to 50. Without a fill
    // the amount is 1 and nothing changes.
    rect.max[axis] = glm::mix(rect.min[axis], rect.max[axis], Amount());
    return rect;
}

void Image::PaintSprite(Painter& painter, Rect rect) const {
    if (color.a <= 0) return;
    const Vector2 native = sprite->Size();
    if (keepAspect) {
        // The smaller ratio makes the sprite fit both ways: 50 by 50 in 200 by 100 is doubled to
        // 100 by 100 and centred.
        const Vector2 half = native * std::min(rect.Size().x / native.x, rect.Size().y / native.y) / 2.0f;
        rect = {rect.Center() - half, rect.Center() + half};
    }
    const Vector2 low(sprite->border.x, sprite->border.y), high(sprite->border.z, sprite->border.w);
    if (fill == FillMethod::Radial) {
        std::vector<Vector2> fan{rect.Center()};
        // One point per eighth of a turn catches the rectangle's corners, and the last lies
        // exactly at the amount. For 0.3 they are at 0, 0.125, 0.25 and 0.3.
        for (int eighth = 0; static_cast<float>(eighth - 1) < Amount() * 8; ++eighth) {
            const Vector2 direction = Clockwise(std::min(static_cast<float>(eighth) / 8, Amount()));
            // Dividing by the larger component pushes the point from the circle out to the edge of
            // a square.
            const Vector2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
            fan.push_back(rect.Center() + onSquare * rect.Size() / 2.0f);
        }
        painter.Fan(sprite->texture.get(), fan, rect, color);
    } else if (low + high == Vector2(0)) {
        // Position and texture are cut by the same share, so the picture is uncovered and not
        // squeezed.
        painter.Quad(sprite->texture.get(), Filled(rect), Filled({{0, 0}, {1, 1}}), color);
    } else {
        rect = Filled(rect);
        // Stays 1 while the borders fit. Two borders of 30 in a width of 40 shrink to 20 each, so
        // they never overlap.
        const Vector2 squeeze = rect.Size() / glm::max(low + high, rect.Size());
        PaintSlices(painter, *sprite->texture,
                    {rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max},
                    {Vector2(0), low / native, 1.0f - high / native, Vector2(1)}, color);
    }
}

void Image::PaintShape(Painter& painter, const Rect& rect) const {
    const float pixelsPerUnit = painter.PixelsPerUnit();
    const Rect face{{rect.min.x, rect.min.y + std::min(lip, rect.Size().y / 2)}, rect.max};
    if (lip > 0 && color.a > 0) {
        const Color edge = lipColor ? lipColor->WithAlpha(lipColor->a * color.a) : Shaded(color);
        // The base needs to reach only behind the face's lower corners, as the face is painted
        // over it. With radius 20 and lip 8 it is at most 48 high.
        const Rect base{rect.min, {rect.max.x, rect.min.y + std::min(face.Size().y, 2 * radius + lip)}};
        painter.Fill(RoundedOutline(base, radius, pixelsPerUnit), {edge, edge});
    }
    if (color.a > 0 && radius <= 0 && blur <= 0 && !topColor)
        painter.Quad(nullptr, face, {}, color);
    else if (color.a > 0 || topColor)
        painter.Fill(RoundedOutline(face, radius, pixelsPerUnit), {color, topColor.value_or(color)}, blur);
    // A stroke is centred on its path, so the path is inset by half the width to keep the line
    // inside the edge. It does not depend on `color`, so a clear shape can still have a stroke.
    if (const Rect middle{face.min + stroke / 2, face.max - stroke / 2}; stroke > 0 && !IsEmpty(middle))
        painter.Stroke(RoundedOutline(middle, radius - stroke / 2, pixelsPerUnit), true, stroke, strokeColor);
}

void Image::PaintRing(Painter& painter, const Rect& rect) const {
    // Without a stroke the width equals the outer radius, and a path at half that radius fills the
    // pie to its centre.
    const float outer = std::min(rect.Size().x, rect.Size().y) / 2, width = stroke > 0 ? stroke : outer;
    const float segments =
        std::ceil(Amount() * 4 * static_cast<float>(SegmentsPerQuarter(outer * painter.PixelsPerUnit())));
    std::vector<Vector2> arc;
    for (int i = 0; i <= static_cast<int>(segments); ++i)
        arc.push_back(rect.Center() + Clockwise(Amount() * static_cast<float>(i) / segments) * (outer - width / 2));
    const bool closed = Amount() == 1;
    // After a full turn the last point repeats the first, and a closed stroke joins them itself.
    if (closed) arc.pop_back();
    painter.Stroke(arc, closed, width, color);
}

}  // namespace platform
