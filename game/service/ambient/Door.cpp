/*
 * Opens while a watched walker is within the door's radius and closes otherwise. Announce hands a
 * path to the doors that Awake has listed, and AddNpc keeps the walker if a leg of the path
 * crosses the line between the two points. Update examines one entry a frame, and an entry goes
 * from OnTheWay to Inside to Through before it is dropped.
 */
#include "game/service/ambient/Door.h"

#include <algorithm>

#include "game/service/npc/Npc.h"
#include "platform/animation/Animator.h"
#include "platform/core/RefList.h"
#include "platform/core/Static.h"

namespace game {
namespace {

// Recycled NPCs are parked far beyond this.
constexpr float EdgeOfTheWorld = 500;

// The sign of the cross product in the ground plane; height plays no part. For a line from x 0, z
// 0 to x 0, z 1, a point at x 1 gives 1 and is on the positive side, one at x -1 is not.
bool IsOnPositiveSide(Vector3 point, Vector3 from, Vector3 to) {
    return (point.x - from.x) * (to.z - from.z) - (point.z - from.z) * (to.x - from.x) > 0;
}

}  // namespace

void Door::Announce(Npc& npc, std::span<const Vector3> corners) {
    Static<RefList<Door>>().ForEach([&](Door& door) {
        if (door.IsActiveAndEnabled()) door.AddNpc(npc, corners);
    });
}

bool Door::IsIntersect(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    return IsOnPositiveSide(a, c, d) != IsOnPositiveSide(b, c, d) &&
           IsOnPositiveSide(c, a, b) != IsOnPositiveSide(d, a, b);
}

void Door::Awake() { Static<RefList<Door>>().Add(this); }

void Door::AddNpc(Npc& npc, std::span<const Vector3> corners) {
    const auto crosses = [a = _point1->Position(), b = _point2->Position()](Vector3 from, Vector3 to) {
        return IsIntersect(a, b, from, to);
    };
    if (std::ranges::adjacent_find(corners, crosses) == corners.end()) return;
    for (const Npc* walker : {&npc, npc.Follower}) {
        if (!walker) continue;
        const Ref<SceneObject> entity = &walker->Entity().Node();
        if (std::ranges::find(_openers, entity, &Opener::entity) == _openers.end()) _openers.push_back({entity});
    }
}

void Door::Update() {
    if (_openers.empty()) return SetOpen(false);
    if (_next >= _openers.size()) {
        // Decided once a round, after each entry has had its turn: with three walkers the door is
        // set every third frame.
        SetOpen(std::ranges::count(_openers, Status::Inside, &Opener::status) > 0);
        _next = 0;
    }
    if (Examine(_openers[_next])) {
        ++_next;
    } else {
        // The next entry slides into this place, so the index stays.
        _openers.erase(_openers.begin() + static_cast<std::ptrdiff_t>(_next));
    }
}

bool Door::Examine(Opener& opener) const {
    if (!opener.entity || opener.entity->Position().x > EdgeOfTheWorld || opener.status == Status::Through)
        return false;
    const float distance = glm::distance(opener.entity->Position(), Node().Position());
    if (opener.status == Status::OnTheWay && distance < _doorDis) opener.status = Status::Inside;
    if (opener.status == Status::Inside && distance > _doorDis) opener.status = Status::Through;
    return true;
}

void Door::SetOpen(bool open) {
    if (std::exchange(_open, open) != open) _animator->Play(open ? _openAnima : _closeAnima);
}

}  // namespace game
