// Marks the main menu's shop button while a free employee waits, for a player who has had one before.
#pragma once

#include "game/shop/GameShop.h"

namespace game {

class ShopMenuButton : public Component {
private:
    void Update() override {
        constexpr int FramesBetweenChecks = 30;
        if (_frames++ % FramesBetweenChecks != 0) return;
        const auto shop = Module<GameShop>();
        _videoNode->SetActive(shop && shop->ShopData().UsedAdGacha() && shop->ShopData().FreeEmployeeTime() == 0);
    }

    Ref<SceneObject> _videoNode;
    DESCRIBE(ShopMenuButton, (), _videoNode)

    unsigned _frames = 0;
};

}  // namespace game
