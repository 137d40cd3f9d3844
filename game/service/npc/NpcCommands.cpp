/*
 * Turns the values in each command into calls on an NPC's puppet, agent, animator, work timer and
 * display. PuppetEntity begins a command once, then runs its execute and finish steps each
 * heartbeat, and ends it when it finishes or is replaced. Walks and follows share the puppet's
 * agent, which each switches on at its start and, with one exception for walks that call back
 * early, halts at its end. The Moving and Sitdown flags set here are what a follower polls on its
 * leader.
 */
#include "game/service/npc/NpcCommands.h"

#include <fmt/core.h>

#include "framework/util/RandomUtil.h"
#include "game/service/ambient/Door.h"
#include "game/service/npc/Displays.h"
#include "game/service/npc/Npc.h"
#include "game/world/SimWorldConst.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/navigation/NavAgent.h"

namespace game {
namespace {

constexpr float FollowDelay = 0.6f;
// How far in front of a seated leader its follower waits.
constexpr float AtTheFeet = 0.3f;
constexpr int IdleVariations = 3;

float NextIdleInterval() { return RandomUtil::Range(10.0f, 15.0f); }

// Sets the rotation even when the way-point asks to ignore it; only MoveCommand looks at that
// flag. Without a placement the NPC stays where it is.
void Place(Npc& npc, const std::optional<Placement>& placement) {
    if (placement) npc.Entity().Node().SetPositionAndRotation(placement->position, placement->rotation);
}

}  // namespace

Placement::Placement(const SpikeInfo& spike)
    : position(spike.Position), rotation(spike.Rotation), ignoreRotation(spike.IgnoreRotation) {}

void SwitchStatusCommand::OnBegin(Npc& npc) {
    // The animator flag alone would not reach followers, since they read Sitdown to tell whether
    // their leader has sat down.
    if (statusName == SimWorldConst::SitStatus) npc.Entity().Sitdown = enable;
    npc.SetStatus(statusName, enable);
    Place(npc, placement);
}

void FollowCommand::OnBegin(Npc& npc) {
    // Drawn once for the whole follow, so the follower keeps the same offset from its leader at
    // every stop.
    behind = RandomUtil::Range(0.3f, 0.6f);
    sideways = RandomUtil::Range(-0.5f, 0.5f);
    npc.SetSpeed(leader->Speed());
    // A pet in somebody's arms stays there.
    if (!npc.Entity().IsCarried()) npc.Entity().EnableAgent();
}

void FollowCommand::OnExecute(Npc& npc) {
    PuppetEntity& self = npc.Entity();
    // Whoever has picked the follower up or put it down has stopped it, and it stays where it was left.
    if (!self.Agent().Enabled()) return;

    const PuppetEntity& ahead = leader->Entity();
    // Both remembered flags start as false, so a follower of a leader who stands still does not
    // stir, while one whose leader already walks or sits sets off after the delay. A further
    // change during the wait starts it again.
    if (ahead.Moving != leaderMoving || ahead.Sitdown != leaderSitting) {
        leaderMoving = ahead.Moving;
        leaderSitting = ahead.Sitdown;
        delay = FollowDelay;
    }
    // At 0.25 seconds a heartbeat, the delay of 0.6 runs 0.35, 0.10, -0.15, and the third
    // heartbeat sets the destination. The reset then keeps it from being set again until the
    // leader's next change.
    if (!delay || (*delay -= Clock::DeltaTime()) > 0) return;
    delay.reset();

    const Quaternion facing = ahead.Node().Rotation();
    // Behind a walking leader the follower heads for where the leader is going, not where it is
    // now. With behind 0.4 and sideways -0.2, the offset is (-0.2, 0, -0.4), turned to the
    // leader's facing.
    self.Agent().SetDestination(leaderSitting ? ahead.Node().Position() + facing * Vector3(0, 0, AtTheFeet)
                                              : ahead.Agent().Destination() + facing * Vector3(sideways, 0, -behind));
}

void FollowCommand::OnEnd(Npc& npc, bool) { npc.Entity().Halt(); }

void UnFollowCommand::OnBegin(Npc& npc) { Place(npc, placement); }

// A time of 0.05 at 0.02 seconds a heartbeat runs 0.03, 0.01, -0.01 and finishes in the third. A
// time of zero finishes in the first.
void DelayCommand::OnExecute(Npc&) { time -= Clock::DeltaTime(); }
bool DelayCommand::Finish(Npc&) const { return time < 0.0001f; }

void MoveCommand::OnBegin(Npc& npc) {
    PuppetEntity& puppet = npc.Entity();
    // A carried puppet hangs from its carrier's node, so it has to be back on the ground before
    // its agent takes over.
    puppet.LeaveCarrier();
    puppet.EnableAgent();
    puppet.Agent().SetDestination(target.position);
    puppet.Moving = true;
}

void MoveCommand::OnExecute(Npc& npc) {
    PuppetEntity& puppet = npc.Entity();
    NavAgent& agent = puppet.Agent();
    // The path may not be there in the first heartbeat, so this is tried again until it has a
    // stretch to announce, and then done once per walk.
    if (!doorsTold && agent.Corners().size() >= 2) {
        doorsTold = true;
        Door::Announce(npc, agent.Corners());
    }
    if (agent.IsUnderway()) return;
    arrived = true;
    // Otherwise the agent could turn the puppet away from the way-point's rotation. A puppet that
    // somebody has picked up keeps the rotation it was given in their arms.
    agent.updateRotation = false;
    if (!target.ignoreRotation && !puppet.IsCarried()) puppet.Node().SetRotation(target.rotation);
}

void MoveCommand::OnEnd(Npc& npc, bool) { npc.Entity().Halt(); }

void MoveAndCallbackCommand::OnExecute(Npc& npc) {
    MoveCommand::OnExecute(npc);
    const NavAgent& agent = npc.Entity().Agent();
    // The remaining distance means nothing while the path is pending. Taking the callback out
    // first keeps it alive while it runs, even if it replaces the command that held it.
    if (!agent.IsPathPending() && agent.RemainingDistance() <= stopDistance) std::exchange(callback, nullptr)(npc);
}

void MoveAndCallbackCommand::OnEnd(Npc& npc, bool abort) {
    // Followers see the leader as stopped although its agent walks on to the old destination. A
    // recycled puppet must not walk on, so an abort halts it.
    npc.Entity().Moving = false;
    if (abort) npc.Entity().Halt();
}

void WorkCommand::OnBegin(Npc& npc) {
    if (!workName.empty()) npc.SetStatus(workName, true);
    // Endless work starts no countdown and shows no bar, whatever `progress` says.
    if (duration < 0) return;
    NpcTimer::Progress show;
    if (progress) show = {&npc.Hud().ShowProgress(), &ProgressDisplay::UpdateProgress};
    npc.WorkTimer().StartTimer(duration, std::move(show));
}

// Without the test of the duration, endless work would finish at once, because no timer runs for
// it.
bool WorkCommand::Finish(Npc& npc) const { return duration >= 0 && !npc.WorkTimer().IsValid(); }

void WorkCommand::OnEnd(Npc& npc, bool) {
    if (!workName.empty()) npc.SetStatus(workName, false);
    // Work that is replaced early still has its countdown running, which would go on updating a
    // bar that is no longer its own.
    npc.WorkTimer().StopTimer();
    if (progress) npc.Hud().CloseDisplay();
}

void PickUpCommand::OnBegin(Npc& npc) {
    if (target) npc.Entity().Carry(*target);
}

void DiscardCommand::OnBegin(Npc& npc) {
    // Release has already set the carried NPC down at the puppet's feet; the placement then moves
    // it to the way-point. With empty arms nothing happens.
    if (Npc* carried = npc.Entity().Release()) Place(*carried, placement);
}

void PassThePetCommand::OnBegin(Npc& npc) {
    // Leaving before the release keeps the pet in the giver's arms when there is no receiver. If
    // the receiver is there but inactive, Carry refuses and the pet is left at the giver's feet.
    if (!receiver) return;
    if (Npc* carried = npc.Entity().Release()) receiver->Entity().Carry(*carried);
}

void IdleCommand::OnBegin(Npc&) { interval = NextIdleInterval(); }

void IdleCommand::OnExecute(Npc& npc) {
    if ((interval -= Clock::DeltaTime()) >= 0) return;
    // Asks the animator which state it is in, not the Sitdown flag, so no variation is triggered
    // while another state plays. Controllers without the drawn variation are skipped, and the next
    // try comes after a full new interval.
    if (Animator& animator = npc.Entity().GetAnimator(); animator.StateName() == SimWorldConst::SitStatus) {
        const std::string variation = fmt::format("idle{}", RandomUtil::Range(1, IdleVariations + 1));
        if (animator.HasState(variation)) animator.SetTrigger(variation);
    }
    interval = NextIdleInterval();
}

}  // namespace game
