/*
 * Drives the offer with two countdowns, one for the wait and one for the window in which the
 * notice stands. A tap in the window opens the dialog, and its outcome decides between the reward,
 * another wait, and leaving the notice up.
 */
#include "game/shop/rewards/offers/TimedOffer.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/timer/Timer.h"
#include "game/shell/module/Sounds.h"
#include "game/shell/player/Player.h"
#include "game/shell/track/GameTrack.h"
#include "platform/scene/Template.h"

namespace game {

Task<> TimedOffer::LoadNotice() {
    const Asset<Template> notice = co_await _assets.LoadAssetAsync<Template>(_terms.noticePath);
    _notice = notice->Instantiate<OfferNotice>(Module<Player>()->GetAdRewardNode(), false);
    StartWait(_terms.claimWait);
}

void TimedOffer::StartWait(int seconds) {
    _wait.Close();
    _wait = Entry().Timer().OpenCountdownOneSecond(seconds, {this, &TimedOffer::Try}, true);
}

void TimedOffer::Try() {
    if (Module<Player>()->Star() < _terms.minStars || !Entry().Ads().HasVideoAds()) return StartWait(_terms.retryWait);
    Module<GameTrack>()->VideoButtonTrack(Page());
    OnWindowOpen(_terms.window);
    _notice->Show();
    _window.Close();
    _window = Entry().Timer().OpenCountdownOneSecond(_terms.window, {this, &TimedOffer::Withdraw}, false,
                                                     {this, &TimedOffer::RefreshTime});
    PlayUISound("ui_notification");
}

void TimedOffer::Withdraw() {
    _notice->Hide();
    // While the dialog is open the wait is put off; OnDialogEnd then finds the window closed and
    // comes back here.
    if (!InDialog()) StartWait(_terms.unclaimedWait);
}

// The notice can also be hit while it slides out, or while it shows a running effect.
Task<> TimedOffer::OnNoticeTapped() { return _window.Valid() && !_wait.Valid() ? OpenDialog(OfferedAmount()) : Task(); }

void TimedOffer::OnDialogEnd(Outcome outcome, int amount) {
    if (outcome == Outcome::Granted) {
        // Otherwise the window would run out during the reward, hide the notice and start a wait
        // too early.
        _window.Close();
        StartReward(amount);
    } else if (outcome == Outcome::Declined || !_window.Valid()) {
        // An interrupted dialog does not come here while the window is open, so the notice stays
        // and can be tapped again.
        Withdraw();
    }
}

void TimedOffer::EndReward() {
    _notice->Hide();
    StartWait(_terms.claimWait);
}

}  // namespace game
