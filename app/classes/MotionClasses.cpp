/*
 * Registers what makes things move: loaders for clips, animator controllers and navigation meshes,
 * and the components that use animation and paths.
 */
#include "app/Classes.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/PathMover.h"
#include "platform/scene/ComponentClasses.h"

namespace app {

using namespace platform;

void RegisterMotionClasses() {
    Assets::RegisterLoader("Clip", [](const Element& declaration) {
        // The check stands before the clip is built and names the three attributes a Clip may
        // carry. An attribute added to clips must be added here too.
        declaration.AllowOnly({"address", "length", "loop"});
        return std::make_shared<AnimationClip>(declaration);
    });
    Assets::RegisterLoader("AnimatorController", [](const Element& declaration) {
        return std::make_shared<AnimatorController>(declaration);
    });
    Assets::RegisterLoader("NavMesh", NavMesh::Read);
    ComponentClasses::Add<Animator, NavSurface, NavAgent, WaypointPath, PathMover>();
}

}  // namespace app
