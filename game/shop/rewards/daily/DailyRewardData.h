// The seven daily rewards, and the save record of how far the player has come through them.
#pragma once

#include <array>

#include "framework/save/DataModel.h"
#include "framework/util/TimeUtil.h"
#include "game/Namespace.h"

namespace game {

struct DailyRewardInfo {
    enum class RewardType { Cash, Gem, Token, CommonEmployee, RareEmployee, EpicEmployee };

    RewardType rewardType;
    const char* rewardIcon;
    int name;
    int rewardNumber;
};

inline constexpr auto DailyRewards = [] {
    using enum DailyRewardInfo::RewardType;
    constexpr int RareText = 161;
    constexpr int EpicText = 162;
    constexpr int GemText = 164;
    constexpr int TokenText = 143;
    constexpr const char* GemIcon = "Assets/GameRes/UI/Atlas/Shop/icon_gem.png";
    return std::to_array<DailyRewardInfo>({
        {RareEmployee, "Assets/GameRes/UI/Atlas/Shop/icon_rare.png", RareText, 1},
        {Gem, GemIcon, GemText, 20},
        {EpicEmployee, "Assets/GameRes/UI/Atlas/Shop/icon_epic.png", EpicText, 1},
        {Gem, GemIcon, GemText, 30},
        {Token, "Assets/GameRes/UI/Atlas/Shop/icon_token.png", TokenText, 40},
        {Gem, GemIcon, GemText, 50},
        {Gem, GemIcon, GemText, 100},
    });
}();

struct DailyRewardModel : DataModel<DailyRewardModel> {
    bool IsEnd() const { return claimNumber >= std::ssize(DailyRewards); }
    bool CanClaimed() const { return !IsEnd() && claimTime < TimeUtil::GetTodayTimeStamp(); }

    int claimNumber = 0;
    // The local midnight that began the day of the last claim.
    TimeStamp claimTime = 0;
    DESCRIBE(DailyRewardModel, (), claimNumber, claimTime)
};

}  // namespace game
