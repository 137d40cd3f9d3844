/*
 * Draws the pool as two fills, one for the exact energy and one for whole points, and fades the
 * bar in and out. RefreshView reads the shared SkillModuleData afresh, so nothing is cached here.
 */
#include "game/staff/skills/SkillNavigationBar.h"

#include "platform/ui/UITweens.h"

namespace game {
namespace {

constexpr float FadeSeconds = 0.3f;

float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }

}  // namespace

void SkillNavigationBar::OnShow() {
    UIController::OnShow();
    RefreshView();
}

void SkillNavigationBar::RefreshView() {
    const SkillModuleData& skills = *Data<SkillViewData>().skills;
    const int points = skills.MaxPoint();
    // Lines stand between points: 4 points need 3 lines, at 1/4, 1/2 and 3/4 of the height.
    // Existing lines are moved when the pool grows.
    for (int point = 1; point < points; ++point) {
        if (_lineRoot->ChildCount() < point) _line->Instantiate(_lineRoot);
        RectTransform::Of(_lineRoot->Child(point - 1))
            .SetAnchoredY(_progress->Rectangle().Height() * Share(point, points));
    }
    _progress->fillAmount = Share(skills.EnergyValue(), skills.MaxEnergyValue());
    _stage->fillAmount = Share(skills.SkillPoint(), points);
}

void SkillNavigationBar::PlayShowAnimation(bool show) {
    // Taps are off during either fade and return once the bar has fully appeared.
    _canvasGroup->blocksRaycasts = false;
    _fade.Kill();
    _fade = Tween(this, FadeTo(_canvasGroup, show ? 1.0f : 0.0f, FadeSeconds)).OnComplete([this, show] {
        _canvasGroup->blocksRaycasts = show;
    });
}

}  // namespace game
