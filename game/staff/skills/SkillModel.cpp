/*
 * Finds entries by a linear search on the skill's id and appends one when the first shards or the
 * first level arrive. Ids are not checked and levels are not capped here; SkillModuleData does
 * both before it calls.
 */
#include "game/staff/skills/SkillModel.h"

#include <algorithm>

namespace game {

SkillModelInfo* SkillModel::GetSkillModelInfo(int skillId) {
    const auto found = std::ranges::find(SkillModelInfos, skillId, &SkillModelInfo::ID);
    return found == SkillModelInfos.end() ? nullptr : &*found;
}

DebrisModelInfo* SkillModel::GetDebrisModelInfo(int skillId) {
    const auto found = std::ranges::find(DebrisModelInfos, skillId, &DebrisModelInfo::SkillId);
    return found == DebrisModelInfos.end() ? nullptr : &*found;
}

int SkillModel::GetLevel(int skillId) {
    const SkillModelInfo* skill = GetSkillModelInfo(skillId);
    return skill ? skill->Level : 0;
}

void SkillModel::AddDebris(int skillId, int debris) {
    DebrisModelInfo* shards = GetDebrisModelInfo(skillId);
    (shards ? *shards : DebrisModelInfos.emplace_back(skillId)).Number += debris;
}

// The first upgrade appends the skill at level 0 and raises it to 1, and that entry is what makes
// it owned. Without enough shards nothing changes.
bool SkillModel::UpgradeSkill(int skillId, int cost) {
    DebrisModelInfo* shards = GetDebrisModelInfo(skillId);
    if (!shards || shards->Number < cost) return false;
    shards->Number -= cost;
    SkillModelInfo* skill = GetSkillModelInfo(skillId);
    ++(skill ? *skill : SkillModelInfos.emplace_back(skillId)).Level;
    return true;
}

// Value and stamp move together, or the same seconds would be gathered twice.
void SkillModel::SetEnergy(int value) {
    EnergyValue = value;
    SyncEnergyTime = TimeUtil::GetTimeStamp();
}

}  // namespace game
