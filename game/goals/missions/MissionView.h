// The day's gems for watched videos, the time until they start afresh, and one offer of the shop.
#pragma once

#include "framework/ui/UIController.h"
#include "framework/ui/widgets/ButtonObject.h"
#include "game/shop/views/ShopButton.h"
#include "platform/ui/Text.h"

namespace game {

struct MissionViewData : UIArgs {
    explicit MissionViewData(const GameShopData& data) : gameShopData(data) {}
    const GameShopData& gameShopData;
};

class MissionView : public UIController {
public:
    // PurchaseProduct carries the product's id.
    enum class Events { Close = 0, ClaimGemReward = 3, PurchaseProduct = 4 };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

    void RefreshGift();
    void RefreshGemReward();

private:
    void OpenCountdown();
    void ShowTimeLeft(double seconds);

    // One for each count of videos, from 1.
    std::vector<Ref<SceneObject>> _videoNode;
    // One for each tier.
    std::vector<Ref<Text>> _rewardText;
    Ref<Text> _timeDown;
    Ref<ButtonObject> _claimBtn;
    Ref<ShopButton> _shopButton;
    DESCRIBE(MissionView, (), _videoNode, _rewardText, _timeDown, _claimBtn, _shopButton)
};

}  // namespace game
