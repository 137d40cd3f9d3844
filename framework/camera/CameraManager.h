// Owns the cameras: one for the UI and any number of named ones for the world, stacked by depth.
#pragma once

#include <string>
#include <vector>

#include "framework/entry/FrameworkModule.h"
#include "platform/scene/Camera.h"

namespace framework {

class CameraManager : public FrameworkModule {
public:
    static constexpr float DefaultOrthographicSize = 20;
    static constexpr int DefaultFOV = 45;

    Ref<Camera> UICamera() const { return _uiCamera; }
    int MinCameraDepth() const { return _minDepthCamera ? ToInt(_minDepthCamera->depth) : 0; }

    // None, and an error line, when there is one already.
    Ref<Camera> CreateUICamera(bool orthographic);
    // A world camera below all the others.
    Ref<Camera> AddCamera(const std::string& cameraName, bool orthographic);
    Ref<Camera> AddOrthographicCamera(const std::string& cameraName, int depth, float size);
    Ref<Camera> AddPerspectiveCamera(const std::string& cameraName, int depth, int fov);
    // Destroys the last camera of that name; its scene object stays.
    void RemoveCamera(const std::string& cameraName);
    // Takes it out of the stack without destroying it.
    void RemoveCamera(Ref<Camera> camera);
    // The first of that name, or none.
    Ref<Camera> GetCamera(const std::string& cameraName) const;

private:
    Ref<Camera> AddWorldCamera(const std::string& cameraName, int depth);
    void RebuildStack();

    Ref<Camera> _uiCamera;
    Ref<Camera> _minDepthCamera;
    std::vector<Ref<Camera>> _cameras;
};

}  // namespace framework
