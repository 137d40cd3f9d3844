/*
 * Polls for the region, the consent form's answer and the player's agreement, and reports each
 * through a callback given beforehand.
 */
#include "framework/bridges/privacy/PrivacyListeners.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/bridges/privacy/PrivacyModule.h"
#include "framework/entry/TnFrameworkEntry.h"
#include "platform/core/Clock.h"
#include "platform/scene/SceneObject.h"

namespace framework {
namespace {

constexpr float RegionTimeOut = 5, FormTimeOut = 10;

}  // namespace

void PrivacyGeoListener::AddGeoListener(Delegate<void(bool)> onSuccess, Action onFailed) {
    _onSuccess = std::move(onSuccess);
    _onFailed = std::move(onFailed);
    _elapsedTime = 0;
}

void PrivacyGeoListener::Update() {
    const int geo = TnFrameworkEntry::Privacy().GetGeo();
    const bool settled = geo == 0 || geo == 1;
    _elapsedTime += Clock::DeltaTime();
    // The region is read before the time is checked, so an answer in the last frame still counts.
    if (!settled && _elapsedTime <= RegionTimeOut) return;
    // The callbacks are members and are used after Destroy, so the object has to last until this
    // method returns.
    Node().Destroy();
    settled ? _onSuccess(geo == 1) : _onFailed();
}

void UMPPrivacyListener::AddPrivacyListener(Delegate<void(int)> onSelected) {
    _onSelected = std::move(onSelected);
    _elapsedTime = 0;
}

void UMPPrivacyListener::Update() {
    const int status = TnFrameworkEntry::Privacy().GetPrivacyStatus();
    const bool answered = status >= 1 && status <= 3;
    _elapsedTime += Clock::DeltaTime();
    // Running out of time ends the wait silently: no callback tells of it.
    if (answered || _elapsedTime > FormTimeOut) Node().Destroy();
    if (answered) _onSelected(status);
}

void CustomPrivacyListener::Update() {
    // If the player agreed earlier, the first update ends the wait.
    if (!Entry().Ads().IsAgreePrivacy()) return;
    Node().Destroy();
    _onAgree();
}

}  // namespace framework
