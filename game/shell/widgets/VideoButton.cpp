/*
 * Chooses the icon once, on Awake; a later change of FreeAds does not alter it.
 */
#include "game/shell/widgets/VideoButton.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/entry/TnFrameworkEntry.h"

namespace game {

void VideoButton::Awake() { _icon->sprite = Entry().Ads().FreeAds() ? _freeAds : _video; }

}  // namespace game
