// The rules that the game's code relies on the floor plan to keep. A way-point that is missing silently becomes the
// origin, and one that is walled in leaves its customer short of it, so both are looked for here.
#pragma once

#include <string>
#include <vector>

#include "game/world/RoomDataTable.h"
#include "tools/content/FloorPlan.h"

namespace tools {

// One line for each broken rule.
std::vector<std::string> CheckFloorPlan(const FloorPlan& plan, const game::RoomDataTable& rooms);

}  // namespace tools
