// The world camera: dragged and zoomed by the player, and moved by features in half a second of real time.
#pragma once

#include "framework/camera/TouchCamera.h"

namespace framework {

class CameraController : public TouchCamera {
public:
    CameraController();

    // To a position of the camera itself. Before the first frame it only sets where the camera starts.
    void MoveCameraTo(Vector3 position);
    // Brings a point of the ground into the middle of the view, locked on the way. Ignored while locked.
    void SwitchShots(Vector3 position, float size);
    // Zooms, also while locked, and then keeps to the limits. Gives the size it had.
    float ScaleCamera(float size);
    // To a position of the camera itself, where it stays until CancelLock. Ignored while locked, but a running shot
    // is finished first.
    void LockCamera(Vector3 position, float size);
    // Unlocks and zooms back; the position stays.
    void CancelLock();
    bool IsLocked() const { return _lock; }

    // Hide and show the world.
    void CloseDraw();
    void OpenDraw();

protected:
    void Start() override;
    void Place(Vector3 logicPosition) override;
    bool AcceptsGestures() const override;

private:
    void LockAndMove(Vector3 position, float size);
    void KillAction();

    Vector3 _spawnPosition{0};
    Tween _cameraAction;
    float _lastOrthographicSize = 0;
    bool _started = false;
    bool _inShot = false;  // the lock is that of SwitchShots, and ends with its tween
};

}  // namespace framework
