/*
 * Gives back to the loader what a block has asked for, once per request, or nothing if the loader
 * is gone.
 */
#include "framework/assets/AssetBlock.h"

#include "platform/core/Log.h"

namespace framework {

AssetBlock::~AssetBlock() {
    Guard([this] { ReleaseAllAsset(); });
}

void AssetBlock::ReleaseAllAsset() {
    // The list is emptied first, so a later call or the destructor returns nothing twice.
    for (const std::string& assetPath : std::exchange(_assets, {})) {
        if (_loader) _loader->UnloadAsset(assetPath);
    }
}

}  // namespace framework
