// Turns a graphic's shapes, given in its node's local space, into the triangles of a draw list.
#pragma once

#include <span>

#include "platform/ui/DrawList.h"
#include "platform/ui/UIElement.h"

namespace platform {

class Painter {
public:
    // Changes linearly from the bottom of a shape to its top.
    struct Gradient {
        Color bottom, top;
    };

    Painter(DrawList& list, const CanvasState& state) : _list(list), _state(state) {}

    // `uv` runs like the rectangle: (0, 0) is the bottom left of the texture.
    void Quad(const Texture* texture, const Rect& rect, const Rect& uv, Color color);
    // The whole texture at any angle: `right` and `up` reach from the centre to its edges.
    void TurnedQuad(const Texture* texture, Vector2 center, Vector2 right, Vector2 up, Color color);
    // A fan around the first point, showing the part of the texture that it covers when that lies over `rect`.
    void Fan(const Texture* texture, std::span<const Vector2> points, const Rect& rect, Color color);
    // A convex, anticlockwise outline with smooth edges; `blur` widens them, in local units.
    void Fill(std::span<const Vector2> outline, Gradient gradient, float blur = 0);
    // A smooth line centred on the path.
    void Stroke(std::span<const Vector2> path, bool closed, float width, Color color);

    float PixelsPerUnit() const;
    // The same, in coarse steps around the canvas's own scale: what to rasterise at while a node is being scaled.
    float SteadyPixelsPerUnit() const;
    // The nearest local height that falls between two rows of pixels.
    float SnapY(float y) const;

private:
    uint32_t Begin(const Texture* texture);
    void Vertex(Vector2 local, Vector2 uv, Color color, float coverage = 1);
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    void Bridge(uint32_t from, uint32_t to, uint32_t lanes);

    DrawList& _list;
    const CanvasState& _state;
    // A command is rasterised at one resolution, so only the parts of one picture share it.
    bool _continues = false;
};

}  // namespace platform
