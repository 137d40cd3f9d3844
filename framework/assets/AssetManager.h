// The shared asset loader.
#pragma once

#include "framework/assets/AssetLoadMode.h"
#include "framework/assets/IAssetLoader.h"

namespace framework::AssetManager {

// Counts only before the loader's first use.
void SetAssetLoadMode(AssetLoadMode mode);
IAssetLoader& Loader();

}  // namespace framework::AssetManager
