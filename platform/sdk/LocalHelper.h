// The SDK's helper on the desktop: facts about the build and the device, and analytics that stay in the data folder.
#pragma once

#include "platform/sdk/Bridge.h"

namespace platform {

class LocalHelper : public BridgeObject {
public:
    LocalHelper();
};

}  // namespace platform
