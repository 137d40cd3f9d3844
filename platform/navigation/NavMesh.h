// The walkable part of flat ground (y = 0), baked from the rectangles of a floor plan, and the paths across it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/Assets.h"
#include "platform/core/Math.h"

namespace platform {

// Corners as (x, z), turned by `yaw` degrees about the centre.
struct GroundRect {
    Vector2 min{0};
    Vector2 max{0};
    float yaw = 0;
};

struct NavMeshPlan {
    std::vector<GroundRect> walkable;
    // These win where the two overlap.
    std::vector<GroundRect> blocked;
    // How far paths keep from every edge; rounded up to whole cells.
    float agentRadius = 0.2f;
    float cell = 0.1f;
};

class NavMesh : public AssetBase {
public:
    // Too slow for start-up on a whole world: the content builder stores the bytes. Throws if nothing is walkable.
    static std::string Bake(const NavMeshPlan& plan);
    // A <NavMesh>, with either the bytes as Base64 in `baked` or <Walkable> and <Blocked> rectangles to bake now.
    static Asset<NavMesh> Read(const Element& declaration);

    explicit NavMesh(std::string baked);
    ~NavMesh() override;

    // The walkable point that is closest, however far away.
    Vector3 Nearest(Vector3 point) const;
    // The corners of a walk from the walkable point nearest to `from` to the nearest point to `to` that can be reached
    // from there. There is always at least one.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;

private:
    class Query;

    std::unique_ptr<Query> _query;
};

}  // namespace platform
