// A skill as the player aims it at a room: what the skill module hands to the world.
#pragma once

#include <vector>

#include "game/Namespace.h"
#include "game/staff/skills/SkillType.h"
#include "game/world/WorldTypes.h"
#include "platform/core/Delegate.h"

namespace game {

struct SkillData {
    SkillType skillType = SkillType::None;
    // 0 while the player is still choosing: rooms then ignore taps.
    int skillId = 0;
    std::vector<SectorType> ValidSectors;
    float value = 0;
    // Seconds, and uses; 0 for no such limit.
    float duration = 0;
    int amount = 0;
    // Called with the id of the tapped room.
    Delegate<void(int)> useCallback;
};

}  // namespace game
