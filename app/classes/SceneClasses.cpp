/*
 * Registers the basic pieces of a scene: templates, sprites, mesh shapes and the components that
 * draw or collide.
 */
#include "app/Classes.h"
#include "platform/assets/Sprite.h"
#include "platform/scene/BoxCollider.h"
#include "platform/scene/ComponentClasses.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/Palette.h"
#include "platform/scene/ParticleSystem.h"

namespace app {

using namespace platform;

void RegisterSceneClasses() {
    // Taken by value and moved into a shared element, so the template keeps a declaration of its
    // own that outlives the one it was loaded from.
    Assets::RegisterLoader("Template", [](Element declaration) {
        return std::make_shared<Template>(std::make_shared<Element>(std::move(declaration)));
    });
    Sprite::RegisterLoaders();
    MeshRenderer::RegisterShapes();
    ComponentClasses::Add<BoxCollider, Camera, MeshRenderer, Palette, ParticleSystem>();
}

}  // namespace app
