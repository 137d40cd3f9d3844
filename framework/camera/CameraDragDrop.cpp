/*
 * Gives TouchCamera a trip out and back: Dirty stores the viewpoint, and CancelLookAtItem tweens
 * to it once, since its exchange empties the store and a second call finds nothing.
 */
#include "framework/camera/CameraDragDrop.h"

#include "platform/scene/SceneObject.h"

namespace framework {
namespace {

// Applied once per Update, so a glide halves in about 14 frames.
constexpr float InertiaDecay = 0.95f;

}  // namespace

CameraDragDrop::CameraDragDrop() : TouchCamera(InertiaDecay) {}

void CameraDragDrop::Place(Vector3 logicPosition) {
    Node().SetPosition({logicPosition.x, HeightDistance, logicPosition.z});
}

void CameraDragDrop::MoveCameraTo(Vector3 position) {
    Tween(this, MoveTo(&Node(), Framing(position), TweenSeconds)).RealTime();
}

void CameraDragDrop::Dirty() { _beforeLook = {Node().Position(), _camera->orthographicSize}; }

void CameraDragDrop::CancelLookAtItem() {
    if (const auto before = std::exchange(_beforeLook, std::nullopt))
        Tween(this, MoveTo(&Node(), before->position, TweenSeconds)).Join(ZoomTo(before->size)).RealTime();
}

}  // namespace framework
