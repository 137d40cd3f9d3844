// What a cleaner has been told to clean, as its row and its panel show it.
#pragma once

#include <optional>

#include "game/staff/technology/TechnologyTree.h"
#include "game/world/SimWorldData.h"

namespace game {

// An index into SimWorldConst::CleanTargetList. None for other rooms, and until the choice has been researched.
inline std::optional<int> CleanTargetOf(const RoomData& cube) {
    const SimWorldData& world = cube.World();
    if (cube.sectorType != SectorType::CleaningCube || cube.GetLevel() == 0) return std::nullopt;
    if (!Module<TechnologyTree>()->IsTechnologyActive(world.Info().CleanTargetPreTech, 1)) return std::nullopt;
    return world.GetCleanTarget(RoomNumber(cube.id) - 1);
}

}  // namespace game
