/*
 * Shows the running season's header, timer and track of reward cells. OnShow() builds one cell per
 * level from the season passed in, then fills in the changing parts through RefreshView() and
 * RefreshTimer(), which SeasonManager calls again while the view is open.
 */
#include "game/goals/seasons/SeasonView.h"

#include "game/goals/seasons/SeasonManager.h"
#include "platform/ui/UITweens.h"

namespace game {

void SeasonView::OnShow() {
    UIController::OnShow();
    const auto season = GetUserData<SeasonRuntimeInfo>();
    const SeasonInfo& info = season->Info();
    SetText(nameText, info.Name);
    roomIcon->sprite = LoadAsset<Sprite>(info.RoomIcon);
    expIcon->sprite = expIconEnable->sprite = expIconDisable->sprite = LoadAsset<Sprite>(info.ExpIcon);
    for (int index = 0; index < season->MaxLevel(); ++index) {
        const auto& cell = _cells.emplace_back(bonusPrefab->Instantiate<SeasonBonusView>(&bonusContent->Node()));
        cell->Node().SetName(fmt::format("level_{}", index + 1));
        cell->SetData(season, index, bonusIcons);
    }
    RefreshView();
    RefreshTimer(season->SecondsLeft());
    ScrollToNewestLevels().Detach();
}

void SeasonView::RefreshView() {
    const auto& season = Data<SeasonRuntimeInfo>();
    const bool hasPass = Module<SeasonManager>()->HasPass();
    levelText->SetText(std::to_string(season.CurLevel()));
    expText->SetText(fmt::format("{}/{}", season.CurExp(), season.CurMaxExp()));
    // On a full track both numbers are equal, so the bar is full.
    expProgress->fillAmount = static_cast<float>(season.CurExp()) / static_cast<float>(season.CurMaxExp());
    expSwitcher->SetObject(hasPass ? 1 : 0);
    purchaseBtn->SetActive(!hasPass);
    for (const auto& cell : _cells) cell->RefreshView();
}

void SeasonView::RefreshTimer(std::int64_t seconds) { timeText->SetText(TimeUtil::CountDownTimeFormat(seconds, 4)); }

Task<> SeasonView::ScrollToNewestLevels() {
    // The cells were created in this frame; their positions are read in the next.
    co_await NextFrame();
    // Puts the level before the newest one at the top: at level 5 that is index 3, named level_4.
    // Levels 0 to 2 give the first cell.
    SceneObject& cell = _cells.at(std::max(Data<SeasonRuntimeInfo>().CurLevel() - 2, 0))->Node();
    const float top = -cell.LocalPosition().y - RectTransform::Of(cell).Height() / 2;
    // The furthest scroll that still fills the window: content of 1000 in a window of 600 stops at
    // 400, and shorter content stays at 0.
    const float end = std::max(bonusContent->Height() - bonusContent->Parent()->Height(), 0.0f);
    Tween(this, AnchoredYTo(bonusContent, std::min(top, end), 0.1f));
}

}  // namespace game
