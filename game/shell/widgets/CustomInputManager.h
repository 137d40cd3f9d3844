// On a blocker that covers the screen: lets the pointer through to one target, and to nothing else.
#pragma once

#include "game/Namespace.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerEvent.h"

namespace game {

enum class InteractionType { Click, Drag };

class CustomInputManager : public Component, public IPointerHandler, public IDragHandler {
public:
    // The target may be a UI node or a thing in the world, and is hit through any of its descendants too.
    void OpenInteraction(Ref<SceneObject> target, InteractionType interactionType);
    void CloseInteraction();
    Ref<SceneObject> Target() const { return _eventTarget; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerCancel(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Ref<SceneObject> TargetAt(Vector2 screenPoint) const;

    Ref<SceneObject> _eventTarget;
    Ref<SceneObject> _responder;
    std::optional<PointerEvent> _press;
    bool _drag = false;
};

}  // namespace game
