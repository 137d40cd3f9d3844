// Sells one product: a button with its price, which gives way to a mark once the product has been bought. In markup it
// comes with the pieces of content/shop/products.xml, such as the card <NoAdsOffer/>.
//
//   _shopButton->SetData(shopData, {this, [this](int product) { Post(Events::PurchaseProduct, product); }});
#pragma once

#include "game/Namespace.h"
#include "platform/core/Delegate.h"
#include "platform/scene/Template.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

namespace framework {
class ButtonObject;
}

namespace game {

class GameShopData;

class ShopButton : public Component {
public:
    using Callback = Delegate<void(int shopProductId)>;

    int ShopProductId() const { return _shopProductId; }
    void SetShopProductId(int shopProductId) { _shopProductId = shopProductId; }

    // Call it after the view's UIController::OnShow, and again after an order. The button waits, switched off, while
    // the price is "Unknown".
    void SetData(const std::string& price, bool purchased, Callback callback);
    // With the price and the state that the shop knows for this product.
    virtual void SetData(const GameShopData& shopData, Callback callback);
    // For a further condition, until the next SetData.
    void SetInteractable(bool interactable);
    // Celebrates at the next SetData.
    void PlayPurchaseEffect() { _effectPending = true; }

protected:
    static void Celebrate(Animator& effect);

    int _shopProductId = 0;
    Ref<ButtonObject> _button;
    Ref<Text> _priceText;
    Ref<SceneObject> _loading;
    OptionalRef<SceneObject> _purchased;
    // Has the triggers "glow" and "stamp".
    OptionalRef<Animator> _effect;
    // Shows how much the product gives, in the text of that id.
    OptionalRef<Text> _amountText;
    int _amountFormat = 0;
    DESCRIBE(ShopButton, (), _shopProductId, _button, _priceText, _loading, _purchased, _effect, _amountText,
             _amountFormat)

private:
    bool _priceKnown = false;
    bool _effectPending = false;
};

}  // namespace game
