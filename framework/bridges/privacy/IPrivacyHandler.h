// What the consent flow needs of a platform, and the handlers of the platforms that have no SDK.
#pragma once

#include "framework/Framework.h"
#include "platform/scene/Component.h"

namespace framework {

class IPrivacyHandler {
public:
    virtual ~IPrivacyHandler() = default;

    // 0 outside the consent region, 1 inside it; anything else while that is not settled.
    virtual int GetGeo() = 0;
    // Shows the consent form.
    virtual void RequestPrivacy() = 0;
    // The form's answer, 1 to 3; anything else while there is none.
    virtual int GetPrivacyStatus() = 0;
    virtual void RequestAtt() = 0;
    virtual void TrackDma(bool eea, bool personalization, bool userData) = 0;
};

// Neither of these is chosen at run time.
class IosPrivacyHandler : public Component, public IPrivacyHandler {
public:
    int GetGeo() override { return 0; }
    void RequestPrivacy() override {}
    int GetPrivacyStatus() override { return 0; }
    void RequestAtt() override {}
    void TrackDma(bool, bool, bool) override {}
};

class EditorPrivacyHandler : public IosPrivacyHandler {
public:
    int GetPrivacyStatus() override { return 1; }
    void RequestGeo() {}
};

}  // namespace framework
