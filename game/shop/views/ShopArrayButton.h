// The button of a ladder: it sells the next builder or research slot, and shows those that are owned and still to come.
#pragma once

#include "game/shop/views/ShopButton.h"
#include "platform/core/Math.h"

namespace game {

class ShopArrayButton : public ShopButton {
public:
    // How many the player has. The first comes with the game, and each further one is a product.
    void SetCount(int count);
    void SetData(const GameShopData& shopData, Callback callback) override;

private:
    std::vector<int> _shopProductIds;
    // Each has the children "unlocked", "locked" (the next one), "waitUnlock" and "Desc".
    std::vector<Ref<SceneObject>> _slots;
    Color _lockedColor;
    // Tells the count, with the text of that id, while there is more to buy.
    Ref<Text> _info;
    int _infoFormat = 0;
    DESCRIBE(ShopArrayButton, (ShopButton), _shopProductIds, _slots, _lockedColor, _info, _infoFormat)

    std::optional<int> _count;
};

}  // namespace game
