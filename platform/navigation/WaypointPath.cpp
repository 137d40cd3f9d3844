/*
 * Awake parses the points and lists the path in a static RefList, which Find searches by node
 * name.
 */
#include "platform/navigation/WaypointPath.h"

#include "platform/core/Parse.h"
#include "platform/core/RefList.h"
#include "platform/core/Static.h"
#include "platform/scene/SceneObject.h"

namespace platform {

Ref<WaypointPath> WaypointPath::Find(std::string_view name) {
    Ref<WaypointPath> found;
    Static<RefList<WaypointPath>>().ForEach([&](WaypointPath& path) {
        // The first listed path wins when names repeat.
        if (!found && path.Node().Name() == name) found = &path;
    });
    return found;
}

void WaypointPath::Awake() {
    for (const std::string_view point : SplitWords(_points, ",;")) {
        if (!Trim(point).empty()) _local.push_back(Parse<Vector3>(point));
    }
    // Thrown before the path is listed, so whoever finds one can rely on points[0] and points[1].
    if (_local.size() < 2) throw Error("The path {} needs at least two points", Node().Path());
    Static<RefList<WaypointPath>>().Add(this);
}

// Transformed anew on each call, so the points follow a node that has moved.
std::vector<Vector3> WaypointPath::Points() const {
    std::vector<Vector3> points;
    for (const Vector3& point : _local) points.push_back(Node().TransformPoint(point));
    return points;
}

}  // namespace platform
