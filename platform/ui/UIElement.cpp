/*
 * Finds an element's rectangle on first use, and applies groups and masks to the state passed down
 * a canvas.
 */
#include "platform/ui/UIElement.h"

namespace platform {

RectTransform& UIElement::Rectangle() const {
    if (!_rectangle) _rectangle = &RectTransform::Of(Node());
    return *_rectangle;
}

void CanvasGroup::Affect(CanvasState& state) const {
    state.alpha *= alpha;
    state.takesPointer &= blocksRaycasts;
    state.grey |= grey;
}

void Mask::Affect(CanvasState& state) const {
    const Rect window = Transformed(state.toScreen, Rectangle().LocalRect());
    // Intersecting keeps nested masks within the outer ones; a turned mask clips to its upright
    // box.
    state.clip = {glm::max(state.clip.min, window.min), glm::min(state.clip.max, window.max)};
}

}  // namespace platform
