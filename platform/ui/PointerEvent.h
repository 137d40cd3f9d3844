// What a component implements to hear of the pointer. An event goes to the node that was hit or, failing that, to its
// nearest ancestor with a handler of that kind; every such handler on that node hears it.
#pragma once

#include "platform/scene/SceneObject.h"

namespace platform {

// Positions are in screen pixels.
struct PointerEvent {
    Vector2 position{0};
    Vector2 pressPosition{0};
    Vector2 delta{0};  // the latest step
};

class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // Wherever the pointer is let go.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up, when it is let go over the node it went down on.
    virtual void OnPointerClick(const PointerEvent&) {}
    // In place of the up: a scroll view has taken the pointer, or input was switched off.
    virtual void OnPointerCancel(const PointerEvent&) {}

protected:
    ~IPointerHandler() = default;
};

class IDragHandler {
public:
    // A drag that is declined goes on to the ancestors.
    virtual bool AcceptsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

}  // namespace platform
