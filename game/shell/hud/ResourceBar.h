// The permanent counters at the top of the screen, and the buttons that lead from them to the shop.
#pragma once

#include "framework/ui/UIController.h"
#include "game/shell/hud/DeductView.h"
#include "game/shell/hud/ResourceCounter.h"
#include "game/shell/hud/WorkerCounter.h"

namespace game {

// Written by the player, read by the bar.
struct MainMenuViewData : UIArgs {
    std::int64_t Cash = 0;
    std::int64_t CashCapacity = 0;
    std::int64_t Gem = 0;
    std::int64_t Token = 0;
    int Star = 0;
    int Tech = 0;
    int IdleTech = 0;
    int Building = 0;
    int IdleBuilding = 0;
};

class ResourceBar : public UIController {
public:
    enum class Events { AddGem, AddCash, AddBuilding, AddTech };

    bool PlayShowSound() const override { return false; }
    bool IsMapEscape() const override { return false; }
    void OnShow() override;
    void OnClickEvent(std::string_view button) override;

    void RefreshView();
    // That of "Cash", "Gem", "Token" or "Star"; null for anything else.
    Ref<ResourceCounter> CounterOf(std::string_view itemName) const;
    WorkerCounter& Research() const { return *_research; }
    WorkerCounter& Builders() const { return *_builders; }
    void ShowDeduct(std::int64_t money) { _deductView->ShowDeduct(money); }

    void PlayShowAnimation(bool show) { _animator->Play(show ? "resBar_in" : "resBar_out"); }
    // Takes another sorting order until RecoveryOrder, however often it is called before that.
    void ResetOrder(int order);
    void RecoveryOrder();

private:
    Ref<ResourceCounter> _cash, _gem, _token, _star;
    Ref<WorkerCounter> _research, _builders;
    Ref<DeductView> _deductView;
    Ref<Animator> _animator;
    DESCRIBE(ResourceBar, (), _cash, _gem, _token, _star, _research, _builders, _deductView, _animator)

    std::optional<int> _order;
};

}  // namespace game
