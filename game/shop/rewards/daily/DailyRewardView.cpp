/*
 * Fills the calendar from the record once, as the dialog opens. The view changes nothing itself: a
 * claim goes out as an event, and the dialog is closed afterwards rather than redrawn.
 */
#include "game/shop/rewards/daily/DailyRewardView.h"

#include "framework/util/UnitConversion.h"

namespace game {
namespace {

constexpr int DayText = 256;

}  // namespace

void DailyRewardView::OnShow() {
    UIController::OnShow();
    const DailyRewardModel& progress = *Data<DailyRewardViewData>().data;
    // After three claims an open day marks index 3. Once that is claimed the count is 4, and index
    // 3 stays marked. When all seven are claimed, the last remains marked.
    const int today = progress.CanClaimed() ? progress.claimNumber : progress.claimNumber - 1;
    for (int day = 0; const DailyRewardInfo& reward : DailyRewards) {
        const DailyItem& item = *_dailyItems.at(static_cast<std::size_t>(day));
        SetText(item.title, DayText, day + 1);
        SetText(item.rewardName, reward.name);
        item.rewardIcon->sprite = LoadAsset<Sprite>(reward.rewardIcon);
        item.quantity->SetText("x" + UnitConversion::Convert(reward.rewardNumber));
        item.todayNode->SetActive(day == today);
        item.claimNode->SetActive(day < progress.claimNumber);
        ++day;
    }
    _claimBtn->interactable = progress.CanClaimed();
}

void DailyRewardView::OnClickEvent(std::string_view button) {
    Route(button, {{"ClaimBtn", Events::Claim}, {"CloseBtn", Events::Close}});
}

}  // namespace game
