/*
 * Builds the shared asset loader on the first call to Loader(), as a component on its own
 * persistent scene object, and hands out that one from then on. The mode is looked at only while
 * building, so SetAssetLoadMode changes nothing once a loader stands.
 */
#include "framework/assets/AssetManager.h"

#include "framework/assets/AddressableLoader.h"
#include "framework/assets/EditorLoader.h"
#include "platform/core/Static.h"
#include "platform/scene/SceneObject.h"

namespace framework::AssetManager {
namespace {

struct Shared {
    AssetLoadMode mode = AssetLoadMode::AddressableMode;
    Ref<IAssetLoader> loader;
};

}  // namespace

void SetAssetLoadMode(AssetLoadMode mode) { Static<Shared>().mode = mode; }

IAssetLoader& Loader() {
    Shared& shared = Static<Shared>();
    if (!shared.loader) {
        const Ref<SceneObject> object = SceneObject::Create("AssetLoader");
        object->MakePersistent();
        if (shared.mode == AssetLoadMode::AddressableMode) {
            shared.loader = object->AddComponent<AddressableLoader>();
        } else {
            shared.loader = object->AddComponent<EditorLoader>();
        }
    }
    return *shared.loader;
}

}  // namespace framework::AssetManager
