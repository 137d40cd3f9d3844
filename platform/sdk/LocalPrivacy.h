// The SDK's privacy manager on the desktop. Region and consent are those of the SdkScript.
#pragma once

#include "platform/sdk/Bridge.h"

namespace platform {

class LocalPrivacy : public BridgeObject {
public:
    LocalPrivacy();

private:
    bool _requested = false;
};

}  // namespace platform
