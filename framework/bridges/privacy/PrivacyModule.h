// The platform's side of the consent flow, which PrivacyProcessor runs.
#pragma once

#include "framework/bridges/privacy/IPrivacyHandler.h"
#include "framework/entry/FrameworkModule.h"
#include "platform/core/Delegate.h"

namespace framework {

class PrivacyModule : public FrameworkModule {
public:
    int GetGeo() const { return _privacyHandler->GetGeo(); }
    void RequestPrivacy() { _privacyHandler->RequestPrivacy(); }
    int GetPrivacyStatus() const { return _privacyHandler->GetPrivacyStatus(); }
    void RequestAtt() { _privacyHandler->RequestAtt(); }
    void TrackDma(bool eea, bool personalization, bool userData) {
        _privacyHandler->TrackDma(eea, personalization, userData);
    }

    // The game's way to open its own privacy dialog, whose agree button calls AdsManager::AgreePrivacy.
    void SetConfirmViewHook(Action show) { _showConfirmView = std::move(show); }
    void ShowConfirmView() const { _showConfirmView(); }

private:
    void Awake() override;

    IPrivacyHandler* _privacyHandler = nullptr;
    Action _showConfirmView;
};

}  // namespace framework
