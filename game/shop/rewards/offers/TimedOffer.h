// The cycle of an offer that comes round on the main menu: wait, try, show the notice for a while, run the dialog, and
// wait again. Nothing of it is saved.
#pragma once

#include "framework/timer/TimerHandle.h"
#include "game/shop/rewards/offers/OfferNotice.h"
#include "game/shop/rewards/offers/VideoRewardModule.h"

namespace game {

class TimedOffer : public VideoRewardModule {
protected:
    struct Terms {
        const char* page;
        const char* noticePath;
        int minStars;
        // The waits, in real seconds: at the start and after a reward, after a notice that was not claimed, and after
        // a try that found too few stars or no video.
        int claimWait;
        int unclaimedWait;
        int retryWait;
        // How long the notice stays, in game seconds.
        int window;
    };

    template <std::derived_from<OfferNotice> Notice, class Dialog>
    Task<> Begin(Terms terms) {
        _terms = terms;
        UseDialog<Dialog>(terms.page);
        OnViewEvent<Notice>(Notice::Events::ShowView, &TimedOffer::OnNoticeTapped);
        return LoadNotice();
    }

    // Asked at each opening of the dialog.
    virtual int OfferedAmount() const = 0;
    // Starts the reward, which calls EndReward when it is over.
    virtual void StartReward(int amount) = 0;
    void EndReward();
    // The notice comes up for that many seconds, and then counts them down.
    virtual void OnWindowOpen(int /*seconds*/) {}
    virtual void RefreshTime(double /*remaining*/) {}

    Ref<OfferNotice> _notice;

private:
    Task<> LoadNotice();
    void StartWait(int seconds);
    void Try();
    void Withdraw();
    Task<> OnNoticeTapped();
    void OnDialogEnd(Outcome outcome, int amount) final;

    Terms _terms{};
    AssetBlock _assets;
    TimerHandle _wait;
    TimerHandle _window;
};

}  // namespace game
