// A sprite (nine-sliced when it has a border) or, without one, a rounded rectangle that is crisp at any size.
#pragma once

#include <optional>

#include "platform/assets/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

enum class FillMethod { None, Horizontal, Vertical, Radial };
DESCRIBE_ENUM(FillMethod, None, Horizontal, Vertical, Radial)

class Image : public Graphic {
public:
    Asset<Sprite> sprite;
    // The sprite keeps its proportions inside the rectangle, and nothing is drawn while there is none.
    bool keepAspect = false;

    // From the left, from the bottom, or clockwise from the top.
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;

    // The shape drawn without a sprite.
    float radius = 0;
    float lip = 0;  // the darker edge at the bottom
    std::optional<Color> lipColor;
    std::optional<Color> topColor;  // makes a gradient
    float stroke = 0;               // a line along the inside of the edge; with a radial fill, the width of the ring
    Color strokeColor;
    float blur = 0;  // for shadows and glows
    DESCRIBE(Image, (Graphic), sprite, keepAspect, fill, fillAmount, radius, lip, lipColor, topColor, stroke,
             strokeColor, blur)

    void SetNativeSize();
    void Paint(Painter& painter) override;

private:
    void PaintSprite(Painter& painter, Rect rect) const;
    void PaintShape(Painter& painter, const Rect& rect) const;
    void PaintRing(Painter& painter, const Rect& rect) const;
    Rect Filled(Rect rect) const;
    float Amount() const;
};

// Draws the nine quads between four rows and columns of positions and texture coordinates.
void PaintSlices(Painter& painter, const Texture& texture, const std::array<Vector2, 4>& positions,
                 const std::array<Vector2, 4>& uvs, Color color, bool center = true);

}  // namespace platform
