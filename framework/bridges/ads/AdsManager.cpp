/*
 * Grants a rewarded video for free, for a coupon or by showing one through the handler made in
 * Awake. _videoCompleted holds the callback and also marks a request as pending: ShowVideoAds sets
 * it and Answer clears it.
 */
#include "framework/bridges/ads/AdsManager.h"

#include "framework/bridges/ads/AdsAndroidHandler.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"

namespace framework {
namespace {

constexpr const char* PrivacyKey = "User_Privacy";

}  // namespace

void AdsManager::Awake() {
    _adsHandler = SceneObject::Create("AdsHandler", &Node())->AddComponent<AdsAndroidHandler>().Get();
    _adsHandler->SetEventCallback({this, &AdsManager::OnVideoEvent});
}

bool AdsManager::HasVideoAds() const { return FreeAds() || _adsModel.adCoupon > 0 || _adsHandler->HasVideoAds(); }

std::string AdsManager::VideoPlatform() const {
    // Same order as in ShowVideoAds, so the name matches the way the next video would be granted.
    if (FreeAds()) return "no_ads";
    return _adsModel.adCoupon > 0 ? "ad_coupon" : _adsHandler->VideoPlatform();
}

void AdsManager::ShowVideoAds(VideoCallback completeCallback, const std::string& page) {
    if (_videoCompleted) return completeCallback(false);
    _curPage = page;
    _videoCompleted = std::move(completeCallback);

    if (!FreeAds()) {
        if (_adsModel.adCoupon <= 0) return _adsHandler->ShowVideoAds();
        // Reached only by players who are not ad-free, so those who are keep their coupons.
        --_adsModel.adCoupon;
    }
    Answer(true);
}

void AdsManager::OnVideoEvent(IAdsHandler::VideoEvent eventType, const std::string& platform) {
    using enum IAdsHandler::VideoEvent;
    const auto report = [&](const char* eventName) { Guard([&] { _callback({platform, _curPage, eventName}); }); };
    switch (eventType) {
        case AdsShow: return report("show_ad");
        case AdsClicked: return report("click_ad");
        // Reported before answering, since a complete listener may request the next video and
        // change _curPage.
        case AdsComplete: report("complete_ad"); return Answer(true);
        case AdsFailed: return Answer(false);
    }
}

// A callback that throws must not leave its request pending, or every later video would be refused.
void AdsManager::Answer(bool granted) {
    Guard([&] { _videoCompleted(granted); });
    // Cleared after the callback, so a request made inside it is refused, and before the complete
    // listeners, which may ask for another.
    _videoCompleted = nullptr;
    if (granted) _completeCallbacks();
}

bool AdsManager::IsAgreePrivacy() const { return Preferences::Instance().GetInt(PrivacyKey) == 1; }

void AdsManager::AgreePrivacy() {
    _adsHandler->AgreePrivacy();
    Preferences::Instance().SetInt(PrivacyKey, 1);
    Preferences::Instance().Flush();
}

}  // namespace framework
