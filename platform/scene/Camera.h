// A point of view on the scene. Base cameras are drawn by rising depth, each followed by the overlays in its stack;
// the first camera clears the screen.
// Screen points are pixels from the bottom left; their z is the distance in front of the camera.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace platform {

struct Ray {
    Vector3 At(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction;  // of length 1
};

enum class CameraRenderType { Base, Overlay };

class Camera : public Component {
public:
    // The enabled cameras, in drawing order.
    static std::vector<Ref<Camera>> All();

    bool Sees(int layer) const { return (cullingMask >> layer) & 1; }
    // Whether any of a ball is in view.
    bool Sees(Vector3 center, float radius) const;

    Matrix4 View() const;
    Matrix4 Projection() const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    // Starts on the near clip plane.
    Ray ScreenPointToRay(Vector2 point) const;

    bool orthographic = true;
    float orthographicSize = 5;  // half the height of the view
    float fieldOfView = 60;      // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = ~0;
    CameraRenderType renderType = CameraRenderType::Base;
    std::vector<Ref<Camera>> cameraStack;
    Color backgroundColor{0.61f, 0.83f, 0.49f, 1};
    DESCRIBE(Camera, (), orthographic, orthographicSize, fieldOfView, nearClipPlane, farClipPlane, depth, cullingMask,
             backgroundColor)

protected:
    void Awake() override;

private:
    Vector2 HalfExtentAt(float distance) const;
};

}  // namespace platform
