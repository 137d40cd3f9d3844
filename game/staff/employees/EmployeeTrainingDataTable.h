// The ways in which an employee can be trained for one more add-on.
#pragma once

#include "game/shell/player/ItemType.h"
#include "game/staff/employees/RecruitingDataTable.h"

namespace game {

namespace TrainMode {
inline constexpr int Normal = 1;
inline constexpr int HighLevel = 2;
}  // namespace TrainMode

// Its weights are those of the offers' qualities.
struct EmployeeTrainingInfo : RecruitingInfo {
    int TrainingMode = 0;
    ItemType ConsumptionType = ItemType::Cash;
    int ConsumptionQuantity = 0;
    // How many add-ons are offered at the end.
    int AddonNumber = 0;
    // Seconds.
    int TimeSpent = 0;
    DESCRIBE(EmployeeTrainingInfo, (RecruitingInfo), TrainingMode, ConsumptionType, ConsumptionQuantity, AddonNumber,
             TimeSpent)
};

struct EmployeeTrainingDataTable : DataTable<EmployeeTrainingInfo> {
    static constexpr char TableName[] = "EmployeeTraining";

    OrderedMap<int, EmployeeTrainingInfo> EmployeeTrainingInfos;
    DESCRIBE(EmployeeTrainingDataTable, (), EmployeeTrainingInfos)
};

}  // namespace game
