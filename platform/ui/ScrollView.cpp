#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {
namespace {

constexpr float Friction = 3;     // the rate at which a glide dies away, per second
constexpr float Spring = 14;      // and at which an overshoot does
constexpr float Tracking = 20;    // and at which the speed follows the finger's
constexpr float RestSpeed = 10;   // units a second
constexpr float RestGap = 0.5f;   // units
constexpr float Stretch = 0.4f;   // how much of a pull beyond an end shows
constexpr float WheelStep = 220;  // units a notch
constexpr float LongestStep = 0.05f;

float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

// The anchored positions of the content that leave no gap; content too small to scroll keeps to the top left.
Rect ScrollView::Travel() const {
    const Vector2 origin = Vector2(content->Node().LocalPosition()) - content->AnchoredPosition();
    const Rect &window = Rectangle().LocalRect(), &inside = content->LocalRect();
    const Vector2 topLeft = Vector2(window.min.x - inside.min.x, window.max.y - inside.max.y) - origin;
    const Vector2 excess = glm::max(inside.Size() - window.Size(), 0.0f);
    return {{topLeft.x - excess.x, topLeft.y}, {topLeft.x, topLeft.y + excess.y}};
}

float ScrollView::NormalizedPosition(Axis axis) const {
    const Rect travel = Travel();
    if (travel.Size()[axis] <= 0) return axis == Vertical ? 1 : 0;
    return (travel.max[axis] - content->AnchoredPosition()[axis]) / travel.Size()[axis];
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    LayoutGroup::Rebuild(Node());
    Vector2 anchored = content->AnchoredPosition();
    anchored[axis] = glm::mix(Travel().max[axis], Travel().min[axis], position);
    content->SetAnchoredPosition(anchored);
    StopMovement();
}

void ScrollView::Reveal(const RectTransform& target) {
    LayoutGroup::Rebuild(Node());
    const Vector2 away = Rectangle().ScreenToLocal(target.ScreenRect().Center()) - Rectangle().LocalRect().Center();
    const Vector2 now = content->AnchoredPosition();
    content->SetAnchoredPosition(glm::mix(now, glm::clamp(now - away, Travel().min, Travel().max), FreeAxes()));
    StopMovement();
}

bool ScrollView::Wheel(float notches) {
    if (!inertia) return false;
    _velocity += (vertical ? Vector2(0, -notches) : Vector2(notches, 0)) * WheelStep * Friction;
    return true;
}

// A list that runs one way leaves drags the other way to the list around it.
bool ScrollView::AcceptsDrag(const PointerEvent& event) const {
    const Vector2 way = glm::abs(event.position - event.pressPosition);
    return (way.x > way.y ? horizontal : vertical) || !Node().Parent() ||
           !Node().Parent()->GetComponentInParent<ScrollView>();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _lastPosition = content->AnchoredPosition();
    _grip = _lastPosition - Rectangle().ScreenToLocal(event.position);
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const Vector2 pulled = _grip + Rectangle().ScreenToLocal(event.position);
    if (!_dragging || glm::any(glm::isnan(pulled))) return;
    const Vector2 shown = glm::mix(glm::clamp(pulled, Travel().min, Travel().max), pulled, Stretch);
    content->SetAnchoredPosition(glm::mix(content->AnchoredPosition(), shown, FreeAxes()));
}

void ScrollView::Update() {
    // The first frame after a pause carries the whole absence, which must not fling the content away.
    const float seconds = std::min(Clock::UnscaledDeltaTime(), LongestStep);
    if (seconds <= 0) return;
    Vector2 position = content->AnchoredPosition();
    if (_dragging) {
        const Vector2 speed = (position - std::exchange(_lastPosition, position)) / seconds;
        if (inertia) _velocity = glm::mix(_velocity, speed, Approach(Tracking, seconds));
        return;
    }

    const Vector2 overshoot = (position - glm::clamp(position, Travel().min, Travel().max)) * FreeAxes();
    if (_velocity == Vector2(0) && overshoot == Vector2(0)) return;
    position += _velocity * seconds - overshoot * (glm::length(overshoot) < RestGap ? 1 : Approach(Spring, seconds));
    _velocity *= 1 - Approach(overshoot == Vector2(0) ? Friction : 2 * Spring, seconds);
    if (glm::length(_velocity) < RestSpeed) StopMovement();
    content->SetAnchoredPosition(position);
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

}  // namespace platform
