/*
 * Answers two questions about walkable ground with the Detour library: the nearest point on it and
 * a path over it. NavMesh hands both to its Query, which takes over the baked bytes, numbers the
 * polygons by connected island and then serves lookups; Locate finds the polygon for a point, and
 * FindPath builds on it. Read gets the bytes from the declaration's text or by baking its
 * rectangles. Points and paths come out at height 0.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <optional>

#include "platform/assets/Element.h"
#include "platform/storage/Crypto.h"

namespace platform {

class NavMesh::Query {
public:
    struct Place {
        dtPolyRef polygon = 0;
        Vector3 point{0};
    };

    explicit Query(std::string baked) : _data(std::move(baked)) {
        auto* bytes = reinterpret_cast<unsigned char*>(_data.data());
        // The size is checked first because init reads the header. Its flag 0 leaves the bytes in
        // the string's ownership.
        if (_data.size() < sizeof(dtMeshHeader) ||
            dtStatusFailed(_mesh.init(bytes, static_cast<int>(_data.size()), 0))) {
            throw Error("The navigation mesh is damaged");
        }
        _tile = std::as_const(_mesh).getTile(0);
        const int count = _tile->header->polyCount;
        if (dtStatusFailed(_search.init(&_mesh, std::clamp(count, 64, 0xFFFF)))) throw Error("No memory for paths");
        // A corridor holds each polygon at most once, so the count is enough; the corners also
        // need room for both ends.
        _corridor.resize(count);
        _corners.resize(count + 2);
        FindIslands();
    }

    Place Locate(Vector3 point, std::optional<int> island = std::nullopt) const {
        constexpr Vector3 Reach(1);
        point.y = 0;
        Place place;
        _search.findNearestPoly(&point.x, &Reach.x, &_filter, &place.polygon, &place.point.x);
        // The box searched reaches 1 along each axis, so its corners lie 1.41 away or more. A find
        // beyond 1 may be beaten by ground just outside the box, so the slow search decides.
        const bool found = place.polygon && glm::distance(place.point, point) <= Reach.x;
        if (!found || (island && IslandOf(place.polygon) != island)) place = SearchEverywhere(point, island);
        place.point.y = 0;
        return place;
    }

    std::vector<Vector3> FindPath(Vector3 from, Vector3 to) {
        const Place start = Locate(from);
        // Held to the start's island, so a target that cannot be reached becomes the nearest point
        // that can.
        const Place end = Locate(to, IslandOf(start.polygon));
        int polygons = 0;
        _search.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &_filter, _corridor.data(),
                         &polygons, static_cast<int>(_corridor.size()));
        int corners = 0;
        _search.findStraightPath(&start.point.x, &end.point.x, _corridor.data(), polygons, &_corners[0].x, nullptr,
                                 nullptr, &corners, static_cast<int>(_corners.size()));

        // The corridor is chosen by the middles of edges and may take a needless bend: leave out every corner that can
        // be seen past.
        std::vector<Vector3> path{start.point};
        for (int i = 1; i < corners; ++i) {
            // With corners S, A, B, E, A is dropped when B is visible from S; then E is tried from
            // S. The last corner has no next one and is kept. If the search finds nothing, the
            // path is the start alone.
            if (i + 1 < corners && IsClear(path.back(), _corners[i + 1])) continue;
            path.emplace_back(_corners[i].x, 0, _corners[i].z);
        }
        return path;
    }

private:
    dtPolyRef RefOf(std::size_t index) const { return _mesh.getPolyRefBase(_tile) | static_cast<dtPolyRef>(index); }
    int IslandOf(dtPolyRef polygon) const { return _islands[_mesh.decodePolyIdPoly(polygon)]; }

    void FindIslands() {
        constexpr int Unvisited = -1;
        _islands.assign(_tile->header->polyCount, Unvisited);
        for (unsigned seed = 0; seed < _islands.size(); ++seed) {
            // Floods along the links from each polygon not yet numbered. An island takes the
            // number of its lowest polygon: with 0-1-2 and 3-4 linked, the numbers are 0, 0, 0, 3,
            // 3.
            for (std::vector<unsigned> open{seed}; !open.empty();) {
                const unsigned index = open.back();
                open.pop_back();
                if (_islands[index] != Unvisited) continue;
                _islands[index] = static_cast<int>(seed);
                for (auto link = _tile->polys[index].firstLink; link != DT_NULL_LINK; link = _tile->links[link].next) {
                    open.push_back(_mesh.decodePolyIdPoly(_tile->links[link].ref));
                }
            }
        }
    }

    Place SearchEverywhere(Vector3 point, std::optional<int> island) const {
        Place best;
        for (std::size_t i = 0; i < _islands.size(); ++i) {
            if (island && _islands[i] != island) continue;
            Place place{RefOf(i)};
            _search.closestPointOnPolyBoundary(place.polygon, &point.x, &place.point.x);
            if (!best.polygon || glm::distance(place.point, point) < glm::distance(best.point, point)) best = place;
        }
        return best;
    }

    bool IsClear(Vector3 from, Vector3 to) const {
        // Corners lie on the edge of the mesh, where a ray may count as blocked before it has left.
        constexpr float Inset = 0.01f;
        const Vector3 first = MoveTowards(from, to, Inset);
        const Vector3 last = MoveTowards(to, from, Inset);
        const Place start = Locate(first);
        // The inset start is off the mesh, so the line leaves it at once.
        if (glm::distance(start.point, first) > Inset / 100) return false;
        dtRaycastHit hit{};
        // Detour sets t to FLT_MAX when the ray meets no wall.
        return dtStatusSucceed(_search.raycast(start.polygon, &first.x, &last.x, &_filter, 0, &hit)) && hit.t >= 1;
    }

    // The mesh works in place on these bytes.
    std::string _data;
    // Declared after the bytes it points into, so that it is destroyed before them.
    dtNavMesh _mesh;
    dtNavMeshQuery _search;
    dtQueryFilter _filter;
    const dtMeshTile* _tile = nullptr;
    // For each polygon, a number that it shares with all those that can be reached from it.
    std::vector<int> _islands;
    std::vector<dtPolyRef> _corridor;
    std::vector<Vector3> _corners;
};

Asset<NavMesh> NavMesh::Read(const Element& declaration) {
    declaration.AllowOnly({"address", "baked", "agentRadius", "cell"});
    // Baked bytes take precedence, and child elements are then not read.
    if (const std::string* baked = declaration.Find("baked")) return std::make_shared<NavMesh>(FromBase64(*baked));

    NavMeshPlan plan;
    plan.agentRadius = declaration.GetOr("agentRadius", plan.agentRadius);
    plan.cell = declaration.GetOr("cell", plan.cell);
    for (const Element& element : declaration.children) {
        if (element.name != "Walkable" && element.name != "Blocked") element.Fail("is not <Walkable> or <Blocked>");
        element.AllowOnly({"rect", "yaw"});
        const auto rect = element.Get<Vector4>("rect");
        auto& rects = element.name == "Walkable" ? plan.walkable : plan.blocked;
        rects.push_back({{rect[0], rect[1]}, {rect[2], rect[3]}, element.GetOr("yaw", 0.0f)});
    }
    return std::make_shared<NavMesh>(Bake(plan));
}

NavMesh::NavMesh(std::string baked) : _query(std::make_unique<Query>(std::move(baked))) {}
NavMesh::~NavMesh() = default;

Vector3 NavMesh::Nearest(Vector3 point) const { return _query->Locate(point).point; }
// Writes to buffers in the shared Query despite the const, so two paths must not be sought at the
// same time.
std::vector<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to) const { return _query->FindPath(from, to); }

}  // namespace platform
