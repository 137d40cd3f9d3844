#include "platform/ui/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Static.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollView.h"

namespace platform {
namespace {

constexpr float PixelsPerNotch = 130;
// The second finger starts so far from the first that no pinch brings them together.
constexpr float FingerGap = 20000;
constexpr float PinchShare = 0.3f;  // of what is left, each frame

bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

Input::Input() { Application::Subscribe(FramePhase::Input, {this, &Input::BeginFrame}); }

Input& Input::Instance() { return Static<Input>(); }

bool Input::KeyDown(Key key) const { return std::ranges::count(_now.pressed, key) > 0; }
bool Input::KeyUp(Key key) const { return std::ranges::count(_now.released, key) > 0; }

void Input::PointerMove(Vector2 position) {
    if (!_pointerQueue.empty() && _pointerQueue.back().phase == TouchPhase::Moved) _pointerQueue.pop_back();
    _pointerQueue.push_back({position, TouchPhase::Moved});
}

void Input::Wheel(Vector2 position, float notches) {
    const std::vector<PointerHit> hits = EventSystem::RaycastAll(position);
    if (hits.empty() || !hits.front().onScreenCanvas) return Pinch(position, notches * PixelsPerNotch);
    for (SceneObject* node = hits.front().node.Get(); node; node = node->Parent().Get())
        if (ScrollView* view = node->FindComponent<ScrollView>(); view && view->Wheel(notches)) return;
}

void Input::Pinch(Vector2 position, float pixels) {
    if (!_pinch && !IsIdle()) return;
    if (!_pinch) _pinch = PendingPinch{position};
    _pinch->remaining += pixels;
}

void Input::BeginFrame() {
    _now = std::exchange(_next, {});
    const bool lifted = std::erase_if(_touches, [](const Touch& touch) { return IsOver(touch.phase); }) > 0;
    for (Touch& touch : _touches) touch.phase = TouchPhase::Stationary;
    if (lifted) return;  // a frame without fingers separates two gestures
    _pinch ? AdvancePinch() : AdvancePointer();
}

void Input::AdvancePointer() {
    while (!_pointerQueue.empty()) {
        Touch change = _pointerQueue.front();
        _pointerQueue.pop_front();
        // A pointer that is up only hovers, and one that is down cannot go down again.
        if ((change.phase == TouchPhase::Began) != _touches.empty()) continue;
        if (change.phase == TouchPhase::Canceled) change.position = _touches.front().position;
        _touches = {change};
        return;
    }
}

// As with real fingers, one lands, then the other, and only then do they move.
void Input::AdvancePinch() {
    const int frame = _pinch->frames++;
    if (frame < 2) {
        _touches.push_back({_pinch->position + Vector2(frame == 0 ? 0 : FingerGap, 0), TouchPhase::Began, true});
    } else if (frame == 2) {
        _touches.back().phase = TouchPhase::Moved;
    } else if (_pinch->remaining != 0) {
        const float step = _pinch->remaining * (std::abs(_pinch->remaining) > 2 ? PinchShare : 1);
        _pinch->remaining -= step;
        _touches.back().position.x += step;
        _touches.back().phase = TouchPhase::Moved;
    } else {
        for (Touch& touch : _touches) touch.phase = TouchPhase::Ended;
        _pinch.reset();
    }
}

}  // namespace platform
