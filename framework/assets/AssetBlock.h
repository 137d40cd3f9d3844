// The assets that one owner has loaded, given back together. Keep a block as a plain member: it gives them back, and
// its loads end, when the owner goes.
#pragma once

#include <vector>

#include "framework/assets/AssetManager.h"
#include "platform/core/Error.h"

namespace framework {

class AssetBlock : public Object {
public:
    explicit AssetBlock(Ref<IAssetLoader> loader = &AssetManager::Loader()) : _loader(std::move(loader)) {}
    AssetBlock(const AssetBlock&) = delete;
    AssetBlock& operator=(const AssetBlock&) = delete;
    ~AssetBlock() override;

    static std::unique_ptr<AssetBlock> CreateAssetBlock() { return std::make_unique<AssetBlock>(); }

    template <class TAsset>
    Task<Asset<TAsset>> LoadAssetAsync(std::string assetPath) {
        _assets.push_back(assetPath);
        return _loader->LoadAssetAsync<TAsset>(std::move(assetPath));
    }

    // These start all loads at once and fill `target`, a member of the block's owner, in the order of `assets`.
    template <class Addresses, class Target>
    Task<> ConcurrentLoadAssetToDic(Addresses assets, Target& target, Action done = {}) {
        using TAsset = std::remove_const_t<typename Target::mapped_type::element_type>;
        std::vector<std::pair<typename Target::key_type, Task<Asset<TAsset>>>> loads;
        for (const auto& [key, path] : assets) loads.emplace_back(key, LoadAssetAsync<TAsset>(std::string(path)));
        for (const auto& [key, load] : loads) {
            const Asset<TAsset> asset = co_await load;
            if (target.contains(key)) throw Error("An asset with the same key has already been added");
            target[key] = asset;
        }
        done();
    }
    template <class TAsset>
    Task<> ConcurrentLoadAssetToList(std::vector<std::string> assets, std::vector<Asset<TAsset>>& target) {
        std::vector<Task<Asset<TAsset>>> loads;
        for (const std::string& path : assets) loads.push_back(LoadAssetAsync<TAsset>(path));
        for (const auto& load : loads) {
            const Asset<TAsset> asset = co_await load;
            target.push_back(asset);
        }
    }

    void ReleaseAllAsset();

private:
    Ref<IAssetLoader> _loader;
    std::vector<std::string> _assets;
};

// A view's block, cleared when the view closes.
class UIAssetBlock : public AssetBlock {
public:
    using AssetBlock::AssetBlock;

    // An empty address gives null without complaint.
    template <class TAsset>
    Task<Asset<TAsset>> LoadAssetAsync(std::string assetPath) {
        return assetPath.empty() ? Task<Asset<TAsset>>() : AssetBlock::LoadAssetAsync<TAsset>(std::move(assetPath));
    }

    void Clear() { ReleaseAllAsset(); }
};

}  // namespace framework
