// Carries its node along a WaypointPath at an even speed, in game time, facing the way it goes.
#pragma once

#include "platform/core/Delegate.h"
#include "platform/navigation/Route.h"
#include "platform/navigation/WaypointPath.h"

namespace platform {

class PathMover : public Component {
public:
    // Ends any trip and puts the node at the start of the path, facing along it.
    void PlaceAtStart(const WaypointPath& path);
    // Begins a trip from the start of the path.
    void StartMove(const WaypointPath& path);
    // Ends the trip where it is, without `onEnd`.
    void Stop() { _route = {}; }
    bool IsMoving() const { return !_route.IsEmpty(); }

    float speed = 1;
    float angularSpeed = 360;  // degrees a second
    // Called once for every trip that reaches its end.
    Action onEnd;

private:
    void Update() override;

    Route _route;

    DESCRIBE(PathMover, (), speed, angularSpeed)
};

}  // namespace platform
