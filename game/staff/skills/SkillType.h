// What a room skill does. Tables and save records carry these as numbers.
#pragma once

namespace game {

enum class SkillType { None, AddRevenue, SubServeTime, AddCustomer, AddSpeed, FinishCleanBacker, FinishTraining };

}  // namespace game
