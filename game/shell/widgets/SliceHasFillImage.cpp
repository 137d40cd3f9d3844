#include "game/shell/widgets/SliceHasFillImage.h"

namespace game {

void SliceHasFillImage::Paint(Painter& painter) {
    if (!sprite || sprite->border == Vector4(0)) return Image::Paint(painter);
    const Rect& rect = Rectangle().LocalRect();
    const Vector2 low(sprite->border.x, sprite->border.y), high(sprite->border.z, sprite->border.w);
    Vector2 filled = rect.Size();
    filled[fill == FillMethod::Horizontal ? Horizontal : Vertical] *= Clamp01(fillAmount);

    // Too short for its borders, it shows as much of each as there is room for.
    const auto roomy = glm::greaterThanEqual(filled, low + high);
    const Vector2 first = glm::mix(filled / 2.0f, low, roomy), last = glm::mix(filled / 2.0f, high, roomy);
    PaintSlices(painter, *sprite->texture, {rect.min, rect.min + first, rect.min + filled - last, rect.min + filled},
                {Vector2(0), first / sprite->Size(), 1.0f - last / sprite->Size(), Vector2(1)}, color, fillCenter);
}

}  // namespace game
