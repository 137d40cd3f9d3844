/*
 * Makes each mesh element of a template add its mesh to the node it stands in, on a MeshRenderer
 * that is created if the node has none.
 */
#include "platform/scene/MeshRenderer.h"

#include "platform/core/Static.h"
#include "platform/scene/ComponentClasses.h"
#include "platform/scene/Shape.h"

namespace platform {

void MeshRenderer::RegisterShapes() {
    for (const std::string& name : Mesh::ElementNames()) {
        ComponentClasses::AddElement(name, [](SceneObject& node, const Element& element) {
            // Shared and const, so that several renderers may hold one mesh.
            const auto& mesh = element.Cached([&] { return std::make_shared<const Mesh>(element); });
            node.GetOrAddComponent<MeshRenderer>()->meshes.push_back(mesh);
        });
    }
}

RefList<MeshRenderer>& MeshRenderer::All() { return Static<RefList<MeshRenderer>>(); }

}  // namespace platform
