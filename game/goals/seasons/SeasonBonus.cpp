/*
 * Maps each kind of season reward to its icon and text ids through one constant table. Icon builds
 * an asset path from it, and TextsOf hands out a reference that stays valid while the program
 * runs.
 */
#include "game/goals/seasons/SeasonBonus.h"

#include <map>

#include "framework/util/StringUtil.h"

namespace game::SeasonBonus {
namespace {

struct Look {
    std::string_view icon;
    Texts texts;
};

const std::map<SeasonBonusType, Look> Looks{
    {SeasonBonusType::Cash, {"cash", {60001, 60002, 100041}}},
    {SeasonBonusType::Gem, {"gem", {60003, 60004, 100042}}},
    {SeasonBonusType::Token, {"token", {60005, 60006, 100043}}},
    {SeasonBonusType::Story, {"clue", {60007, 60008, 100044}}},
    {SeasonBonusType::Skill, {"skill_0{0}", {60009, 60010, 100045}}},
};

}  // namespace

std::string Icon(const SeasonReward& reward) {
    const auto look = Looks.find(reward.type);
    if (look == Looks.end()) return {};
    // The skill icon holds a placeholder for param, so a param of 3 ends in
    // reward_icon_skill_03.png. The other icons have none and ignore it.
    return fmt::format("Assets/GameRes/Texture/Season/reward_icon_{}.png",
                       StringUtil::Format(look->second.icon, reward.param));
}

const Texts& TextsOf(SeasonBonusType type) { return Looks.at(type).texts; }

}  // namespace game::SeasonBonus
