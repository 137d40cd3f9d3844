// Rewarded videos through the SDK's ads manager.
#pragma once

#include "framework/bridges/ads/IAdsHandler.h"
#include "platform/scene/Component.h"
#include "platform/sdk/Bridge.h"

namespace framework {

// Forwards each request to the SDK's ads object over the bridge. Showing a video returns nothing:
// its outcome arrives later in OnMessage and goes out through the event callback, which therefore
// has to be set before the first video.
class AdsAndroidHandler : public Component, public IAdsHandler {
public:
    static constexpr const char* JAVA_ADS_NAME = "com.torvane.library.AdsManager";

    std::string VideoPlatform() override { return _ads->Call<std::string>("getCurrentPlatform"); }
    bool HasVideoAds() override { return _ads->Call<bool>("hasVideoAds"); }
    void ShowVideoAds() override { _ads->Call("showVideoAds"); }
    void PurchaseARO(double revenue) override { _ads->Call("purchaseARO", revenue); }
    void SetEventCallback(EventCallback callback) override { _eventCallback = std::move(callback); }
    void AgreePrivacy() override { _ads->Call("AgreePrivacy"); }

private:
    void Awake() override;
    void OnMessage(const std::string& name, const std::string& payload) override;

    // Fetched as the object is constructed, so it is there when Awake calls it.
    Ref<BridgeObject> _ads = Bridge::Instance(JAVA_ADS_NAME);
    EventCallback _eventCallback;
};

}  // namespace framework
