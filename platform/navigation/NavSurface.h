// Lays a navigation mesh under the scene's agents for as long as it exists. Without one, all ground is open.
#pragma once

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"

namespace platform {

class NavSurface : public Component {
public:
    // Null when the scene has no surface.
    static const NavMesh* Current();

    Asset<NavMesh> mesh;

protected:
    void Awake() override;

    DESCRIBE(NavSurface, (), mesh)
};

}  // namespace platform
