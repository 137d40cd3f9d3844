// Which loader serves the assets.
#pragma once

#include "platform/core/Describe.h"

namespace framework {

enum class AssetLoadMode { EditMode, AddressableMode };
DESCRIBE_ENUM(AssetLoadMode, EditMode, AddressableMode)

}  // namespace framework
