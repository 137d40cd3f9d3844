// The base of the components that a canvas draws, or that change how it draws what lies below them.
#pragma once

#include "platform/ui/RectTransform.h"

namespace platform {

// What a node inherits on the way down a canvas.
struct CanvasState {
    Matrix4 toScreen{1};
    Rect clip;
    float pixelsPerUnit = 1;  // of the canvas itself, before any node is scaled
    float alpha = 1;
    float pressScale = 1;  // set by a held button, about its own centre; for the eye only
    int order = 0;
    bool grey = false;
    bool takesPointer = true;
};

class UIElement : public Component {
public:
    RectTransform& Rectangle() const;

    // Changes the state for this node and all below it.
    virtual void Affect(CanvasState&) const {}
    // Whether a pointer inside the rectangle hits the node.
    virtual bool IsPointerTarget() const { return false; }
    // The length that a node sized `auto` takes; the height may depend on the present width.
    virtual std::optional<float> PreferredLength(Axis) const { return std::nullopt; }

protected:
    void Awake() override { Rectangle(); }

private:
    mutable Ref<RectTransform> _rectangle;
};

// Fades all below it, or lets the pointer pass through.
class CanvasGroup : public UIElement {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool grey = false;
    DESCRIBE(CanvasGroup, (), alpha, blocksRaycasts, grey)

    void Affect(CanvasState& state) const override;
};

// Cuts off whatever reaches out of its rectangle.
class Mask : public UIElement {
public:
    void Affect(CanvasState& state) const override;
};

}  // namespace platform
