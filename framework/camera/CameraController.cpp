/*
 * Layers scripted camera moves over the dragging and zooming of TouchCamera. Locked moves pass
 * through LockAndMove, which sets the inherited _lock, so that TouchCamera::Update stands still
 * meanwhile. _cameraAction holds the latest locked move or zoom, and a new one first ends its
 * predecessor, by killing it or by completing it.
 */
#include "framework/camera/CameraController.h"

#include "framework/entry/TnFrameworkEntry.h"
#include "framework/input/InputEventDispatcher.h"
#include "platform/scene/SceneObject.h"

namespace framework {
namespace {

constexpr float InertiaDecay = 0.97f;

}  // namespace

CameraController::CameraController() : TouchCamera(InertiaDecay) {}

void CameraController::Start() {
    _started = true;
    // The spawn position must be set first, because TouchCamera::Start copies the node's position
    // into _logicPosition.
    Node().SetPosition(_spawnPosition);
    TouchCamera::Start();
}

// Slides along the line of sight, which changes nothing that is seen.
void CameraController::Place(Vector3 logicPosition) {
    const Vector3 forward = Node().Forward();
    // With forward (0, -0.6, 0.8) and a y of 12 the factor is 3 / -0.6 = -5, which adds (0, 3, -4)
    // and lands on height 15.
    Node().SetPosition(logicPosition + forward * ((HeightDistance - logicPosition.y) / forward.y));
}

bool CameraController::AcceptsGestures() const { return !Entry().InputEventDispatcher().IsGuiding(); }

void CameraController::MoveCameraTo(Vector3 position) {
    if (_started) {
        Tween(this, MoveTo(&Node(), position, TweenSeconds)).RealTime();
    } else {
        _spawnPosition = position;
    }
}

void CameraController::SwitchShots(Vector3 position, float size) {
    if (_lock) return;
    KillAction();
    LockAndMove(Framing(position), size);
    _inShot = true;
    _cameraAction.OnComplete([this] { _lock = _inShot = false; });
}

float CameraController::ScaleCamera(float size) {
    KillAction();
    _cameraAction = Tween(this, ZoomTo(size)).RealTime().OnComplete([this] { ClampZoom(); });
    return _camera->orthographicSize;
}

void CameraController::LockCamera(Vector3 position, float size) {
    // A shot's lock lasts only for its move: the shot ends at once, which unlocks, and this lock starts.
    if (_lock && !_inShot) return;
    // Finishing a running ScaleCamera zoom lets LockAndMove save the size it was heading for, not
    // one halfway.
    _cameraAction.Complete();
    LockAndMove(position, size);
}

void CameraController::CancelLock() {
    if (!std::exchange(_lock, false)) return;
    _cameraAction.Complete();
    _cameraAction = Tween(this, ZoomTo(_lastOrthographicSize)).RealTime();
}

void CameraController::CloseDraw() {
    _camera->nearClipPlane = 0.05f;
    _camera->farClipPlane = 0.1f;
}

void CameraController::OpenDraw() {
    // The projection is orthographic, so the near plane can lie behind the camera.
    _camera->nearClipPlane = -10;
    _camera->farClipPlane = 1000;
}

void CameraController::LockAndMove(Vector3 position, float size) {
    _lastOrthographicSize = _camera->orthographicSize;
    _lock = true;
    _cameraAction = Tween(this, MoveTo(&Node(), position, TweenSeconds)).Join(ZoomTo(size)).RealTime();
}

// A shot that is cut short must not leave its lock behind.
void CameraController::KillAction() {
    _cameraAction.Kill();
    if (std::exchange(_inShot, false)) _lock = false;
}

}  // namespace framework
