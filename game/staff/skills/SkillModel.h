// The save record of skills: those that are owned, the shards towards their next levels, and the energy.
#pragma once

#include <vector>

#include "framework/save/DataModel.h"
#include "framework/util/TimeUtil.h"
#include "game/Namespace.h"

namespace game {

struct SkillModelInfo {
    int ID = 0;
    int Level = 0;
    // The end of the cooldown.
    TimeStamp CanUseTime = 0;
    DESCRIBE(SkillModelInfo, (), ID, Level, CanUseTime)
};

struct DebrisModelInfo {
    int SkillId = 0;
    int Number = 0;
    DESCRIBE(DebrisModelInfo, (), SkillId, Number)
};

struct SkillModel : DataModel<SkillModel> {
    void DefaultInit() override { SetEnergy(0); }

    // Null when there is none; good until one is added.
    SkillModelInfo* GetSkillModelInfo(int skillId);
    DebrisModelInfo* GetDebrisModelInfo(int skillId);
    int GetLevel(int skillId);

    void AddDebris(int skillId, int debris);
    // Turns that many shards into a level, if they are there.
    bool UpgradeSkill(int skillId, int cost);
    void SetEnergy(int value);

    std::vector<SkillModelInfo> SkillModelInfos;
    std::vector<DebrisModelInfo> DebrisModelInfos;
    // Seconds of energy, as they stood at that time.
    int EnergyValue = 0;
    TimeStamp SyncEnergyTime = 0;
    bool FuncLock = true;
    DESCRIBE(SkillModel, (), SkillModelInfos, DebrisModelInfos, EnergyValue, SyncEnergyTime, FuncLock)
};

}  // namespace game
