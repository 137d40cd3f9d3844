// Draws the shapes written inside a node. Disable it to hide them without touching the node's children.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/RefList.h"
#include "platform/scene/Component.h"

namespace platform {

struct Mesh;

class MeshRenderer : public Component {
public:
    // Lets templates hold shapes, which give their node a MeshRenderer.
    static void RegisterShapes();
    static RefList<MeshRenderer>& All();

    std::vector<std::shared_ptr<const Mesh>> meshes;
    bool seenByCameras = true;  // false for a model that is shown only as a picture

protected:
    void Awake() override { All().Add(this); }
};

}  // namespace platform
