// The goblin in the world. It waits at the start of its path until it is set off, and drops cash as it walks.
#pragma once

#include "game/Namespace.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/core/Task.h"
#include "platform/navigation/PathMover.h"
#include "platform/ui/PointerEvent.h"

namespace game {

class Goblin : public Component, public IPointerHandler {
public:
    enum class State { Parked, Waiting, Walking };

    static constexpr const char* PathName = "goblinPath";
    // Game seconds between two drops.
    static constexpr float SpawnCashInterval = 3;

    // Puts it at the start of its path. `start` runs when it is set off, and `end` when it has walked to the end.
    void Setup(float moveSpeed, Action start, Action end);
    // Nothing happens unless it is waiting.
    Task<> StartMove();
    State Status() const { return _status; }

    void OnPointerClick(const PointerEvent&) override { StartMove().Detach(); }

private:
    void Awake() override { _move->onEnd = {this, &Goblin::OnEndOfWalk}; }

    void Drop();
    void OnEndOfWalk();

    // The second is the tap target, which is there only while the goblin waits.
    Ref<SceneObject> _cashPoint, _collider;
    Ref<PathMover> _move;
    Ref<Animator> _animator;
    DESCRIBE(Goblin, (), _cashPoint, _collider, _move, _animator)

    State _status = State::Parked;
    Action _start, _end;
    Tween _drops;
};

}  // namespace game
