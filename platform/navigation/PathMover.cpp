/*
 * StartMove turns the path's points into a Route, and Update advances it each frame, moving and
 * turning the node until the end. An empty route means no trip.
 */
#include "platform/navigation/PathMover.h"

#include "platform/core/Clock.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void PathMover::PlaceAtStart(const WaypointPath& path) {
    Stop();
    const std::vector<Vector3> points = path.Points();
    Node().SetPositionAndRotation(points[0], LookRotation(points[1] - points[0]));
}

void PathMover::StartMove(const WaypointPath& path) {
    PlaceAtStart(path);
    _route = Route(path.Points());
}

void PathMover::Update() {
    if (!IsMoving()) return;
    const float delta = Clock::DeltaTime();
    if (_route.Advance(speed * delta) > 0) {
        const Quaternion facing = LookRotation(_route.Heading());
        Node().SetPositionAndRotation(_route.Position(),
                                      RotateTowards(Node().Rotation(), facing, angularSpeed * delta));
    }
    if (!_route.IsAtEnd()) return;
    // The route is cleared before the callback, so that onEnd can start the next trip without
    // losing it.
    Stop();
    onEnd();
}

}  // namespace platform
