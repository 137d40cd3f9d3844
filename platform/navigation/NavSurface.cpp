/*
 * Remembers the surface that awoke last in one static Ref, through which Current reaches its mesh.
 */
#include "platform/navigation/NavSurface.h"

#include "platform/core/Static.h"

namespace platform {

const NavMesh* NavSurface::Current() {
    const auto& surface = Static<Ref<NavSurface>>();
    return surface ? surface->mesh.get() : nullptr;
}

void NavSurface::Awake() { Static<Ref<NavSurface>>() = this; }

}  // namespace platform
