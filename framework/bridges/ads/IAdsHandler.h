// What the ads manager needs of a platform.
#pragma once

#include <string>

#include "framework/Framework.h"
#include "platform/core/Delegate.h"

namespace framework {

// Keeps the ads manager independent of any one SDK: requests go in through the virtual methods,
// and what becomes of a shown video comes back only through the event callback.
class IAdsHandler {
public:
    // AdsComplete and AdsFailed settle a request; the other two leave it pending.
    enum class VideoEvent { AdsShow, AdsComplete, AdsClicked, AdsFailed };
    using EventCallback = Delegate<void(VideoEvent, const std::string& platform)>;

    virtual ~IAdsHandler() = default;

    virtual std::string VideoPlatform() = 0;
    virtual bool HasVideoAds() = 0;
    virtual void ShowVideoAds() = 0;
    virtual void PurchaseARO(double revenue) = 0;
    virtual void SetEventCallback(EventCallback callback) = 0;
    virtual void AgreePrivacy() = 0;
};

}  // namespace framework
