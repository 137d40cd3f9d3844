/*
 * Moves agents along their routes once a frame. SetDestination only stores a request; in the
 * Animation phase System steps each active agent, and Step plans a pending request, advances the
 * route and writes position and rotation to the node.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/RefList.h"
#include "platform/core/Static.h"
#include "platform/navigation/NavSurface.h"
#include "platform/scene/SceneObject.h"

namespace platform {

struct NavAgent::System : Object {
    System() { Application::Subscribe(FramePhase::Animation, {this, &System::Step}); }

    void Step() {
        agents.ForEach([delta = Clock::DeltaTime()](NavAgent& agent) {
            if (agent.IsActiveAndEnabled()) agent.Step(delta);
        });
    }

    RefList<NavAgent> agents;
};

void NavAgent::Awake() { Static<System>().agents.Add(this); }

void NavAgent::OnEnable() {
    if (const NavMesh* mesh = NavSurface::Current()) Node().SetPosition(mesh->Nearest(Node().Position()));
}

void NavAgent::SetDestination(Vector3 target) {
    _route = {};
    _request = target;
}

void NavAgent::ResetPath() {
    _request.reset();
    _route = {};
    _velocity = Vector3(0);
}

// A pending request outranks the route, whose last corner is where the walk really ends and may
// differ from the target.
Vector3 NavAgent::Destination() const {
    return _request ? *_request : _route.IsEmpty() ? Node().Position() : Corners().back();
}

void NavAgent::Plan() {
    const Vector3 from = Node().Position();
    // Needs a pending request, and clears it. Without a mesh the route is a straight line at the
    // node's height.
    const Vector3 to = *std::exchange(_request, std::nullopt);
    const NavMesh* mesh = NavSurface::Current();
    _route = Route(mesh ? mesh->FindPath(from, to) : std::vector{from, Vector3(to.x, from.y, to.z)});
}

void NavAgent::Step(float delta) {
    _velocity = Vector3(0);
    if (!IsUnderway()) return;

    // Someone else has moved the node: the walk goes on from where it stands now.
    constexpr float Tolerance = 0.01f;
    if (!_request && glm::distance(Node().Position(), _route.Position()) > Tolerance) _request = Destination();
    if (_request) Plan();

    const float walked = _route.Advance(speed * delta);
    Node().SetPosition(_route.Position());
    if (walked == 0 || _route.Heading() == Vector3(0)) return;
    // Taken from the distance covered: with 0.035 walked in 0.02 seconds the velocity is 1.75,
    // even at a speed of 3.5.
    _velocity = _route.Heading() * (walked / delta);
    if (updateRotation) {
        Node().SetRotation(RotateTowards(Node().Rotation(), LookRotation(_route.Heading()), angularSpeed * delta));
    }
}

}  // namespace platform
