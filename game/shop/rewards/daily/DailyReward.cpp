/*
 * Opens the reward dialog and hands over what is claimed in it. Activate waits for the stars, sets
 * the player's daily reward flag and lets the dialog pop up if a claim is open; the main menu can
 * open it too. OnClaimReward gives the reward, moves the record on, saves it and closes the
 * dialog, and clears the flag after the last reward.
 */
#include "game/shop/rewards/daily/DailyReward.h"

#include "game/shell/hud/MainMenuView.h"
#include "game/shell/module/AutoPopManager.h"
#include "game/shell/player/StarGate.h"
#include "game/shop/rewards/Rewards.h"
#include "game/shop/rewards/daily/DailyRewardView.h"

namespace game {
namespace {

void Give(const DailyRewardInfo& reward) {
    constexpr const char* Source = "daily_reward";
    constexpr int CommonChannel = 5, RareChannel = 6, EpicChannel = 7;
    switch (reward.rewardType) {
        using enum DailyRewardInfo::RewardType;
        case Cash: return Rewards::Give(ItemType::Cash, reward.rewardNumber, Source);
        case Gem: return Rewards::Give(ItemType::Gem, reward.rewardNumber, Source);
        case Token: return Rewards::Give(ItemType::Token, reward.rewardNumber, Source);
        // Detached, so the claim is recorded and saved without waiting for the newcomer's view to
        // open.
        case CommonEmployee: return Rewards::GiveEmployee(CommonChannel, Source).Detach();
        case RareEmployee: return Rewards::GiveEmployee(RareChannel, Source).Detach();
        case EpicEmployee: return Rewards::GiveEmployee(EpicChannel, Source).Detach();
    }
}

}  // namespace

Task<> DailyReward::Load() {
    OnViewEvent<MainMenuView>(MainMenuView::Events::DailyReward, &DailyReward::ShowDailyRewardView);
    OnViewEvent<DailyRewardView>(DailyRewardView::Events::Claim, &DailyReward::OnClaimReward);
    CloseOnViewEvent<DailyRewardView>();
    Activate().Detach();
    return {};
}

Task<> DailyReward::Activate() {
    co_await WaitForStars(*this, ActiveStar);
    Module<Player>()->SetDailyRewardEnable(!_model->IsEnd());
    if (_model->CanClaimed()) {
        AutoPopUI<DailyRewardView>("DailyRewardView", Spawn<DailyRewardViewData>(_model), AutoPopPriority::DailyReward);
    }
}

Task<> DailyReward::ShowDailyRewardView() {
    if (HasUI<DailyRewardView>()) co_return;
    co_await ShowUI<DailyRewardView>("DailyRewardView", Spawn<DailyRewardViewData>(_model));
}

Task<> DailyReward::OnClaimReward() {
    // Checked again here because the event can arrive more than once before the dialog has closed;
    // a second one finds today's claim made and gives nothing.
    if (_model->CanClaimed()) {
        // The number of claims made is also the index of the next reward: after two claims, index
        // 2 gives the epic employee.
        Give(DailyRewards.at(static_cast<std::size_t>(_model->claimNumber)));
        ++_model->claimNumber;
        // CanClaimed compares this with the current day's midnight: equal for the rest of today,
        // smaller from tomorrow on.
        _model->claimTime = TimeUtil::GetTodayTimeStamp();
        SaveRecord(_model);
    }
    co_await CloseUI<DailyRewardView>();
    if (_model->IsEnd()) Module<Player>()->SetDailyRewardEnable(false);
}

}  // namespace game
