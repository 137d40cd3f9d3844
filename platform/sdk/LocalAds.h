// The SDK's ads manager on the desktop: a short test video that says what it is.
#pragma once

#include "platform/core/Task.h"
#include "platform/sdk/Bridge.h"

namespace platform {

class LocalAds : public BridgeObject {
public:
    LocalAds();

private:
    Task<> ShowVideo();
    void Report(std::string_view event) const;

    std::string _handler;
};

}  // namespace platform
