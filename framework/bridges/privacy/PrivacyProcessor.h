// The consent flow of each start: the SDK's form inside the consent region, the game's own dialog elsewhere.
#pragma once

#include "framework/Framework.h"
#include "platform/scene/Component.h"

namespace framework {

class PrivacyProcessor : public Component {
public:
    // The first call starts the flow.
    static PrivacyProcessor& GetInstance();
    // Null until then.
    static Ref<PrivacyProcessor> Existing();

    // True once the flow no longer holds up the loading screen.
    bool Completed() const { return _completed; }

private:
    void Awake() override;
    void OnShowPrivacy(bool isEu);
    void OnUMPSelected(int status);
    void AskInOwnDialog();
    void OnAgree();
    void OnTimeOut();

    bool _completed = false;
};

}  // namespace framework
