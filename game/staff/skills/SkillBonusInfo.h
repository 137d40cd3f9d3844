// A skill's level and its progress to the next, for the screens that hand out shards.
#pragma once

#include <string>

namespace game {

struct SkillBonusInfo {
    int level = 0;
    std::string desc;
    int curPieces = 0;
    int totalPieces = 0;
};

}  // namespace game
