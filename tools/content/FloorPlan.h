// The world's floor plan, surveyed. Placements, way-points and walkable ground all come from the marks (plan:…) in the
// plan and in the models that it places, so a chair and the point where one sits on it cannot drift apart.
#pragma once

#include <string>
#include <vector>

#include "game/world/SimWorldAssets.h"
#include "game/world/SpikeDataTable.h"
#include "platform/assets/Catalog.h"
#include "platform/navigation/NavMesh.h"
#include "tools/content/ContentBuilder.h"

namespace tools {

struct FloorPlan {
    static constexpr char Address[] = "World/FloorPlan";
    static constexpr char NavMeshAddress[] = "World/NavMesh";

    // The ground of one room or cube.
    struct Lot {
        int id = 0;
        platform::Vector3 center{0};
        // Along X and Z.
        platform::Vector2 size{0};
        // How many seats, spots or cages there is room for; 0 where capacity takes no space.
        int capacity = 0;
    };

    // Throws an Error that names the mark at fault.
    static FloorPlan Survey(const platform::Catalog& catalog);

    // Null when no lot has that id.
    const Lot* FindLot(int id) const;

    std::vector<Lot> lots;
    game::SimWorldAssets placements;
    game::SpikeDataTable wayPoints;
    platform::NavMeshPlan ground;
};

// The builder's step: writes the two tables, and declares the baked navigation mesh.
void BuildWorld(const ContentFolders& folders);

}  // namespace tools
