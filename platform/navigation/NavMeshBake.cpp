/*
 * Turns a NavMeshPlan into the bytes of a Detour mesh. Bake checks the plan and hands it to
 * BuildPolygons, which has MarkGround lay out a grid of cells, then narrows the walkable ones,
 * groups them into regions and traces those into convex polygons. Bake packs the result with
 * Detour. A step that fails throws through Require, and the Owned holders free whatever was built
 * by then.
 */
#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "platform/core/Error.h"
#include "platform/navigation/NavMesh.h"

namespace platform {
namespace {

// The ground is flat, so heights only have to be consistent. They are in cells.
constexpr int AgentHeight = 3;
constexpr int AgentClimb = 1;
// Paths are searched from edge to edge, and stray from the shortest line where polygons are long.
constexpr float LongestEdge = 3;
// This and the two region sizes count cells, so their real extent follows the plan. With cells of
// 0.1, an island under 8 cells (0.08 square units) is dropped, and regions under 400 cells (4
// square units) are merged into neighbours where possible.
constexpr float EdgeErrorInCells = 1.1f;
constexpr int SmallestRegionInCells = 8;
constexpr int MergedRegionInCells = 400;
constexpr int CornersPerPolygon = 6;

// The deleter is a plain function pointer, so every holder has to be given the free function that
// matches its allocation.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done, std::string_view step) {
    if (!done) throw Error("The navigation mesh could not be baked: {}", step);
}

// The corners go round the outline in order, as rcMarkConvexPolyArea expects. Min (0, 0) and max
// (4, 2) without yaw give (0, 0), (0, 2), (4, 2), (4, 0).
std::array<Vector3, 4> Corners(const GroundRect& rect) {
    const Vector2 centre = (rect.min + rect.max) / 2.0f;
    const Vector2 half = glm::abs(rect.max - rect.min) / 2.0f;
    const auto corner = [&, turn = Euler({0, rect.yaw, 0})](float x, float z) {
        return Vector3(centre.x, 0, centre.y) + turn * Vector3(x * half.x, 0, z * half.y);
    };
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

// One level floor over the whole plan, on which the rectangles are then marked.
Owned<rcCompactHeightfield> MarkGround(rcContext& context, const NavMeshPlan& plan) {
    Vector3 low(std::numeric_limits<float>::max());
    Vector3 high(std::numeric_limits<float>::lowest());
    for (const GroundRect& rect : plan.walkable) {
        for (const Vector3& corner : Corners(rect)) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    // Leaves a margin of one cell round the plan. The height range also matters: marking later
    // uses it to pick out the floor's spans.
    low -= Vector3(plan.cell);
    high += Vector3(plan.cell, 1, plan.cell);
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, plan.cell, &width, &depth);

    const Owned<rcHeightfield> floor(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *floor, width, depth, &low.x, &high.x, plan.cell, plan.cell), "grid");
    for (int z = 0; z < depth; ++z) {
        for (int x = 0; x < width; ++x) Require(rcAddSpan(&context, *floor, x, z, 0, 1, RC_WALKABLE_AREA, 0), "floor");
    }
    Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, AgentHeight, AgentClimb, *floor, *ground), "ground");

    // Marking passes over cells that are already unwalkable, so the bare floor keeps an area of its own until the end.
    constexpr unsigned char Bare = 1;
    const std::span areas(ground->areas, static_cast<std::size_t>(ground->spanCount));
    std::ranges::fill(areas, Bare);
    const auto mark = [&](const GroundRect& rect, unsigned char area) {
        rcMarkConvexPolyArea(&context, &Corners(rect)[0].x, 4, low.y, high.y, area, *ground);
    };
    // Walkable goes first, because a cell set to RC_NULL_AREA by a blocked rectangle could not be
    // marked again.
    for (const GroundRect& rect : plan.walkable) mark(rect, RC_WALKABLE_AREA);
    for (const GroundRect& rect : plan.blocked) {
        // A wall thinner than a cell could slip between two cell centres.
        const Vector2 lacking = glm::max(Vector2(0), plan.cell * 1.01f - (rect.max - rect.min)) / 2.0f;
        // With cells of 0.1, a wall 0.02 thick lacks 0.081 and grows by 0.0405 on both sides, to
        // 0.101.
        mark({rect.min - lacking, rect.max + lacking, rect.yaw}, RC_NULL_AREA);
    }
    std::ranges::replace(areas, Bare, RC_NULL_AREA);
    return ground;
}

Owned<rcPolyMesh> BuildPolygons(const NavMeshPlan& plan) {
    rcContext context(false);
    const auto ground = MarkGround(context, plan);
    // Rounds up, but forgives float noise: 0.2 / 0.1 stays 2 cells even if it comes out a hair
    // above, while 0.25 / 0.1 becomes 3.
    const auto cells = [&](float length) { return static_cast<int>(std::ceil(length / plan.cell - 0.001f)); };
    // Taking the margin off here lets path searches treat the agent as a point.
    Require(rcErodeWalkableArea(&context, cells(plan.agentRadius), *ground), "margins");
    // The regions are grown from this distance field, so it has to be built first.
    Require(rcBuildDistanceField(&context, *ground), "distances");
    Require(rcBuildRegions(&context, *ground, 0, SmallestRegionInCells, MergedRegionInCells), "regions");

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);

    Require(rcBuildContours(&context, *ground, EdgeErrorInCells, cells(LongestEdge), *contours), "contours");
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, CornersPerPolygon, *polygons), "polygons");
    return polygons;
}

}  // namespace

std::string NavMesh::Bake(const NavMeshPlan& plan) {
    Require(!plan.walkable.empty() && plan.cell > 0, "nothing is walkable");
    const auto polygons = BuildPolygons(plan);
    // Checked again because the margins can eat up a narrow plan whole.
    Require(polygons->npolys > 0, "nothing is walkable");
    // Detour's query filters pass over a polygon that has no flag set.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams mesh{};
    mesh.verts = polygons->verts;
    mesh.vertCount = polygons->nverts;
    mesh.polys = polygons->polys;
    mesh.polyAreas = polygons->areas;
    mesh.polyFlags = polygons->flags;
    mesh.polyCount = polygons->npolys;
    mesh.nvp = polygons->nvp;
    rcVcopy(mesh.bmin, polygons->bmin);
    rcVcopy(mesh.bmax, polygons->bmax);
    // Vertices are stored in cells, so this has to be the size the grid was built with.
    mesh.cs = mesh.ch = plan.cell;
    mesh.walkableHeight = AgentHeight * plan.cell;
    mesh.walkableClimb = AgentClimb * plan.cell;
    mesh.walkableRadius = plan.agentRadius;
    mesh.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&mesh, &data, &size), "too many polygons");
    // Detour allocated the bytes, so dtFree releases them once the returned string holds its copy.
    const Owned<void> owner(data, dtFree);
    return {data, data + size};
}

}  // namespace platform
