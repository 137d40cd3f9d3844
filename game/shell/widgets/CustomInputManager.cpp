/*
 * Passes pointer and drag events on to a handler found from the open target, provided the target
 * or a descendant lies under the pointer. The press or the start of a drag picks the responder,
 * and the events that follow go to it wherever the pointer has moved. Drags are passed on only if
 * the interaction was opened for them.
 */
#include "game/shell/widgets/CustomInputManager.h"

#include <algorithm>

#include "platform/ui/EventSystem.h"

namespace game {

void CustomInputManager::OpenInteraction(Ref<SceneObject> target, InteractionType interactionType) {
    _eventTarget = std::move(target);
    _drag = interactionType == InteractionType::Drag;
}

void CustomInputManager::CloseInteraction() {
    // A button that repeats while it is held would never hear of the release.
    if (const auto press = std::exchange(_press, {})) OnPointerCancel(*press);
    // Cleared only after the cancel above, which still needs the responder.
    _eventTarget = _responder = nullptr;
    _drag = false;
}

Ref<SceneObject> CustomInputManager::TargetAt(Vector2 screenPoint) const {
    const auto isTarget = [this](const PointerHit& hit) { return hit.node->IsChildOf(*_eventTarget); };
    // Without an open target the ray is not cast, and isTarget never dereferences null.
    return _eventTarget && std::ranges::any_of(EventSystem::RaycastAll(screenPoint), isTarget) ? _eventTarget : nullptr;
}

void CustomInputManager::OnPointerDown(const PointerEvent& event) {
    _press = event;
    _responder = EventSystem::FindPointerHandler(TargetAt(event.position));
    EventSystem::Send(_responder, &IPointerHandler::OnPointerDown, event);
}

void CustomInputManager::OnPointerUp(const PointerEvent& event) {
    _press.reset();
    EventSystem::Send(_responder, &IPointerHandler::OnPointerUp, event);
}

void CustomInputManager::OnPointerClick(const PointerEvent& event) {
    EventSystem::Send(_responder, &IPointerHandler::OnPointerClick, event);
}

void CustomInputManager::OnPointerCancel(const PointerEvent& event) {
    // This destroys the event held in _press, which is why CloseInteraction hands over a copy of
    // its own.
    _press.reset();
    EventSystem::Send(_responder, &IPointerHandler::OnPointerCancel, event);
}

void CustomInputManager::OnBeginDrag(const PointerEvent& event) {
    if (!_drag) return;
    // Replaces the responder of the press, as the drag may belong to another handler.
    _responder = EventSystem::FindDragHandler(TargetAt(event.position), event);
    EventSystem::Send(_responder, &IDragHandler::OnBeginDrag, event);
}

void CustomInputManager::OnDrag(const PointerEvent& event) {
    if (_drag) EventSystem::Send(_responder, &IDragHandler::OnDrag, event);
}

void CustomInputManager::OnEndDrag(const PointerEvent& event) {
    if (_drag) EventSystem::Send(_responder, &IDragHandler::OnEndDrag, event);
}

}  // namespace game
