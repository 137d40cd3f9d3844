// An orthographic camera at a fixed pitch that one finger drags, with inertia, and two fingers zoom, kept over a
// rectangle of the ground. It goes on the camera's own object.
#pragma once

#include "framework/Framework.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Camera.h"

namespace platform {
struct Touch;
}

namespace framework {

class TouchCamera : public Component {
public:
    float MaxDistance() const { return _maxDistance; }
    // Also unlocks.
    void SetBoundary(Vector3 center, Vector3 size);
    // The zoom's limits and where it starts, as orthographic sizes.
    void SetViewDistance(float min, float defaultValue, float max);
    // None stops following.
    void SetLookAtTarget(Ref<SceneObject> target) { _lookAtTarget = std::move(target); }

protected:
    static constexpr float HeightDistance = 15;
    static constexpr float TweenSeconds = 0.5f;  // of real time

    explicit TouchCamera(float inertiaDecay) : _inertiaDecay(inertiaDecay) {}

    void Awake() override;
    void Start() override;

    // Puts the camera at its height, for a position that the drag has worked out.
    virtual void Place(Vector3 logicPosition) = 0;
    virtual bool AcceptsGestures() const { return true; }

    // Where the camera stands to have a point of the ground in the middle of its view.
    Vector3 Framing(Vector3 point) const;
    Motion ZoomTo(float size) const;
    void ClampZoom();

    Ref<Camera> _camera;
    bool _lock = false;

private:
    void Update() override;
    void Drag(const Touch& touch);
    void Pinch(const Touch& first, const Touch& second);
    void Approach(Vector3 goal);
    Vector3 VisibleExtent() const;
    Vector3 Clamp(Vector3 position) const;

    float _inertiaDecay;
    float _minDistance = 0;
    float _defaultDistance = 0;
    float _maxDistance = 0;
    Vector3 _minPosition{0};
    Vector3 _maxPosition{0};
    Ref<SceneObject> _lookAtTarget;

    Vector3 _logicPosition{0};
    Vector3 _initPosition{0};  // the world point that was under the finger when the touch began
    Vector3 _inertia{0};
    float _doubleTouchLastDis = 0;
    bool _clickUI = false;
    bool _isZoom = false;
};

}  // namespace framework
