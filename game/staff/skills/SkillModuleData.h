// The rules of skills: shards and levels, the pool of energy that fills by one unit a second, and what a cast costs.
// Nothing here saves.
#pragma once

#include <optional>

#include "game/staff/skills/SkillData.h"
#include "game/staff/skills/SkillDataTable.h"
#include "game/staff/skills/SkillModel.h"

namespace game {

enum class SkillCastResult { Success, CoolingDown, NotEnoughEnergy, PoolTooSmall, NotOwned = 101 };

// A skill as it stands at one moment.
struct SkillObject {
    // What the world needs to cast it, but for the callback.
    SkillData Effect() const;
    std::string Description() const;
    // Seconds; 0 when it is ready.
    int CooldownLeft() const;

    const SkillInfo& skillInfo;
    SkillModelInfo skillModelInfo;
    int debris = 0;
};

class SkillModuleData {
public:
    explicit SkillModuleData(std::shared_ptr<SkillModel> model);

    const SkillInfo* GetSkillInfo(int skillId) const { return _skills.SkillInfos.Find(skillId); }
    // None unless the player owns it.
    std::optional<SkillObject> GetSkillObject(int skillId) const;
    void AddDebris(int skillId, int debris);

    int MaxPoint() const;
    int SkillPoint() const { return EnergyValue() / _points.CD; }
    int MaxEnergyValue() const { return MaxPoint() * _points.CD; }
    int EnergyValue() const { return _model->EnergyValue; }
    void AddEnergy(std::int64_t energy);
    // Adds the seconds since the energy was last set. False if that was within this second.
    bool GatherEnergy();

    // On success the energy is spent and the cooldown has begun; otherwise nothing has changed.
    SkillCastResult UseSkill(int skillId);
    // The seconds that gems can skip after such a refusal: the skill's cooldown, or else the refill of the whole pool.
    int WaitAfter(SkillCastResult refusal, int skillId) const;
    void SkipWait(SkillCastResult refusal, int skillId);

private:
    const SkillDataTable& _skills;
    const SkillPointInfo& _points;
    std::shared_ptr<SkillModel> _model;
};

}  // namespace game
