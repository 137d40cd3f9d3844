// The timed offers that put a buff on the world for a minute.
#pragma once

#include "game/shop/rewards/offers/TimedOffer.h"
#include "game/world/WorldTypes.h"

namespace game {

class EffectOffer : public TimedOffer {
protected:
    explicit EffectOffer(BuffType buff) : _buff(buff) {}

    // All their waits are of one length.
    static Terms TermsOf(const char* page, const char* noticePath, int minStars, int wait);

private:
    int OfferedAmount() const override;
    void StartReward(int seconds) override;
    void StopReward();
    void OnWindowOpen(int seconds) override { Notice().SetCloseStatus(seconds); }
    void RefreshTime(double remaining) override { Notice().RefreshTime(ToInt(remaining)); }
    EffectNotice& Notice() const { return *_notice.As<EffectNotice>(); }

    BuffType _buff;
};

class AdRewardInstantFinish : public EffectOffer {
public:
    AdRewardInstantFinish() : EffectOffer(BuffType::InstantServe) {}
    Task<> Load() override;
};

class AdRewardNoWaste : public EffectOffer {
public:
    AdRewardNoWaste() : EffectOffer(BuffType::NoTrash) {}
    Task<> Load() override;
};

}  // namespace game
