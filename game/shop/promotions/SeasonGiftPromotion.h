// Sells the running season's pass, until the season ends or one of its two products is bought.
#pragma once

#include "game/shop/promotions/Promotion.h"

namespace game {

class SeasonGiftPromotion : public Promotion {
public:
    using Promotion::Promotion;

    // Ends the offer if it has been bought.
    void PurchaseCheck();

private:
    void Awake() override;
    void Update() override;

    void FollowSeason();
    // Saves the answer too.
    bool HasEnded(const SeasonGift& gift);

    // The id and the end of the season that was last seen running.
    std::pair<int, TimeStamp> _season;
};

}  // namespace game
