/*
 * Sends one piece of scenery along a named path. Awake sets up the mover, which StartMove needs,
 * and both the end of the path and a missing path leave through OnMoveEnd, which gives the object
 * back.
 */
#include "game/service/ambient/Passerby.h"

#include "game/service/npc/PuppetEntity.h"
#include "game/shop/rewards/goblin/SceneVariants.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/navigation/PathMover.h"

namespace game {

void Passerby::Awake() {
    _move = Node().AddComponent<PathMover>();
    _move->onEnd = {this, &Passerby::OnMoveEnd};
    _animator = Node().GetComponentInChildren<Animator>();
}

void Passerby::StartMove(const std::string& path, float speed) {
    // Scales speed to the animation's parameter: a walker's 1.5 becomes 0.375.
    constexpr float MovePerSpeed = 0.25f;
    const Ref<WaypointPath> found = WaypointPath::Find(path);
    if (!found) {
        Log::Error("The scene has no path \"{}\"", path);
        return OnMoveEnd();
    }
    _move->speed = speed;
    _move->StartMove(*found);
    if (_animator) _animator->SetFloat(PuppetActionDefine::Move, speed * MovePerSpeed);
}

void Passerby::OnMoveEnd() { SceneVariants::RemovePasserby(*this); }

}  // namespace game
