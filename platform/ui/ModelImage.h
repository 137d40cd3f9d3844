// A living model inside a view. The model is a child of the node, so it can be animated, but no camera sees it.
#pragma once

#include "platform/assets/Texture.h"
#include "platform/scene/Template.h"
#include "platform/ui/Graphic.h"

namespace platform {

class ModelImage : public Graphic {
public:
    // Replaces the model; none leaves the image empty.
    void SetModel(Asset<Template> model);
    Ref<SceneObject> Instance() const { return _instance; }

    void Paint(Painter& painter) override;

protected:
    void Awake() override;

private:
    Asset<Template> _model;
    // As in ModelView; named apart from the attributes of the node.
    Vector3 _viewRotation{15, -160, 0};
    std::optional<Vector3> _viewCenter;
    std::optional<float> _viewSize;
    DESCRIBE(ModelImage, (Graphic), _model, _viewRotation, _viewCenter, _viewSize)

    Ref<SceneObject> _instance;
    std::unique_ptr<Texture> _picture;
};

}  // namespace platform
