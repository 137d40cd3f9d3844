// The shop's screen: one list of sections, with a tab for each.
#pragma once

#include "framework/ui/UIController.h"
#include "game/shell/widgets/NavigationBar.h"
#include "game/shell/widgets/Positioner.h"
#include "game/shop/views/ShopArrayButton.h"

namespace game {

struct ShopViewData : UIArgs {
    ShopViewData(const GameShopData& data, std::string section) : shopData(data), DefaultView(std::move(section)) {}

    const GameShopData& shopData;
    // The section to open at; empty for the top.
    std::string DefaultView;
};

class ShopView : public UIController {
public:
    // PurchaseProduct carries the product's id.
    enum class Events { Close, PurchaseProduct };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override { Route(button, {{"CloseBtn", Events::Close}}); }
    void OnCloseView() override { Post(Events::Close); }

    void RefreshView();
    void ForwardItem(const std::string& section);
    Vector3 GetEffectPosition(int shopProductId) const;
    // Puts the screen at that sorting order, and all that it holds along with it.
    void ResetCanvas(int order);
    // It plays at the next refresh.
    void PlayPurchaseEffect(int shopProductId);

private:
    const GameShopData& ShopData() const { return Data<ShopViewData>().shopData; }
    Ref<ShopButton> ButtonOf(int shopProductId) const;
    void RefreshEmployees();
    void OnBuy(int shopProductId);

    Ref<NavigationBar> _navigationBar;
    Ref<Positioner> _positioner;
    Ref<ShopArrayButton> _builderShopBtn, _techShopBtn;
    // The second takes the place of the first until the next video may be watched.
    Ref<ShopButton> _freeEmployee, _lowGemEmployee;
    Ref<Text> _countdownText;
    Ref<ShopButton> _tokenEmployee;
    DESCRIBE(ShopView, (), _navigationBar, _positioner, _builderShopBtn, _techShopBtn, _freeEmployee, _lowGemEmployee,
             _countdownText, _tokenEmployee)

    std::vector<Ref<ShopButton>> _shopButtons;
    // Real time before which a further tap on a product is taken for a slip of the finger.
    double _clickSafeTime = 0;
};

}  // namespace game
