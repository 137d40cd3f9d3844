// Small assets (sounds, icons) loaded at once, past the shared loader's pool, and kept until Destroy.
#pragma once

#include <map>
#include <typeindex>

#include "framework/Framework.h"
#include "platform/assets/Assets.h"
#include "platform/core/Log.h"

namespace framework {

class SyncAssetBlock {
public:
    // Null for an empty address; null and one error line for one that fails or is of another kind.
    template <class TAsset>
    Asset<TAsset> LoadAsset(std::string_view assetPath) {
        const auto [entry, isNew] = _assets.try_emplace({typeid(TAsset), std::string(assetPath)});
        if (isNew && !assetPath.empty()) Guard([&] { entry->second = Assets::Load<TAsset>(entry->first.second); });
        return std::static_pointer_cast<const TAsset>(entry->second);
    }

    void Destroy() { _assets.clear(); }

private:
    std::map<std::pair<std::type_index, std::string>, Asset<AssetBase>> _assets;
};

}  // namespace framework
