// Holds an asset loader and a default root for views.
#pragma once

#include "framework/assets/IAssetLoader.h"
#include "framework/entry/FrameworkModule.h"
#include "platform/scene/SceneObject.h"

namespace framework {

class ObjectManager : public FrameworkModule {
public:
    void SetAssetLoader(Ref<IAssetLoader> loader) { _assetLoader = std::move(loader); }
    void SetRootTransform(Ref<SceneObject> root) { _root = std::move(root); }

private:
    Ref<IAssetLoader> _assetLoader;
    Ref<SceneObject> _root;
};

}  // namespace framework
