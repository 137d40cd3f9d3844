// The three waits of the consent flow. Each polls once a frame from a scene object of its own, which it removes when
// the wait is over.
#pragma once

#include "framework/Framework.h"
#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"

namespace framework {

// Waits for the SDK to settle the player's region.
class PrivacyGeoListener : public Component {
public:
    void AddGeoListener(Delegate<void(bool isEu)> onSuccess, Action onFailed);

private:
    void Update() override;

    Delegate<void(bool)> _onSuccess;
    Action _onFailed;
    float _elapsedTime = 0;
};

// Waits for the answer of the SDK's consent form.
class UMPPrivacyListener : public Component {
public:
    void AddPrivacyListener(Delegate<void(int status)> onSelected);

private:
    void Update() override;

    Delegate<void(int)> _onSelected;
    float _elapsedTime = 0;
};

// Waits, for as long as it takes, for the player to agree in the game's own dialog.
class CustomPrivacyListener : public Component {
public:
    void AddPrivacyListener(Action onAgree) { _onAgree = std::move(onAgree); }

private:
    void Update() override;

    Action _onAgree;
};

}  // namespace framework
