/*
 * Checks the arithmetic of a season's track on small tables, without a running game: how total
 * experience becomes a level and a remainder, which rewards can be claimed, and which icon each
 * one gets.
 */
#include "game/goals/seasons/SeasonRuntimeInfo.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// BonusExp holds the cost of each step, not running totals: the levels are reached at 10, 30 and
// 60.
const SeasonInfo ThreeSteps{
    .ServeExp = 10, .VipServeExp = 20, .BonusExp = {10, 20, 30}, .HappyGuide = 1, .BadGuide = 2};

SeasonRuntimeInfo WithExp(int exp) {
    return {ThreeSteps, std::make_shared<SeasonModelInfo>(SeasonModelInfo{.Exp = exp})};
}

TEST(SeasonRuntimeInfoTest, ExperienceClimbsTheSteps) {
    // 35 is 5 past the 30 needed for level 2, so 5 of 30. From 60 on the remainder stays at 30 and
    // the ending changes from the bad guide to the happy one.
    const struct {
        int exp, level, within, step, ending;
    } cases[] = {{0, 0, 0, 10, 2},   {30, 2, 0, 30, 2},  {35, 2, 5, 30, 2},
                 {59, 2, 29, 30, 2}, {60, 3, 30, 30, 1}, {75, 3, 30, 30, 1}};
    for (const auto& [exp, level, within, step, ending] : cases) {
        const auto season = WithExp(exp);
        EXPECT_EQ(std::tuple(season.CurLevel(), season.CurExp(), season.CurMaxExp(), season.EndingGuide()),
                  std::tuple(level, within, step, ending))
            << exp;
    }
}

TEST(SeasonRuntimeInfoTest, EachReachedRewardIsClaimedOnceAndOnlyTheNewestLightsTheBadge) {
    EXPECT_FALSE(WithExp(0).IsCurBonusClaimAble(true));
    auto season = WithExp(30);
    // 30 experience opens indexes 0 and 1. Index 2 is not reached, and -1 and 3 lie outside the
    // list.
    for (const int index : {-1, 2, 3}) EXPECT_FALSE(season.Claim(index, false)) << index;
    EXPECT_TRUE(season.Claim(1, false));
    EXPECT_FALSE(season.Claim(1, false));
    EXPECT_FALSE(season.IsCurBonusClaimAble(false));
    EXPECT_TRUE(season.IsCurBonusClaimAble(true));
    // Index 0 is still unclaimed, though the badge ignores it.
    EXPECT_TRUE(season.HasValidBonus(false));
}

TEST(SeasonRuntimeInfoTest, EachRewardFindsItsIconInTheListOfKindsThenSkills) {
    using enum SeasonBonusType;
    const SeasonInfo kinds{.BonusExp = {1, 1, 1, 1, 1, 1, 1, 1, 1},
                           .BonusType = {Cash, Gem, Token, Story, Skill, Skill, Skill, None, SeasonBonusType{6}},
                           .BonusNumber = {1, 1, 1, 1, 1, 1, 1, 1, 1},
                           .BonusParam = {0, 0, 0, 114, 1, 6, 0, 0, 0}};
    const SeasonRuntimeInfo season(kinds, std::make_shared<SeasonModelInfo>());
    using Icons = std::vector<int>;
    Icons icons;
    for (int index = -1; index <= 9; ++index) icons.push_back(season.GetBonusIconIndex(index, false));
    constexpr int No = SeasonRuntimeInfo::NoIcon;
    // Skills follow the four other kinds, so skill 1 has icon 4 and skill 6 has icon 9. Skill 0,
    // unknown kinds and indexes outside the list have none.
    EXPECT_EQ(icons, (Icons{No, 0, 1, 2, 3, 4, 9, No, No, No, No}));
}

}  // namespace
}  // namespace game
