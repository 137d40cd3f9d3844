/*
 * Turns the first touch into notices for the nodes under it. `Update` maps its phase to `Press`,
 * `Move`, `Release` or `Cancel`, which share the press state. `Press` keeps the front hit, `Move`
 * looks for a drag handler from that same hit once the finger has travelled, and `Release` casts
 * again to decide on a click. Hits are gathered front to back, so callers rely on the first one.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <ranges>

#include "platform/core/Log.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"

namespace platform {
namespace {

// On a screen 1920 pixels high a finger may stray 19.2 pixels from where it landed before it
// counts as travelling.
constexpr float TapSlack = 0.01f;  // of the screen's height

template <class Handler>
std::vector<Ref<Component>> Handlers(const SceneObject& node) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : node.Components())
        if (component->Enabled() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(component.get());
    return handlers;
}

// The handlers are listed before the first call, so one may change the node's components. An
// earlier handler may also have removed a later one or switched the node off, hence the checks on
// each turn.
template <class Handler>
void Notify(Ref<SceneObject> node, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    for (const Ref<Component>& handler : Handlers<Handler>(*node)) {
        if (handler && node && node->ActiveInHierarchy())
            Guard([&] { (dynamic_cast<Handler&>(*handler).*notice)(event); });
    }
}

// Labels and bubbles in the world must not swallow the taps meant for what is behind them.
bool IsPressable(const Canvas::Entry& entry) {
    // A handler found above the canvas's root does not count, and the tap then passes on to what
    // lies behind.
    const Ref<SceneObject> handler = EventSystem::FindPointerHandler(&entry.element->Node());
    return handler && handler->IsChildOf(entry.root->Node());
}

void AddCanvasHits(const Camera* camera, Vector2 point, std::vector<PointerHit>& hits) {
    // `Collect` gives the entries back to front, so they are walked in reverse to append the front
    // one first.
    const std::vector<Canvas::Entry> entries = Canvas::Collect(camera);
    for (const Canvas::Entry& entry : entries | std::views::reverse) {
        const auto& [element, root, state] = entry;
        if (!state.takesPointer || !element->IsPointerTarget() || !state.clip.Contains(point)) continue;
        // The point is taken back into the element's own space, so a turned or scaled element is
        // still tested against its plain rectangle.
        if (!element->Rectangle().LocalRect().Contains(Untransformed(state.toScreen, point))) continue;
        if (root->worldSpace && !IsPressable(entry)) continue;
        // Only the last hit is compared, which merges several graphics of one node when they
        // follow each other.
        if (hits.empty() || hits.back().node.Get() != &element->Node())
            hits.push_back({&element->Node(), !root->worldSpace});
    }
}

}  // namespace

std::vector<PointerHit> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<PointerHit> hits;
    AddCanvasHits(nullptr, screenPoint, hits);
    const auto cameras = Camera::All();
    for (const auto& camera : cameras | std::views::reverse) {
        // A camera's canvases go in before its colliders, so a canvas in the world wins even over
        // a nearer model.
        AddCanvasHits(&*camera, screenPoint, hits);
        if (const PhysicsRaycaster* caster = camera->Node().FindComponent<PhysicsRaycaster>()) {
            const Ray ray = camera->ScreenPointToRay(screenPoint);
            // A layer must be in both masks: 0110 and 0011 leave 0010. The qualified name is
            // needed because the member `RaycastAll` hides the free function.
            for (const RaycastHit& hit : platform::RaycastAll(ray, caster->eventMask & camera->cullingMask))
                hits.push_back({&hit.collider->Node()});
        }
    }
    return hits;
}

bool EventSystem::IsOverUI(Vector2 screenPoint) {
    const std::vector<PointerHit> hits = RaycastAll(screenPoint);
    return !hits.empty() && hits.front().onScreenCanvas;
}

Ref<SceneObject> EventSystem::FindPointerHandler(Ref<SceneObject> node) {
    while (node && Handlers<IPointerHandler>(*node).empty()) node = node->Parent();
    return node;
}

// A node whose handlers all refuse this drag is passed over, so that one further up can take it.
Ref<SceneObject> EventSystem::FindDragHandler(Ref<SceneObject> node, const PointerEvent& event) {
    const auto accepts = [&](const Ref<Component>& handler) {
        return dynamic_cast<IDragHandler&>(*handler).AcceptsDrag(event);
    };
    while (node && std::ranges::none_of(Handlers<IDragHandler>(*node), accepts)) node = node->Parent();
    return node;
}

// The event is taken by value, so all handlers see the same one even if `_event` changes while
// they run.
void EventSystem::Send(Ref<SceneObject> node, void (IPointerHandler::*notice)(const PointerEvent&),
                       PointerEvent event) {
    Notify(node, notice, event);
}

void EventSystem::Send(Ref<SceneObject> node, void (IDragHandler::*notice)(const PointerEvent&), PointerEvent event) {
    Notify(node, notice, event);
}

void EventSystem::Update() {
    const std::vector<Touch>& touches = Input::Instance().Touches();
    if (touches.empty() || touches.front().pinching) return;
    const Touch touch = touches.front();
    if (touch.phase == TouchPhase::Began) return Press(touch.position);
    if (touch.phase == TouchPhase::Canceled) return Cancel();
    // A touch may end at a new position, so the move is handled first and a drag gets its last
    // step before it ends.
    if (touch.position != _event.position) Move(touch.position);
    if (touch.phase == TouchPhase::Ended) Release();
}

void EventSystem::Press(Vector2 position) {
    const std::vector<PointerHit> hits = RaycastAll(position);
    _event = {.position = position, .pressPosition = position};
    _hit = hits.empty() ? PointerHit{} : hits.front();
    _travelled = false;
    _pressed = FindPointerHandler(_hit.node);
    Send(_pressed, &IPointerHandler::OnPointerDown, _event);
}

void EventSystem::Move(Vector2 position) {
    _event.delta = position - _event.position;
    _event.position = position;
    if (!_travelled &&
        glm::distance(position, _event.pressPosition) > TapSlack * static_cast<float>(Screen::Height())) {
        _travelled = true;
        // The drag handler is chosen once per press, from the node first hit and not from what is
        // under the finger now.
        _dragged = FindDragHandler(_hit.node, _event);
        // A drag taken by another node ends the press, so no click follows. If the same node takes
        // it, or none does, the press lives on.
        if (_dragged && _dragged != _pressed)
            Send(std::exchange(_pressed, {}), &IPointerHandler::OnPointerCancel, _event);
        Send(_dragged, &IDragHandler::OnBeginDrag, _event);
    }
    Send(_dragged, &IDragHandler::OnDrag, _event);
}

void EventSystem::Release() {
    // The members are emptied before any handler runs, so a handler that disables this component
    // does not cause a second round of notices through `Cancel`.
    const Ref<SceneObject> pressed = std::exchange(_pressed, {}), dragged = std::exchange(_dragged, {});
    const PointerEvent event = _event;
    // The world moves along with a drag, so being still over the same thing there says nothing.
    const bool panned = _travelled && !_hit.onScreenCanvas;
    _hit = {};
    // The cast comes before `OnPointerUp`, whose handlers may change what lies under the finger.
    const std::vector<PointerHit> hits = pressed && !panned ? RaycastAll(event.position) : std::vector<PointerHit>{};
    const bool clicked = !hits.empty() && FindPointerHandler(hits.front().node) == pressed;
    Send(pressed, &IPointerHandler::OnPointerUp, event);
    if (clicked) Send(pressed, &IPointerHandler::OnPointerClick, event);
    Send(dragged, &IDragHandler::OnEndDrag, event);
}

void EventSystem::Cancel() {
    _hit = {};
    Send(std::exchange(_pressed, {}), &IPointerHandler::OnPointerCancel, _event);
    Send(std::exchange(_dragged, {}), &IDragHandler::OnEndDrag, _event);
}

}  // namespace platform
