// The steps of an NPC's batch. They are plain values that queues hold in place, so giving orders allocates nothing.
// A command that calls back does so as its very last act, since the callback may replace it or recycle its NPC.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "game/Namespace.h"
#include "platform/core/Delegate.h"
#include "platform/core/Math.h"

namespace game {

class Npc;
struct SpikeInfo;

using NpcCallback = Delegate<void(Npc&)>;

// What a command keeps of a way-point.
struct Placement {
    explicit Placement(const SpikeInfo& spike);

    Vector3 position;
    Quaternion rotation;
    bool ignoreRotation;
};

// What a command does unless it says otherwise: nothing, and it is finished at once.
struct CommandBase {
    void OnBegin(Npc&) {}
    // Every heartbeat, the first included.
    void OnExecute(Npc&) {}
    bool Finish(Npc&) const { return true; }
    // `abort` when the NPC is being recycled; a command that is replaced ends as if it had finished.
    void OnEnd(Npc&, bool /*abort*/) {}
};

// Sets an animator flag, and places the puppet if it has a placement.
struct SwitchStatusCommand : CommandBase {
    void OnBegin(Npc& npc);

    std::string statusName;
    bool enable = false;
    std::optional<Placement> placement;
};

struct CallbackCommand : CommandBase {
    void OnBegin(Npc& npc) { std::exchange(callback, nullptr)(npc); }

    NpcCallback callback;
};

// Heads for a spot by the leader, a moment after each time the leader starts, stops, sits down or stands up.
struct FollowCommand : CommandBase {
    void OnBegin(Npc& npc);
    void OnExecute(Npc& npc);
    bool Finish(Npc&) const { return false; }
    void OnEnd(Npc& npc, bool abort);

    Npc* leader = nullptr;
    float behind = 0;
    float sideways = 0;
    bool leaderMoving = false;
    bool leaderSitting = false;
    std::optional<float> delay;
};

struct UnFollowCommand : CommandBase {
    void OnBegin(Npc& npc);

    std::optional<Placement> placement;
};

struct DelayCommand : CommandBase {
    void OnExecute(Npc& npc);
    bool Finish(Npc&) const;

    float time = 0;
};

// A walk to where the NPC already stands ends like any other, in a later heartbeat.
struct MoveCommand : CommandBase {
    void OnBegin(Npc& npc);
    void OnExecute(Npc& npc);
    bool Finish(Npc&) const { return arrived; }
    void OnEnd(Npc& npc, bool abort);

    Placement target;
    bool doorsTold = false;
    bool arrived = false;
};

// Calls back once, near the end. Unless it is aborted, the walk goes on under whatever comes next.
struct MoveAndCallbackCommand : MoveCommand {
    void OnExecute(Npc& npc);
    void OnEnd(Npc& npc, bool abort);

    float stopDistance = 0;
    NpcCallback callback;
};

// Holds an animator flag for a time; with a negative duration, until the batch is replaced.
struct WorkCommand : CommandBase {
    void OnBegin(Npc& npc);
    bool Finish(Npc& npc) const;
    void OnEnd(Npc& npc, bool abort);

    std::string workName;
    float duration = 0;
    bool progress = false;
};

struct PickUpCommand : CommandBase {
    void OnBegin(Npc& npc);

    Npc* target = nullptr;
};

struct DiscardCommand : CommandBase {
    void OnBegin(Npc& npc);

    Placement placement;
};

struct PassThePetCommand : CommandBase {
    void OnBegin(Npc& npc);

    Npc* receiver = nullptr;
};

// What an NPC without orders does: if it sits, it fidgets now and then.
struct IdleCommand : CommandBase {
    void OnBegin(Npc& npc);
    void OnExecute(Npc& npc);
    bool Finish(Npc&) const { return false; }

    float interval = 0;
};

using Command =
    std::variant<IdleCommand, SwitchStatusCommand, CallbackCommand, FollowCommand, UnFollowCommand, DelayCommand,
                 MoveCommand, MoveAndCallbackCommand, WorkCommand, PickUpCommand, DiscardCommand, PassThePetCommand>;

}  // namespace game
