/*
 * Asks the ads for their state on each Update and sets the button and the marker to match.
 */
#include "game/shell/widgets/VideoOffer.h"

#include "framework/bridges/ads/AdsManager.h"
#include "game/shell/track/GameTrack.h"

namespace game {

void VideoOffer::Refresh() {
    // With no video ready the flag stays as it is, so an offer already reported is not reported
    // again when a video arrives.
    if (Entry().Ads().HasVideoAds()) _upTrack = false;
    Update();
}

void VideoOffer::Update() {
    const bool ready = Entry().Ads().HasVideoAds();
    _button->interactable = ready && available;
    if (_loading) _loading->SetActive(!ready);
    // The exchange comes last, so the one report is used up only when it is really sent.
    if (ready && !_page.empty() && !std::exchange(_upTrack, true)) Module<GameTrack>()->VideoButtonTrack(_page);
}

}  // namespace game
