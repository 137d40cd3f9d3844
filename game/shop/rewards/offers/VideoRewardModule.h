// The base of the modules that offer a reward through a RewardDialog. It runs the dialog from its opening to its end,
// and reports that end exactly once, however it comes about.
#pragma once

#include "game/shell/module/GameModule.h"
#include "game/shop/rewards/offers/RewardDialog.h"

namespace game {

class VideoRewardModule : public GameModule {
protected:
    enum class Outcome {
        Granted,
        // The player closed the dialog.
        Declined,
        // The video was not granted, or the dialog was closed from outside.
        Interrupted
    };

    // Once, before the dialog is first opened. `page` is the video's placement.
    template <std::derived_from<RewardDialog> Dialog>
    void UseDialog(std::string page) {
        _dialogName = TypeName<Dialog>();
        _page = std::move(page);
        OnViewEvent<Dialog>(Dialog::Events::Close, &VideoRewardModule::OnClose);
        OnViewEvent<Dialog>(Dialog::Events::Claim, &VideoRewardModule::OnClaim);
        OnViewEvent<Dialog>(Dialog::Events::PurchaseProduct, &VideoRewardModule::OnPurchaseProduct);
    }

    // Nothing happens while the last one has not ended.
    Task<> OpenDialog(int amount);
    // `amount` is what the dialog showed.
    virtual void OnDialogEnd(Outcome outcome, int amount) = 0;

    bool InDialog() const { return _stage != Stage::None; }
    const std::string& Page() const { return _page; }

private:
    enum class Stage { None, Dialog, Video };

    void CloseSubModuleDialog() override { Interrupt(); }

    Task<> OnClose();
    Task<> OnClaim();
    Task<> OnPurchaseProduct(int shopProductId);
    void Interrupt();
    void End(Outcome outcome);

    std::string _dialogName;
    std::string _page;
    Stage _stage = Stage::None;
    int _amount = 0;
};

}  // namespace game
