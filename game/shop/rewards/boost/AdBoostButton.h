// Puts a video badge on the main menu's boost button while no boost runs, once the player has had time to settle in.
#pragma once

#include "game/shop/rewards/boost/BoostProfits.h"

namespace game {

class AdBoostButton : public Component {
private:
    void Awake() override { Watch().Detach(); }

    Task<> Watch() {
        constexpr float QuietTime = 180, CheckInterval = 0.5f;
        co_await WaitForSeconds(QuietTime);
        while (!BoostProfits::HasProfitProp()) {
            _videoNode->SetActive(!Module<BoostProfits>()->IsAdBoost());
            co_await WaitForSeconds(CheckInterval);
        }
        _videoNode->SetActive(false);
    }

    Ref<SceneObject> _videoNode;
    DESCRIBE(AdBoostButton, (), _videoNode)
};

}  // namespace game
