/*
 * Shows a model by instantiating it under the node and painting a texture made from it. SetModel
 * swaps the instance and drops the picture; Paint makes the picture anew when it is missing or the
 * rectangle's size in whole units has changed.
 */
#include "platform/ui/ModelImage.h"

#include "platform/animation/Animator.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/SceneDrawList.h"
#include "platform/ui/Painter.h"

namespace platform {
namespace {

constexpr float RoomToMove = 1.12f;

}  // namespace

void ModelImage::Awake() {
    Graphic::Awake();
    SetModel(_model);
}

void ModelImage::SetModel(Asset<Template> model) {
    if (_instance) _instance->Destroy();
    _picture.reset();
    _model = std::move(model);
    if (!_model) return;

    _instance = _model->Instantiate(&Node());
    // Inactive parts are included, since they may be switched on later without passing through
    // here.
    for (const auto& renderer : _instance->GetComponentsInChildren<MeshRenderer>(Include::Inactive))
        renderer->seenByCameras = false;
    for (const auto& animator : _instance->GetComponentsInChildren<Animator>(Include::Inactive))
        animator->culled = false;
}

void ModelImage::Paint(Painter& painter) {
    const Rect rect = Rectangle().LocalRect();
    const glm::ivec2 size(rect.Size());
    if (!_instance || size.x <= 0 || size.y <= 0) return;

    if (!_picture || size != glm::ivec2(_picture->Width(), _picture->Height())) {
        // Fitted once, or the picture would follow every wave of an arm.
        ModelView view = SceneDrawList::Fitted(*_instance, {_viewRotation, _viewCenter, _viewSize}, rect.Size());
        // Only a fitted size gets the margin: 2 becomes 2.24, while a size set on the node is kept
        // as it is.
        if (!_viewSize) *view.size *= RoomToMove;
        const auto visit = [instance = _instance](const auto& look) { look(*instance); };
        _picture = std::make_unique<Texture>(size.x, size.y, Texture::Model{visit, view, true});
    }
    painter.Quad(_picture.get(), rect, {{0, 0}, {1, 1}}, color);
}

}  // namespace platform
