/*
 * Turns the totals and remainders that a room passes in into bars, countdown text and icons; Show
 * must come before Refresh, because it stores the total that Refresh divides by.
 */
#include "game/world/markers/HubViews.h"

#include "framework/audio/AudioManager.h"
#include "framework/util/TimeUtil.h"
#include "platform/animation/Tween.h"

namespace game {

void BuildingHubView::Show(float total, float left) {
    _total = total;
    Refresh(left);
    AudioManager::Instance()->Register3DAudio(_audioSource);
    _audioSource->Play();
}

void BuildingHubView::Refresh(float left) {
    // The bar fills as the time runs out: 15 s left of 60 gives 0.75. A remainder below zero stays
    // at a full bar.
    _progressImg->fillAmount = Clamp01(1 - left / _total);
    const int seconds = std::max(ToInt(left), 0);
    // Refresh may run far more often than the whole second changes, so the text is rebuilt just
    // when the number differs.
    if (std::exchange(_shownSeconds, seconds) != seconds) _timeTxt->SetText(TimeUtil::CountDownTimeFormat(seconds, 3));
}

void BuildingHubView::OnDestroy() {
    // The manager may already be gone when the marker is destroyed.
    if (const auto audio = AudioManager::Instance()) audio->UnRegister3DAudio(_audioSource);
}

void SkillHubView::Show(float total, float left, SkillType skillType, SectorType sectorType) {
    _total = total;
    Refresh(left);
    const auto icon = SkillAddonIcon(skillType, sectorType);
    _icon->sprite = icon ? _skillIcons.at(*icon) : nullptr;
}

std::optional<SkillHubView::Icon> SkillHubView::SkillAddonIcon(SkillType skillType, SectorType sectorType) {
    switch (skillType) {
        case SkillType::AddRevenue: return Revenue;
        case SkillType::AddSpeed: return Speed;
        case SkillType::SubServeTime:
            // One skill has three pictures, chosen by the department it works in.
            if (sectorType == SectorType::BackerCenter) return BoardingTime;
            return sectorType == SectorType::TrainingCenter ? TrainingTime : ServeTime;
        default: return std::nullopt;
    }
}

void TrashHubView::Clean() {
    Tween(this, ScaleTo(&Node(), 0.0f, 0.5f)).OnComplete([this] { Node().Destroy(); });
}

void ThumbUp::Start() {
    Node().SetLocalScale(Vector3(0));
    Tween(this).Append(ScaleTo(&Node(), 1.2f, 0.2f)).Append(ScaleTo(&Node(), 1.0f, 0.2f));
}

}  // namespace game
