/*
 * Puts each new camera on a scene object of its own and joins the cameras into one stack, in which
 * the lowest depth is the base and the rest are overlays drawn over it. Adding or removing a world
 * camera ends in RebuildStack, which sorts _cameras by depth and picks the base anew. The UI
 * camera sits in the same list but is kept apart by its culling mask, and RemoveCamera refuses it.
 */
#include "framework/camera/CameraManager.h"

#include <algorithm>

#include "framework/util/FrameworkConst.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace framework {
namespace {

// Far from the world, so that neither camera has the other's things in view.
constexpr Vector3 UICameraPosition{9999, 0, 0};
constexpr float UICameraSize = 3.6f;

// Holds the name by reference, so the predicate must not outlive the string. The null test comes
// first because the list may hold cameras that went with their scene.
auto Named(const std::string& name) {
    return [&name](const Ref<Camera>& camera) { return camera && camera->Node().Name() == name; };
}

}  // namespace

Ref<Camera> CameraManager::CreateUICamera(bool orthographic) {
    if (_uiCamera) {
        Log::Error("UI camera already exists, cannot be added repeatedly!");
        return nullptr;
    }
    _uiCamera = SceneObject::Create("UICamera")->AddComponent<Camera>();
    _uiCamera->Node().SetPosition(UICameraPosition);
    _uiCamera->orthographic = orthographic;
    _uiCamera->orthographicSize = UICameraSize;
    _uiCamera->fieldOfView = DefaultFOV;
    _uiCamera->backgroundColor = Color::Rgb(0x000000);
    _uiCamera->cullingMask = FrameworkConst::UILayerMask;
    _cameras.push_back(_uiCamera);
    _minDepthCamera = _uiCamera;
    return _uiCamera;
}

Ref<Camera> CameraManager::AddCamera(const std::string& cameraName, bool orthographic) {
    // With no camera yet the lowest depth counts as 0, so the first one gets -1 and the next -2,
    // each becoming the new base.
    const int depth = MinCameraDepth() - 1;
    return orthographic ? AddOrthographicCamera(cameraName, depth, DefaultOrthographicSize)
                        : AddPerspectiveCamera(cameraName, depth, DefaultFOV);
}

Ref<Camera> CameraManager::AddOrthographicCamera(const std::string& cameraName, int depth, float size) {
    const Ref<Camera> camera = AddWorldCamera(cameraName, depth);
    camera->orthographicSize = size;
    return camera;
}

Ref<Camera> CameraManager::AddPerspectiveCamera(const std::string& cameraName, int depth, int fov) {
    const Ref<Camera> camera = AddWorldCamera(cameraName, depth);
    camera->orthographic = false;
    camera->fieldOfView = static_cast<float>(fov);
    return camera;
}

Ref<Camera> CameraManager::AddWorldCamera(const std::string& cameraName, int depth) {
    const Ref<Camera> camera = SceneObject::Create(cameraName)->AddComponent<Camera>();
    camera->depth = static_cast<float>(depth);
    camera->cullingMask = FrameworkConst::NotUILayerMask;
    _cameras.push_back(camera);
    // The sort reads the depth, so that must be set by now; the projection and size can follow in
    // the callers.
    RebuildStack();
    return camera;
}

void CameraManager::RemoveCamera(const std::string& cameraName) {
    // Of two namesakes at depths -2 and -1 the reverse search takes the one at -1, while GetCamera
    // gives the one at -2.
    const auto found = std::find_if(_cameras.rbegin(), _cameras.rend(), Named(cameraName));
    if (found == _cameras.rend()) return Log::Error("Remove camera failed! the camera {} is not found!", cameraName);
    // A copy, because the erase in RemoveCamera invalidates the iterator.
    const Ref<Camera> camera = *found;
    RemoveCamera(camera);
    if (camera != _uiCamera) camera->DestroyComponent();
}

void CameraManager::RemoveCamera(Ref<Camera> camera) {
    if (!camera) return;
    if (camera == _uiCamera) return Log::Error("Remove camera failed! The ui camera cannot be removed!");
    if (std::erase(_cameras, camera) == 0) return;
    // RebuildStack resets only cameras still in the list, so a base that leaves must give up its
    // role and its stack here.
    camera->renderType = CameraRenderType::Overlay;
    camera->cameraStack.clear();
    RebuildStack();
}

Ref<Camera> CameraManager::GetCamera(const std::string& cameraName) const {
    const auto found = std::ranges::find_if(_cameras, Named(cameraName));
    return found == _cameras.end() ? nullptr : *found;
}

void CameraManager::RebuildStack() {
    std::erase(_cameras, Ref<Camera>());  // those that went with their scene
    _minDepthCamera = nullptr;
    if (_cameras.empty()) return;

    // Depths 0, -1 and -2 become -2, -1, 0: the first is the base, the others its stack from
    // bottom to top. Equal depths keep their order.
    std::ranges::stable_sort(_cameras, {}, &Camera::depth);
    _minDepthCamera = _cameras.front();
    _minDepthCamera->renderType = CameraRenderType::Base;
    _minDepthCamera->cameraStack.assign(_cameras.begin() + 1, _cameras.end());
    for (const Ref<Camera>& overlay : _minDepthCamera->cameraStack) overlay->renderType = CameraRenderType::Overlay;
}

}  // namespace framework
