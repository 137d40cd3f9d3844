// Region and consent through the SDK's privacy manager, which sends no messages and is polled.
#pragma once

#include "framework/bridges/privacy/IPrivacyHandler.h"
#include "platform/sdk/Bridge.h"

namespace framework {

class AndroidPrivacyHandler : public Component, public IPrivacyHandler {
public:
    static constexpr const char* JAVA_PRIVACY_POLICY_NAME = "com.torvane.library.PrivacyManager";

    int GetGeo() override { return _privacyMgr->Call<int>("getGeo"); }
    void RequestPrivacy() override { _privacyMgr->Call("requestPrivacy"); }
    int GetPrivacyStatus() override { return _privacyMgr->Call<int>("getPrivacyStatus"); }
    void RequestAtt() override {}
    void TrackDma(bool eea, bool personalization, bool userData) override {
        _privacyMgr->Call("adjustDMA", eea, personalization, userData);
    }

private:
    Ref<BridgeObject> _privacyMgr = Bridge::Instance(JAVA_PRIVACY_POLICY_NAME);
};

}  // namespace framework
