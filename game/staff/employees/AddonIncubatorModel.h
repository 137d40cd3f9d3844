// The save record of the trainings: at most one for each employee.
#pragma once

#include <algorithm>

#include "framework/util/TimeUtil.h"
#include "game/staff/employees/EmployeeModel.h"

namespace game {

struct AddonIncubatorInfo {
    // Whole seconds.
    TimeStamp Remaining() const { return std::max<TimeStamp>(EndTime - TimeUtil::GetTimeStamp(), 0); }

    // The employee's serial.
    std::uint32_t Target = 0;
    int TrainingMode = 0;
    TimeStamp EndTime = 0;
    // The offers; none until the training has ended.
    std::vector<EmployeeAddonModelInfo> AddonModelInfos;
    DESCRIBE(AddonIncubatorInfo, (), Target, TrainingMode, EndTime, AddonModelInfos)
};

struct AddonIncubatorModel : DataModel<AddonIncubatorModel> {
    void DefaultInit() override { CurrentSerial = 1; }

    // Good until a training is added or removed.
    AddonIncubatorInfo* GetAddonIncubator(std::uint32_t target) {
        const auto found = std::ranges::find(IncubatorInfos, target, &AddonIncubatorInfo::Target);
        return found == IncubatorInfos.end() ? nullptr : &*found;
    }
    void RemoveAddonIncubator(std::uint32_t target) {
        std::erase_if(IncubatorInfos, [target](const AddonIncubatorInfo& info) { return info.Target == target; });
    }

    std::vector<AddonIncubatorInfo> IncubatorInfos;
    // Stored, but not used.
    int CurrentSerial = 0;
    DESCRIBE(AddonIncubatorModel, (), IncubatorInfos, CurrentSerial)
};

}  // namespace game
