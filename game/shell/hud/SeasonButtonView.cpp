/*
 * Drives the season button's icon, countdown and prize state. UpgradeExpProgress and UpgradeClaim
 * both end in ShowProgress, which keeps the progress bar and the claim notice from being visible
 * together.
 */
#include "game/shell/hud/SeasonButtonView.h"

#include "framework/audio/AudioManager.h"
#include "framework/entry/TnFrameworkEntry.h"
#include "framework/util/TimeUtil.h"

namespace game {

void SeasonButtonView::SetView(bool show, Asset<Sprite> icon) {
    _animator->SetBool("in", show);
    Entry().Audio().PlayUISound(audioClip);
    seasonIcon->sprite = std::move(icon);
}

void SeasonButtonView::UpdateProgress(std::int64_t secondsLeft) {
    timeText->SetText(TimeUtil::CountDownTimeFormat(secondsLeft, 4));
}

void SeasonButtonView::UpgradeExpProgress(int exp, int totalExp) {
    // Cast before dividing: 30 of 120 fills 0.25, where integer division would give 0.
    ShowProgress(static_cast<float>(exp) / static_cast<float>(totalExp), false);
}

void SeasonButtonView::UpgradeClaim() { ShowProgress(1, true); }

void SeasonButtonView::ShowProgress(float fill, bool claim) {
    progressObj->SetActive(!claim);
    progress->fillAmount = fill;
    claimObj->SetActive(claim);
}

}  // namespace game
