// Every rewarded video of the game is requested here, one at a time. Also keeps the player's privacy agreement.
#pragma once

#include "framework/bridges/ads/IAdsHandler.h"
#include "framework/entry/FrameworkModule.h"

namespace framework {

struct AdEventObject {
    std::string platform;
    std::string page;
    // "show_ad", "complete_ad" or "click_ad".
    std::string eventName;
};

// Kept in memory only: the shop sets both again at each start.
struct AdsModel {
    int adCoupon = 0;
    bool adFree = false;
};

class AdsManager : public FrameworkModule {
public:
    using VideoCallback = Delegate<void(bool granted)>;

    bool FreeAds() const { return _adsModel.adFree; }
    void SetAdsFree(bool enable) { _adsModel.adFree = enable; }
    void AddAdCoupon(int couponNumber) { _adsModel.adCoupon += couponNumber; }

    bool HasVideoAds() const;
    std::string VideoPlatform() const;
    // Answers inside the call when the player is ad-free or holds a coupon (true) or a video is pending (false).
    void ShowVideoAds(VideoCallback completeCallback, const std::string& page);

    // There is one ad listener: a second replaces the first.
    void AddAdListener(Delegate<void(const AdEventObject&)> listener) { _callback = std::move(listener); }
    // These run after every granted video.
    void AddCompleteListener(Action callback) { _completeCallbacks.Add(std::move(callback)); }
    void RemoveCompleteListener(const Action& callback) { _completeCallbacks.Remove(callback); }

    // Reports the revenue of a verified purchase, in US dollars.
    void purchaseARO(double revenue) { _adsHandler->PurchaseARO(revenue); }

    bool IsAgreePrivacy() const;
    void AgreePrivacy();

private:
    void Awake() override;
    void OnVideoEvent(IAdsHandler::VideoEvent eventType, const std::string& platform);
    void Answer(bool granted);

    IAdsHandler* _adsHandler = nullptr;
    AdsModel _adsModel;
    VideoCallback _videoCompleted;
    std::string _curPage;
    Delegate<void(const AdEventObject&)> _callback;
    Signal<> _completeCallbacks;
};

}  // namespace framework
