// The dialogs that offer a reward for one video, with a product of the shop below it. They differ in their markup and
// in how they word the amount; each has a class of its own because view events are told apart by class.
#pragma once

#include "framework/ui/UIController.h"
#include "game/Namespace.h"
#include "platform/ui/Text.h"

namespace game {

class GameShopData;
class ShopButton;

struct RewardDialogData : UIArgs {
    RewardDialogData(int offered, const GameShopData& shop) : amount(offered), shopData(&shop) {}

    // Cash, gems, or the seconds of an effect.
    int amount;
    const GameShopData* shopData;
};

class RewardDialog : public UIController {
public:
    // PurchaseProduct carries the product's id.
    enum class Events { Close, Claim, PurchaseProduct };

    void OnShow() override;
    void OnClickEvent(std::string_view button) override;
    void OnCloseView() override { Post(Events::Close); }

    // Shows the product's present price, or that it is bought.
    void RefreshGift();

private:
    virtual std::string Worded(int amount) const;

    Ref<Text> _rewardText;
    Ref<ShopButton> _shopButton;
    DESCRIBE(RewardDialog, (), _rewardText, _shopButton)
};

class EffectDialog : public RewardDialog {
    std::string Worded(int seconds) const override { return fmt::format("{}s", seconds); }
    DESCRIBE(EffectDialog, (RewardDialog))
};

class AdCashView : public RewardDialog {
    DESCRIBE(AdCashView, (RewardDialog))
};
class BalloonGemRewardView : public RewardDialog {
    DESCRIBE(BalloonGemRewardView, (RewardDialog))
};
class InstantFinishView : public EffectDialog {
    DESCRIBE(InstantFinishView, (EffectDialog))
};
class NoWasteView : public EffectDialog {
    DESCRIBE(NoWasteView, (EffectDialog))
};

}  // namespace game
