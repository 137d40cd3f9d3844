// Something that a canvas draws in its node's rectangle.
#pragma once

#include "platform/ui/UIElement.h"

namespace platform {

class Painter;

class Graphic : public UIElement {
public:
    Color color;
    bool raycastTarget = true;
    bool grey = false;
    DESCRIBE(Graphic, (), color, raycastTarget, grey)

    // Called only when a frame is drawn.
    virtual void Paint(Painter& painter) = 0;
    bool IsPointerTarget() const override { return raycastTarget; }
};

}  // namespace platform
