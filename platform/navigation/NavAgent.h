// Walks its node over the scene's navigation mesh, in game time, through other agents. Enabling it puts the node on the
// nearest walkable ground; disabling it drops its path.
#pragma once

#include <optional>

#include "platform/navigation/Route.h"
#include "platform/scene/Component.h"

namespace platform {

class NavAgent : public Component {
public:
    NavAgent() = default;
    // For an agent that must not touch the ground yet.
    explicit NavAgent(bool enabled) { SetEnabled(enabled); }

    // The path is pending until the agent's next step. A target out of reach gives the nearest point within it.
    void SetDestination(Vector3 target);
    void ResetPath();

    // Where the path ends; without one, the agent's own position.
    Vector3 Destination() const;
    bool IsPathPending() const { return _request.has_value(); }
    float RemainingDistance() const { return _route.RemainingDistance(); }
    // Whether a path is pending or more of it is left than the stopping distance.
    bool IsUnderway() const { return IsPathPending() || RemainingDistance() > stoppingDistance; }
    // The whole path, from where it was planned.
    const std::vector<Vector3>& Corners() const { return _route.Corners(); }
    Vector3 Velocity() const { return _velocity; }

    float speed = 3.5f;
    float angularSpeed = 720;  // degrees a second
    float stoppingDistance = 0;
    // Whether the agent turns its node the way it walks.
    bool updateRotation = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { ResetPath(); }

private:
    struct System;

    void Plan();
    void Step(float delta);

    std::optional<Vector3> _request;
    Route _route;
    Vector3 _velocity{0};

    DESCRIBE(NavAgent, (), speed, angularSpeed, stoppingDistance, updateRotation)
};

}  // namespace platform
