// What the skill screens are opened with.
#pragma once

#include "framework/ui/UIParameter.h"
#include "game/staff/skills/SkillModuleData.h"

namespace game {

// Shared ownership keeps the rules alive as long as a view holds them, and const lets views read
// but not change them.
struct SkillViewData : UIArgs {
    explicit SkillViewData(std::shared_ptr<const SkillModuleData> data) : skills(std::move(data)) {}

    std::shared_ptr<const SkillModuleData> skills;
};

struct SkillCastFailedViewData : SkillViewData {
    SkillCastFailedViewData(std::shared_ptr<const SkillModuleData> data, int skill, SkillCastResult refusal)
        : SkillViewData(std::move(data)), skillId(skill), status(refusal) {}

    // Worked out on each call, so it shrinks while the dialog is open.
    int Wait() const { return skills->WaitAfter(status, skillId); }

    int skillId;
    SkillCastResult status;
};

}  // namespace game
