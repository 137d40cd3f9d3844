/*
 * Joins the skill tables with the save record to work out effects, levels, the energy pool and
 * cooldowns. One skill point is _points.CD units of energy; the pool is stored in energy, while
 * costs are given in points. GatherEnergy has to run before UseSkill, because spending stamps the
 * energy anew and seconds not gathered by then are lost.
 */
#include "game/staff/skills/SkillModuleData.h"

#include "framework/tables/DataTableManager.h"
#include "game/staff/technology/TechnologyTree.h"

namespace game {
namespace {

// Entry 0 is never read: level 0 and levels past the end give 0. With {0, 10, 15}, level 2 gives
// 15 and level 3 gives 0.
template <class T>
T AtLevel(const std::vector<T>& values, int level) {
    return level > 0 && level < std::ssize(values) ? values[level] : 0;
}

}  // namespace

SkillData SkillObject::Effect() const {
    const int level = skillModelInfo.Level;
    return {.skillType = skillInfo.SkillType,
            .skillId = skillInfo.ID,
            .ValidSectors = skillInfo.ValidSectors,
            .value = static_cast<float>(AtLevel(skillInfo.Values, level)),
            .duration = AtLevel(skillInfo.Duration, level),
            .amount = AtLevel(skillInfo.amount, level)};
}

std::string SkillObject::Description() const {
    const SkillData effect = Effect();
    return GetText(skillInfo.Description, effect.amount, effect.value, effect.duration);
}

int SkillObject::CooldownLeft() const {
    return static_cast<int>(std::max<TimeStamp>(skillModelInfo.CanUseTime - TimeUtil::GetTimeStamp(), 0));
}

SkillModuleData::SkillModuleData(std::shared_ptr<SkillModel> model)
    : _skills(Table<SkillDataTable>(SkillDataTable::TableName)),
      _points(Table<SkillPointDataTable>(SkillPointDataTable::TableName).SkillPointInfo),
      _model(std::move(model)) {}

std::optional<SkillObject> SkillModuleData::GetSkillObject(int skillId) const {
    const SkillInfo* info = GetSkillInfo(skillId);
    const SkillModelInfo* saved = _model->GetSkillModelInfo(skillId);
    if (!info || !saved) return std::nullopt;
    const DebrisModelInfo* shards = _model->GetDebrisModelInfo(skillId);
    // The saved entry is copied, so later changes have to go to the record and do not show in this
    // object.
    return SkillObject{*info, *saved, shards ? shards->Number : 0};
}

void SkillModuleData::AddDebris(int skillId, int debris) {
    const SkillInfo* info = GetSkillInfo(skillId);
    if (!info) return;
    _model->AddDebris(skillId, debris);
    // UpCost[n] pays for the step from level n to n + 1. With costs of 10 and 20, 35 shards take a
    // new skill to level 2 and leave 5.
    int level = _model->GetLevel(skillId);
    while (level < info->MaxLevel && _model->UpgradeSkill(skillId, info->UpCost.at(level))) ++level;
}

int SkillModuleData::MaxPoint() const {
    return _points.SkillPoint + Module<TechnologyTree>()->GetTechnologyValue(TechnologyId::SkillPoints);
}

void SkillModuleData::AddEnergy(std::int64_t energy) {
    // Added and capped in 64 bits, so a very long absence cannot overflow before the value is
    // narrowed to int.
    _model->SetEnergy(static_cast<int>(std::min<std::int64_t>(EnergyValue() + energy, MaxEnergyValue())));
}

bool SkillModuleData::GatherEnergy() {
    const TimeStamp passed = TimeUtil::GetTimeStamp() - _model->SyncEnergyTime;
    // A clock that was set back gives a negative span: nothing is added, but the new stamp lets
    // counting go on from the present clock.
    if (passed != 0) AddEnergy(std::max<TimeStamp>(passed, 0));
    return passed != 0;
}

SkillCastResult SkillModuleData::UseSkill(int skillId) {
    const auto skill = GetSkillObject(skillId);
    if (!skill) return SkillCastResult::NotOwned;
    const SkillInfo& info = skill->skillInfo;
    // Tested before the cooldown and the energy, since no wait helps when even a full pool is too
    // small, as with 3 points against a cost of 4.
    if (info.Cost > MaxPoint()) return SkillCastResult::PoolTooSmall;
    if (skill->CooldownLeft() > 0) return SkillCastResult::CoolingDown;
    if (info.Cost > SkillPoint()) return SkillCastResult::NotEnoughEnergy;

    // Taking energy rather than points keeps the part of a point already gathered: with a CD of
    // 60, 150 less a cost of 2 points leaves 30.
    _model->SetEnergy(EnergyValue() - info.Cost * _points.CD);
    _model->GetSkillModelInfo(skillId)->CanUseTime = TimeUtil::GetTimeStamp() + info.CD;
    return SkillCastResult::Success;
}

int SkillModuleData::WaitAfter(SkillCastResult refusal, int skillId) const {
    // CoolingDown is returned for owned skills only, so the object exists for the id that was
    // refused.
    return refusal == SkillCastResult::CoolingDown ? GetSkillObject(skillId)->CooldownLeft()
                                                   : MaxEnergyValue() - EnergyValue();
}

void SkillModuleData::SkipWait(SkillCastResult refusal, int skillId) {
    if (refusal == SkillCastResult::CoolingDown) {
        _model->GetSkillModelInfo(skillId)->CanUseTime = TimeUtil::GetTimeStamp();
    } else {
        // A whole pool on top of what is there fills it from any amount, because AddEnergy caps
        // the sum.
        AddEnergy(MaxEnergyValue());
    }
}

}  // namespace game
