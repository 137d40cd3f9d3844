// The loader for authoring: it reads assets straight from the content, after a pause that shows up code which counts on
// their being there at once, and is strict about giving them back.
#pragma once

#include <map>

#include "framework/assets/WaitingLoads.h"

namespace framework {

class EditorLoader : public IAssetLoader {
public:
    using IAssetLoader::LoadAssetAsync;
    void LoadAssetAsync(const std::string& assetPath, std::shared_ptr<LoadAssetCallbacks> callbacks) override;
    // These two throw for an address that is not loaded.
    void SetLocked(const std::string& assetPath, bool locked) override { Loaded(assetPath).locked = locked; }
    void UnloadAsset(const std::string& assetPath) override;
    void UnloadAllUnused() override {}

private:
    struct EditAsset {
        Asset<AssetBase> asset;
        int refCount = 0;
        bool locked = false;
    };

    Task<Asset<AssetBase>> LoadAny(std::string assetPath) override;
    Task<> AnswerAfter(int milliseconds, std::string assetPath);
    // Counts one more user, reading the asset if need be. Null, with an error line, when it cannot be read.
    Asset<AssetBase> Fetch(const std::string& assetPath);
    EditAsset& Loaded(const std::string& assetPath);

    WaitingLoads _callbacks;
    std::map<std::string, EditAsset> _assets;
};

}  // namespace framework
