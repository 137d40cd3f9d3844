// The save records of research: the level of each technology, and the slots in which research runs.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/save/DataModel.h"
#include "framework/util/TimeUtil.h"
#include "game/Namespace.h"

namespace game {

struct TechnologyModelInfo {
    int ID = 0;
    int Level = 0;
    DESCRIBE(TechnologyModelInfo, (), ID, Level)
};

struct TechnologyModel : DataModel<TechnologyModel> {
    int GetLevel(int id) const {
        const auto found = std::ranges::find(Infos, id, &TechnologyModelInfo::ID);
        return found == Infos.end() ? 0 : found->Level;
    }
    // The entry of that technology, made at level 0 when it has none, so that the next save writes it. Good until
    // an entry is added.
    TechnologyModelInfo& GetTechnologyInfo(int id) {
        const auto found = std::ranges::find(Infos, id, &TechnologyModelInfo::ID);
        return found == Infos.end() ? Infos.emplace_back(id) : *found;
    }
    void UpgradeTechnology(int id, int level) { GetTechnologyInfo(id).Level = level; }

    std::vector<TechnologyModelInfo> Infos;
    DESCRIBE(TechnologyModel, (), Infos)
};

struct TechnologyIncubatorInfo {
    bool IsIdle() const { return Target == 0; }
    bool IsDue() const { return !IsIdle() && EndTime <= TimeUtil::GetTimeStamp(); }

    int Serial = 0;
    // The technology under research, 0 while idle, and the level that it will reach.
    int Target = 0;
    int Level = 0;
    TimeStamp EndTime = 0;
    DESCRIBE(TechnologyIncubatorInfo, (), Serial, Target, Level, EndTime)
};

struct TechnologyIncubatorModel : DataModel<TechnologyIncubatorModel> {
    void DefaultInit() override { AddIncubator(); }
    void AddIncubator() { IncubatorInfos.push_back({.Serial = ++CurrentSerial}); }
    // The first slot with that target, so 0 finds an idle one. Good until a slot is added.
    TechnologyIncubatorInfo* GetIncubatorInfo(int target) {
        const auto found = std::ranges::find(IncubatorInfos, target, &TechnologyIncubatorInfo::Target);
        return found == IncubatorInfos.end() ? nullptr : &*found;
    }
    bool HasAd(int target) const { return std::ranges::find(AdList, target) != AdList.end(); }

    std::vector<TechnologyIncubatorInfo> IncubatorInfos;
    // The technologies whose running research a video has shortened.
    std::vector<int> AdList;
    int CurrentSerial = 0;
    DESCRIBE(TechnologyIncubatorModel, (), IncubatorInfos, AdList, CurrentSerial)
};

}  // namespace game
