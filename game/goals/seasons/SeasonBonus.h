// How each kind of season reward is shown, and what travels with the claim of one.
#pragma once

#include "game/goals/seasons/SeasonRuntimeInfo.h"
#include "game/staff/skills/SkillBonusInfo.h"

namespace game {

// Shared by the cell's event, the reward view and that view's event.
struct ClaimRewardData : UIArgs {
    ClaimRewardData(int step, bool ofPass, SeasonReward reward) : index(step), vip(ofPass), bonus(reward) {}

    int index;
    bool vip;
    SeasonReward bonus;
    // Of a skill reward: the skill before and after its shards were added.
    SkillBonusInfo oldSkill, newSkill;
};

namespace SeasonBonus {

// Text ids.
struct Texts {
    int name, desc, tips;
};

// An address; empty for an unknown kind.
std::string Icon(const SeasonReward& reward);
// Throws for an unknown kind.
const Texts& TextsOf(SeasonBonusType type);

}  // namespace SeasonBonus
}  // namespace game
