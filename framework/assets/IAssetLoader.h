// Loads assets by address and counts their users. Owners usually go through an AssetBlock.
#pragma once

#include <any>

#include "framework/Framework.h"
#include "framework/pool/ReferencePool.h"
#include "platform/assets/Assets.h"
#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"

namespace framework {

struct LoadAssetCallbacks {
    using LoadAssetSuccess = Delegate<void(const std::string& assetPath, const Asset<AssetBase>&, const std::any&)>;
    using LoadAssetFailure = Delegate<void(const std::string& assetPath, const std::string& errorMessage)>;

    static std::shared_ptr<LoadAssetCallbacks> Create(LoadAssetSuccess assetSuccess, LoadAssetFailure assetFailure,
                                                      std::any userData = {}) {
        return Spawn<LoadAssetCallbacks>(
            LoadAssetCallbacks{std::move(assetSuccess), std::move(assetFailure), std::move(userData)});
    }

    void FireSuccess(const std::string& assetPath, const Asset<AssetBase>& asset) const {
        success(assetPath, asset, userData);
    }
    void FireSFail(const std::string& assetPath, const std::string& errorMessage) const {
        failure(assetPath, errorMessage);
    }

    LoadAssetSuccess success;
    LoadAssetFailure failure;
    std::any userData;
};

class IAssetLoader : public Component {
public:
    // Null for an asset of another kind, and, with an error line, for one that cannot be loaded.
    template <class TAsset>
    Task<Asset<TAsset>> LoadAssetAsync(std::string assetPath) {
        co_return std::dynamic_pointer_cast<const TAsset>(co_await LoadAny(std::move(assetPath)));
    }
    // Never answers inside the call.
    virtual void LoadAssetAsync(const std::string& assetPath, std::shared_ptr<LoadAssetCallbacks> callbacks) = 0;

    // A locked asset is never released.
    virtual void SetLocked(const std::string& assetPath, bool locked) = 0;
    // One user gives the asset back.
    virtual void UnloadAsset(const std::string& assetPath) = 0;
    virtual void UnloadAllUnused() = 0;

protected:
    virtual Task<Asset<AssetBase>> LoadAny(std::string assetPath) = 0;
};

}  // namespace framework
