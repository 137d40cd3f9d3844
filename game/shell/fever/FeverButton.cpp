/*
 * Draws one progress bar in two ways: as collected points, or as the remaining time of a fever
 * with a countdown. Each refresh sets the parts the other one changed, so they can follow each
 * other in either order.
 */
#include "game/shell/fever/FeverButton.h"

#include "framework/bridges/ads/AdsManager.h"
#include "game/shell/fever/Fever.h"
#include "game/shell/track/GameTrack.h"
#include "platform/animation/Tween.h"

namespace game {

void FeverButton::RefreshNormal(int points) {
    const bool ready = points >= Fever::FeverLimit;
    countdown->Node().SetActive(false);
    // Three points of five fill 0.6 of the bar.
    progress->fillAmount = Clamp01(static_cast<float>(points) / Fever::FeverLimit);
    feverOpen->SetActive(ready);
    glow->SetActive(ready);
}

void FeverButton::RefreshProgress(double remain, float duration) {
    feverOpen->SetActive(false);
    countdown->Node().SetActive(true);
    countdown->SetText(fmt::format("{}s", ToInt(remain)));
    // The duration must not be zero, as it divides here.
    progress->fillAmount = static_cast<float>(remain) / duration;
}

void FeverButton::ShowCash(int cash) {
    static constexpr Vector3 Low{25, 100, 0}, High{25, 120, 0};
    constexpr float RiseTime = 0.5f, HoldTime = 5;
    const Ref<SceneObject> label = &reward->Node();
    reward->SetText(fmt::format("+{}", cash));
    label->SetLocalPosition(Low);
    label->SetActive(true);
    Tween(this, LocalMoveTo(label, High, RiseTime)).Wait(HoldTime).OnComplete([label] { label->SetActive(false); });
}

void FeverButton::Update() {
    // The flag lets the video offer be reported once in this component's life, at the first update
    // where the ready mark is visible and a video is available.
    if (_upTrack || !feverOpen->ActiveInHierarchy() || !Entry().Ads().HasVideoAds()) return;
    _upTrack = true;
    Module<GameTrack>()->VideoButtonTrack(Fever::VideoPage);
}

}  // namespace game
