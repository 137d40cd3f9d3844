// The gift packs that take turns, a day each, until they are bought. A pack that has no other to follow it is followed
// by a day's pause. The next turn begins only when the player starts the game or returns to it.
#pragma once

#include "game/shop/promotions/Promotion.h"

namespace game {

class LimitedTimeGiftPack : public Promotion {
public:
    using Promotion::Promotion;

    // Starts the next pack unless one runs, and offers it as soon as the player is free.
    void PopPromotionView();
    // Ends the running pack if it has been bought.
    void PurchaseCheck();

private:
    struct Pack;
    static const std::array<Pack, 3> Packs;

    void Awake() override;

    Task<> StartFirstPack();
    bool CheckCondition(int index) const;
    std::optional<int> SelectNextGiftPack() const;
    void StartNextPack();
    void RunCurrentPack();
    int CurrentIndex() const;
    bool IsBought(const Pack& pack) const;
    void SaveState(const Pack& pack);
};

}  // namespace game
