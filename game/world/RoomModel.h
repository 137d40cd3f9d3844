// The save record of every room. Times are Unix seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/save/DataModel.h"
#include "framework/util/TimeUtil.h"
#include "game/Namespace.h"
#include "game/staff/skills/SkillType.h"

namespace game {

// A skill that was cast on a room and lasts for so many uses, or until a time.
struct RoomSkillModelInfo {
    SkillType Type = SkillType::None;
    float Value = 0;
    int Amount = 0;
    int TotalAmount = 0;
    TimeStamp EndTime = 0;
    TimeStamp Duration = 0;
    DESCRIBE(RoomSkillModelInfo, (), Type, Value, Amount, TotalAmount, EndTime, Duration)
};

struct RoomModelInfo {
    int ID = 0;
    int Level = 0;
    // 0 unless a build or upgrade runs.
    TimeStamp UpgradeEndTime = 0;
    // A serial; 0 for none.
    std::uint32_t employee = 0;
    // In the order of the current level's add-on group.
    std::vector<int> AddonLevels;
    std::vector<RoomSkillModelInfo> skills;
    // 1 while a video may still shorten the running or the next upgrade.
    int SpeedUp = 1;
    DESCRIBE(RoomModelInfo, (), ID, Level, UpgradeEndTime, employee, AddonLevels, skills, SpeedUp)
};

struct RoomModel : DataModel<RoomModel> {
    // Throws when the id is there already.
    void AddInfo(std::shared_ptr<RoomModelInfo> info);
    std::shared_ptr<RoomModelInfo> GetInfo(int id) const;
    bool Contain(int id) const { return GetInfo(id) != nullptr; }
    void OnAfterDeserialize() override;

    std::vector<std::shared_ptr<RoomModelInfo>> RoomModelInfos;
    DESCRIBE(RoomModel, (), RoomModelInfos)
};

}  // namespace game
