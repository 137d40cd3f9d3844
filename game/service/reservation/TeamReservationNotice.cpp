/*
 * Draws the small entry for a team event from the shared event its manager updates. RefreshView
 * redraws the whole state, while RefreshServerTime changes only the countdown between those
 * redraws. Hiding and showing fade the entry and leave it open.
 */
#include "game/service/reservation/TeamReservationNotice.h"

#include "framework/audio/AudioManager.h"
#include "game/service/reservation/TeamReservationManager.h"

namespace game {

void TeamReservationNotice::OnShow() {
    UIController::OnShow();
    const int sector = static_cast<int>(Data<TeamReservationNoticeViewData>().event->Info.Sector);
    _icon->sprite = LoadAsset<Sprite>(fmt::format("Assets/GameRes/UI/Atlas/EventEntry/event_0{}.png", sector));
    RefreshView(0);
    Entry().Audio().PlayUISound(_showAudioClip1);
}

void TeamReservationNotice::RefreshView(float time) {
    const TeamEvent& event = *Data<TeamReservationNoticeViewData>().event;
    _progressNode->SetActive(event.Accepted);
    // The former tween is stopped first, so two of them never pull the bar at once.
    _fill.Kill();
    _fill = Tween(this, FillTo(_progress, event.Progress(), time));
    _progressDesc->SetText(fmt::format("{}/{}", event.ServerNumber, event.Info.FinalTarget()));
    _claimNode->SetActive(event.ReservationEnd);
    _remainningNode->SetActive(!event.ReservationEnd);
    // Before acceptance the time left to accept is shown, and afterwards the time left of the
    // event.
    RefreshServerTime(event.Accepted ? event.RemainingTime : event.CloseRemainingTime);
}

void TeamReservationNotice::RefreshServerTime(int seconds) {
    _remaingTime->SetText(TimeUtil::CountDownTimeFormat(seconds, 2));
}

void TeamReservationNotice::PlayShowAnimation(bool show) {
    constexpr float FadeSeconds = 0.3f;
    // Taps are blocked during the fade in either direction, and allowed again only once the entry
    // is fully shown.
    _canvasGroup->blocksRaycasts = false;
    _fade.Kill();
    _fade = Tween(this, FadeTo(_canvasGroup, show ? 1 : 0, FadeSeconds));
    _fade.OnComplete([this, show] { _canvasGroup->blocksRaycasts = show; });
}

}  // namespace game
