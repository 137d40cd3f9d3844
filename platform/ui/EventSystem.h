// Finds what lies under the pointer, in the canvases and in the world, and tells it of presses, clicks and drags.
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace platform {

struct PointerHit {
    Ref<SceneObject> node;
    bool onScreenCanvas = false;  // as against a collider or a canvas in the world
};

// On a camera's node: lets the colliders that the camera sees receive the pointer.
class PhysicsRaycaster : public Component {
public:
    int eventMask = ~0;
    DESCRIBE(PhysicsRaycaster, (), eventMask)
};

class EventSystem : public Component {
public:
    // Front to back.
    static std::vector<PointerHit> RaycastAll(Vector2 screenPoint);
    static bool IsOverUI(Vector2 screenPoint);

    // The node at or above `node` that an event would go to, or none.
    static Ref<SceneObject> FindPointerHandler(Ref<SceneObject> node);
    static Ref<SceneObject> FindDragHandler(Ref<SceneObject> node, const PointerEvent& event);
    // These do nothing when the node is gone.
    static void Send(Ref<SceneObject> node, void (IPointerHandler::*notice)(const PointerEvent&), PointerEvent event);
    static void Send(Ref<SceneObject> node, void (IDragHandler::*notice)(const PointerEvent&), PointerEvent event);

protected:
    void Update() override;
    void OnDisable() override { Cancel(); }

private:
    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();
    void Cancel();

    PointerEvent _event;
    PointerHit _hit;
    Ref<SceneObject> _pressed, _dragged;
    bool _travelled = false;  // beyond the slack of a tap
};

}  // namespace platform
