/*
 * Counts the videos completed in a day and pays gems for the tiers they reach. Counting, claiming
 * and the new day all change the same record and finish with Publish, which saves it before
 * calling RefreshCall. Load resets a record from an earlier day.
 */
#include "game/shop/rewards/gem_reward/GemReward.h"

#include "framework/bridges/ads/AdsManager.h"
#include "framework/timer/Timer.h"
#include "game/goals/missions/MissionView.h"
#include "game/shop/rewards/Rewards.h"

namespace game {

void GemReward::Init() {
    _model = LoadRecord<GemRewardModel>();
    Entry().Ads().AddCompleteListener({this, &GemReward::CountVideo});
    OnViewEvent<MissionView>(MissionView::Events::ClaimGemReward, &GemReward::ClaimReward);
}

Task<> GemReward::Load() {
    if (_model->updateTime < TimeUtil::GetTodayTimeStamp()) StartNewDay();
    WaitForMidnight();
    return {};
}

void GemReward::ClaimReward() {
    int gems = 0;
    // Pays all newly reached tiers at once. With claim at 0 and tiers 1 and 2 reached, both are
    // paid and claim becomes 2.
    for (int tier = 0; const AwardInfo& award : AwardInfos) {
        if (tier > _model->claim && award.videoNumber <= _model->videoNumber) {
            _model->claim = tier;
            gems += award.gemNumber;
        }
        ++tier;
    }
    if (gems == 0) return;
    Rewards::Give(ItemType::Gem, gems, "daily_gem_reward");
    Publish();
}

void GemReward::StartNewDay() {
    *_model = {};
    _model->updateTime = TimeUtil::GetTodayTimeStamp();
    Publish();
}

void GemReward::WaitForMidnight() {
    const auto onMidnight = [this] {
        StartNewDay();
        WaitForMidnight();
    };
    // The extra second carries the timer past midnight, so that StartNewDay stamps the new day and
    // not the old one.
    const TimeStamp wait = TimeUtil::GetTomorrowTimeStamp() - TimeUtil::GetTimeStamp() + 1;
    Entry().Timer().OpenCountdownOneSecond(static_cast<double>(wait), {this, onMidnight}, true);
}

void GemReward::CountVideo() {
    ++_model->videoNumber;
    Publish();
}

void GemReward::Publish() {
    SaveRecord(_model);
    RefreshCall();
}

}  // namespace game
