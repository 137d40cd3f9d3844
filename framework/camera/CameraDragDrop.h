// A plainer camera control than CameraController: it glides less, knows nothing of the tutorial, and can go to look at
// something and come back.
#pragma once

#include "framework/camera/TouchCamera.h"

namespace framework {

class CameraDragDrop : public TouchCamera {
public:
    CameraDragDrop();

    // Brings a point of the ground into the middle of the view.
    void MoveCameraTo(Vector3 position);
    // Remembers the position and the zoom, for CancelLookAtItem to return to.
    void Dirty();
    void CancelLookAtItem();
    void SetEffectCamera(Ref<Camera> camera) { _effectCamera = std::move(camera); }

protected:
    void Place(Vector3 logicPosition) override;

private:
    struct Viewpoint {
        Vector3 position;
        float size;
    };

    std::optional<Viewpoint> _beforeLook;
    Ref<Camera> _effectCamera;
};

}  // namespace framework
