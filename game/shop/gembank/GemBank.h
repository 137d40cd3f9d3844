// A piggy bank that other features drop bonus gems into. Its first filling is free to take; later ones are sold.
#pragma once

#include "game/shell/module/GameModule.h"
#include "game/shop/gembank/GemBankModel.h"

namespace game {

class GemBankBtnView;

class GemBank : public GameModule {
public:
    static constexpr int ActiveStar = 16;
    static constexpr int productId = 34;

    Task<> Load() override;

    // Whether the player has had the stars for it.
    bool Enable() const { return _enable; }
    const GemBankModel& Model() const { return *_model; }
    int GetCurrent() const { return _model->current; }
    bool IsFree() const { return _model->claim <= 0; }
    // What it must hold to be emptied, and what it can hold.
    int GemTarget() const { return IsFree() ? FreeGemTarget : PurchaseGemTarget; }
    int GemLimit() const { return IsFree() ? FreeGemLimit : PurchaseGemLimit; }
    bool IsTarget() const { return _enable && GetCurrent() > GemTarget(); }
    // Zero while the bank's view is closed.
    Vector3 GetEffectPosition() const;

    // A toast shows the deposit after `delay` seconds at `animPos`, the position of a node of a view. What comes before
    // the bank has loaded is held until then. A bank that is full or not enabled takes nothing.
    void GainGem(int num, Vector3 animPos, float delay = 0);
    // Empties the bank, whose gems have been paid out, and begins the next filling.
    void OnClaim();

private:
    static constexpr int FreeGemTarget = 15, FreeGemLimit = 20;
    static constexpr int PurchaseGemTarget = 200, PurchaseGemLimit = 250;

    void Init() override;

    Task<> ActivateWhenEarned();
    void Activate();
    bool Deposit(int num);
    void OnFreeClaim();
    Task<> OnPurchase();

    std::shared_ptr<GemBankModel> _model;
    SyncAssetBlock _assetBlock;
    Ref<GemBankBtnView> _gemBackBtnView;
    // None once the bank has loaded.
    std::optional<int> _heldGems = 0;
    bool _enable = false;
};

}  // namespace game
