/*
 * Plays the notice's sound and fades it from clear to full in half a second, holds it for three,
 * fades it out and then closes it.
 */
#include "game/shell/dialogs/NoticeView.h"

#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "platform/ui/UITweens.h"

namespace game {

void NoticeView::OnShow() {
    constexpr float FadeTime = 0.5f, HoldTime = 3;
    UIController::OnShow();
    Entry().Audio().PlayUISound(_sound);
    _canvasGroup->alpha = 0;
    Tween(this, FadeTo(_canvasGroup, 1, FadeTime))
        .Wait(HoldTime)
        .Append(FadeTo(_canvasGroup, 0, FadeTime))
        .OnComplete([this] { Entry().UI().CloseUI(Serial()); });
}

}  // namespace game
