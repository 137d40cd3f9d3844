/*
 * Turns touches into movement of the camera. Unless locked, each Update either follows the target
 * or reads the gestures and then glides on the inertia. The steps of following, dragging and
 * gliding go through Approach, which covers a tenth of the way, clamps the result to the boundary
 * and has the subclass's Place set the height. The boundary and view distance must be set before
 * these steps make sense, and Start takes the default distance as the first zoom.
 */
#include "framework/camera/TouchCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"

namespace framework {
namespace {

constexpr float Smoothing = 0.1f;  // the part of the way that one step covers
// Compared with a squared length, so gliding stops at about 0.22 units.
constexpr float RestingInertiaSquared = 0.05f;
constexpr float PinchPixelsPerUnit = 100;

// Turns one vector towards the other about the origin while its length changes evenly.
Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    const Vector3 axis = glm::cross(from, to);
    const float area = glm::length(axis);
    // Parallel or opposite vectors give no axis to turn about, and the division by area below
    // would fail, so these go straight.
    if (area < 1e-4f) return Lerp(from, to, t);
    const Quaternion turn = glm::angleAxis(std::atan2(area, glm::dot(from, to)) * t, axis / area);
    return turn * glm::normalize(from) * Lerp(glm::length(from), glm::length(to), t);
}

bool BeginsOnUI(const Touch& touch) {
    // Without an event system a touch counts as on the UI, so it neither drags nor pinches.
    if (!Scene::FindComponent<EventSystem>()) return true;
    const auto hits = EventSystem::RaycastAll(touch.position);
    return !hits.empty() && hits.front().node->Layer() == UILayer;
}

}  // namespace

void TouchCamera::SetBoundary(Vector3 center, Vector3 size) {
    _lock = false;
    _minPosition = center - size / 2.0f;
    _maxPosition = center + size / 2.0f;
}

void TouchCamera::SetViewDistance(float min, float defaultValue, float max) {
    _minDistance = min;
    _defaultDistance = defaultValue;
    _maxDistance = max;
}

void TouchCamera::Awake() { _camera = Node().GetComponent<Camera>(); }

void TouchCamera::Start() {
    _camera->orthographicSize = _defaultDistance;
    _logicPosition = Node().Position();
}

Vector3 TouchCamera::Framing(Vector3 point) const {
    // Both divisor and direction point down, so this backs up along the view: for the origin and
    // forward (0, -0.6, 0.8) the factor is -25, giving (0, 15, -20).
    return point + Node().Forward() * (HeightDistance / Node().Forward().y);
}

Motion TouchCamera::ZoomTo(float size) const {
    return AnimateTo([this] { return _camera->orthographicSize; },
                     [this](float value) { _camera->orthographicSize = value; }, size, TweenSeconds);
}

void TouchCamera::ClampZoom() {
    _camera->orthographicSize = std::max(_minDistance, std::min(_camera->orthographicSize, _maxDistance));
}

void TouchCamera::Update() {
    if (_lock) return;
    if (_lookAtTarget) return Approach(Framing(_lookAtTarget->Position()));

    const std::vector<Touch>& touches = Input::Instance().Touches();
    // Reset only once no finger is left, so the finger that remains after a pinch does not drag
    // from an outdated start point.
    if (touches.empty()) _isZoom = false;
    if (touches.size() == 1 && !_isZoom) Drag(touches[0]);
    if (touches.size() == 2) Pinch(touches[0], touches[1]);

    if (glm::dot(_inertia, _inertia) > RestingInertiaSquared) {
        Approach(Node().Position() + _inertia);
        _inertia *= _inertiaDecay;
    }
}

void TouchCamera::Drag(const Touch& touch) {
    const auto underFinger = [&] { return _camera->ScreenToWorldPoint({touch.position, 0}); };
    if (touch.phase == TouchPhase::Began) {
        _logicPosition = Node().Position();
        _inertia = Vector3(0);
        _initPosition = underFinger();
        _clickUI = BeginsOnUI(touch);
    } else if (touch.phase == TouchPhase::Moved && !_clickUI && AcceptsGestures()) {
        // The conversion and Approach both start from the node's position, so undo what Place did
        // to it before measuring.
        Node().SetPosition(_logicPosition);
        // A finger moving right gives a vector to the left, so the ground follows the finger. What
        // is left of it on release becomes the glide.
        _inertia = _initPosition - underFinger();
        Approach(_logicPosition + _inertia);
    }
}

void TouchCamera::Pinch(const Touch& first, const Touch& second) {
    if (_clickUI || !AcceptsGestures()) return;
    if (first.phase != TouchPhase::Moved && second.phase != TouchPhase::Moved) return;

    const float distance = glm::distance(first.position, second.position);
    // The first frame of a pinch only records the distance; its difference is zero, so the zoom
    // does not jump.
    if (!std::exchange(_isZoom, true)) _doubleTouchLastDis = distance;
    // Fingers that spread from 300 to 350 pixels take 0.5 off the size, which zooms in.
    _camera->orthographicSize -= (distance - std::exchange(_doubleTouchLastDis, distance)) / PinchPixelsPerUnit;
    ClampZoom();
}

void TouchCamera::Approach(Vector3 goal) {
    _logicPosition = Clamp(Slerp(Node().Position(), goal, Smoothing));
    Place(_logicPosition);
}

// Half the sides of the piece of ground in view.
Vector3 TouchCamera::VisibleExtent() const {
    const Vector3 forward = Node().Forward();
    const float halfHeight = _camera->orthographicSize;
    // The orthographic size is half the view's height: 10 on a screen of 1000 by 500 gives a half
    // width of 20.
    const float halfWidth = halfHeight * Screen::Size().x / Screen::Size().y;
    const auto onGround = [&](float across) {
        const Vector3 corner = Node().Rotation() * Vector3(across, halfHeight, 0);
        return glm::abs(corner - forward * (corner.y / forward.y));
    };
    // Two corners are enough, as the other two are their mirror images and differ only in sign.
    return glm::max(onGround(halfWidth), onGround(-halfWidth));
}

// Keeps all the ground in view inside the boundary. One that is too small for that holds the camera at its low corner.
Vector3 TouchCamera::Clamp(Vector3 position) const {
    const Vector3 forward = Node().Forward();
    // The boundary lies on the ground, so its limits are carried up the line of sight to the
    // camera's height.
    const Vector3 lift = forward * ((HeightDistance - _minPosition.y) / forward.y);
    const Vector3 extent = VisibleExtent();
    const Vector3 low = _minPosition + lift + extent;
    const Vector3 high = _maxPosition + lift - extent;
    for (const int axis : {0, 2}) position[axis] = std::max(low[axis], std::min(position[axis], high[axis]));
    return position;
}

}  // namespace framework
