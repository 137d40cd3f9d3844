/*
 * Explains a failed cast in one of three ways. A cooldown or a lack of energy shows a countdown
 * with a gem price, which RefreshView redraws from the view data. A pool that is too small has
 * nothing to wait for, so it shows only the solve button.
 */
#include "game/staff/skills/SkillCastFailedView.h"

#include "game/shell/module/GameUtil.h"

namespace game {
namespace {

constexpr int CoolingText = 100033;
constexpr int NoEnergyText = 100034;
constexpr int ReadyInText = 100035;
constexpr int FullInText = 100036;
constexpr int EndCooldownText = 100037;
constexpr int RefillText = 100038;
constexpr int PoolTooSmallText = 100039;

}  // namespace

void SkillCastFailedView::OnShow() {
    UIController::OnShow();
    const SkillCastResult status = Data<SkillCastFailedViewData>().status;
    const bool waits = status != SkillCastResult::PoolTooSmall;
    _progressNode->SetActive(waits);
    _gemNode->SetActive(waits);
    _solveNode->SetActive(!waits);
    if (!waits) return SetText(_description, PoolTooSmallText);

    const bool cooling = status == SkillCastResult::CoolingDown;
    SetText(_description, cooling ? CoolingText : NoEnergyText);
    SetText(_countdownDesc, cooling ? ReadyInText : FullInText);
    SetText(_confirmText, cooling ? EndCooldownText : RefillText);
    RefreshView();
}

void SkillCastFailedView::OnClickEvent(std::string_view buttonName) {
    // Any button other than these two closes the view.
    if (!Route(buttonName, {{"gem_btn", Events::Confirm}, {"solve_btn", Events::Solve}})) Post(Events::Close);
}

bool SkillCastFailedView::RefreshView() {
    const auto& cast = Data<SkillCastFailedViewData>();
    // There is no wait here to run out, so it reports true and leaves the countdown alone.
    if (cast.status == SkillCastResult::PoolTooSmall) return true;
    const int wait = cast.Wait();
    // The full length that the wait is measured against: the skill's cooldown, or the energy of a
    // full pool.
    const int whole = cast.status == SkillCastResult::CoolingDown ? cast.skills->GetSkillInfo(cast.skillId)->CD
                                                                  : cast.skills->MaxEnergyValue();
    _time->SetText(TimeUtil::CountDownTimeFormat(wait, 2));
    _gemText->SetText(std::to_string(GameUtil::Time2GemNumber(wait)));
    // A cooldown of 120 with 30 left fills the bar to 1 - 30/120 = 0.75.
    _progress->fillAmount = 1 - static_cast<float>(wait) / static_cast<float>(whole);
    return wait > 0;
}

}  // namespace game
