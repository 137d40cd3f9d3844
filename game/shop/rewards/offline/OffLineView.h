// Offers what was earned during an absence: to take, to double, or to bank as far as it does not fit into the wallet.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

struct OffLineViewData : UIArgs {
    // The part of the revenue that the wallet has no room for.
    std::int64_t Overflow() const;
    // Whether the shop has no more capacity to sell.
    static bool FullShopCapacity();

    // 0 when nothing is on offer.
    int Revenue = 0;
};

class OffLineView : public UIController {
public:
    enum class Events { Claim, GotoShop, Continue, Later };

    void OnShow() override;
    bool IsMapEscape() const override { return false; }
    void OnClickEvent(std::string_view button) override;

    void Refresh();
    Vector3 CashPosition() const { return _cashAnchor->Position(); }

private:
    Task<> FollowWallet();

    Ref<Text> _revenueText, _cashText, _maxText, _overflowText;
    Ref<Image> _cashBar;
    Ref<SceneObject> _cashAnchor, _fullWarning, _gotoShopNode, _purchasedNode, _fitsNode, _overflowNode;

    DESCRIBE(OffLineView, (), _revenueText, _cashText, _maxText, _overflowText, _cashBar, _cashAnchor, _fullWarning,
             _gotoShopNode, _purchasedNode, _fitsNode, _overflowNode)
};

}  // namespace game
