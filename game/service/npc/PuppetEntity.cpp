/*
 * Runs a puppet's commands one after another and looks after its walking, its animator and what it
 * carries. ExecuteCommands ends the current command and stores the new batch; each heartbeat then
 * begins the next command if none is running, executes it, and ends it once it is finished. The
 * commands in turn call EnableAgent, Halt, Carry and Release. Carrying is a link kept on both
 * sides, `_attachItem` on the carrier and `_carrier` on the carried, and the two must change
 * together.
 */
#include "game/service/npc/PuppetEntity.h"

#include <algorithm>

#include "framework/log/GameLog.h"
#include "game/service/npc/Npc.h"
#include "game/world/SimWorldConst.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavAgent.h"

namespace game {
namespace {

constexpr char CarryNode[] = "p_spine";
constexpr float TurnSpeed = 3600;

}  // namespace

void PuppetEntity::Awake() {
    _ground = Node().Parent();
    _attachNode = Node().FindDescendant(CarryNode);
    // A puppet without that node carries things at its own origin.
    if (!_attachNode) _attachNode = &Node();
    _animator = Node().GetOrAddComponent<Animator>();
    _animator->culled = true;
    _agent = Node().AddComponent<NavAgent>(false);
    _agent->angularSpeed = TurnSpeed;
}

void PuppetEntity::Heartbeat() {
    if (!Active) return;
    ShowWalkingSpeed();

    // After each call into the command, its callback may have ended it.
    if (!_currentCommand) {
        // Idling is only queued here and begins in the next heartbeat.
        if (_commands.empty()) return _commands.push_back(IdleCommand());
        // The command leaves the queue before it begins, because a callback in OnBegin may replace
        // the whole queue.
        _currentCommand = std::move(_commands.back());
        _commands.pop_back();
        std::visit([this](auto& command) { command.OnBegin(*_npc); }, *_currentCommand);
    }
    if (_currentCommand) std::visit([this](auto& command) { command.OnExecute(*_npc); }, *_currentCommand);
    if (_currentCommand && std::visit([this](auto& command) { return command.Finish(*_npc); }, *_currentCommand)) {
        EndCommand(false);
    }
}

void PuppetEntity::ExecuteCommands(std::vector<Command>& batch) {
    // This empties the queue, so the swap hands the caller an empty vector. A batch A, B, C is
    // then stored as C, B, A, which lets the heartbeat take A from the back without shifting the
    // rest.
    StopAction();
    _commands.swap(batch);
    std::ranges::reverse(_commands);
}

void PuppetEntity::EndAction(bool abort) {
    _commands.clear();
    if (_currentCommand) EndCommand(abort);
}

void PuppetEntity::EndCommand(bool abort) {
    // Moved out before OnEnd runs, so that the puppet already counts as having no current command
    // and the same one cannot be ended twice.
    auto ended = std::exchange(_currentCommand, std::nullopt);
    std::visit([&](auto& command) { command.OnEnd(*_npc, abort); }, *ended);
}

Animator& PuppetEntity::GetAnimator() const { return *_animator; }

void PuppetEntity::SwitchAnimator(const std::string& name) {
    if (name.empty()) return _animator->SetController(Animators.empty() ? nullptr : Animators.begin()->second);
    const auto* controller = Animators.Find(name);
    // An unknown name also takes the present controller away; the puppet does not keep its old
    // one.
    if (!controller) GameLog::Error("The animator for the changed character was not found : " + name);
    _animator->SetController(controller ? *controller : nullptr);
}

NavAgent& PuppetEntity::Agent() const { return *_agent; }

void PuppetEntity::EnableAgent() {
    _agent->SetEnabled(true);
    // MoveCommand switches this off on arrival, so each new walk has to switch it on again.
    _agent->updateRotation = true;
}

void PuppetEntity::Halt() {
    _agent->SetEnabled(false);
    // ShowWalkingSpeed does nothing while the agent is off, so the walking animation would keep
    // its last speed without this.
    _animator->SetFloat(PuppetActionDefine::Move, 0);
    Moving = false;
}

// Here and not in the walking commands, because a walk can outlast the command that began it.
void PuppetEntity::ShowWalkingSpeed() {
    if (!_agent->Enabled()) return;
    constexpr float NoticeableChange = 0.01f;
    const float ratio = glm::length(_agent->Velocity()) / SimWorldConst::MaxMoveSpeed;
    // A change from 0.500 to 0.505 is not passed on, but one to 0.520 is.
    if (std::abs(ratio - _animator->GetFloat(PuppetActionDefine::Move)) > NoticeableChange) {
        _animator->SetFloat(PuppetActionDefine::Move, ratio);
    }
}

void PuppetEntity::Carry(Npc& other) {
    PuppetEntity& carried = other.Entity();
    // An order to pick up may come due after the other NPC has been recycled.
    if (!carried.Active) return;
    // The arms hold one NPC, so an earlier one is set down first. The other then leaves its old
    // carrier before `_carrier` is overwritten, or that carrier would still point to it.
    Release();
    carried.LeaveCarrier();
    // A running agent would go on moving the puppet out of the arms.
    carried.Halt();
    carried.Node().SetParent(_attachNode);
    carried.Node().SetLocalPosition(Vector3(0));
    carried.Node().SetLocalRotation(NoRotation);
    carried._carrier = this;
    _attachItem = &other;
    _animator->SetBool(PuppetActionDefine::Hold, true);
    other.SetStatus(PuppetActionDefine::Hold, true);
}

Npc* PuppetEntity::Release() {
    // The flag is cleared even when nothing is carried.
    _animator->SetBool(PuppetActionDefine::Hold, false);
    Npc* const other = std::exchange(_attachItem, nullptr);
    if (!other) return nullptr;
    PuppetEntity& carried = other->Entity();
    other->SetStatus(PuppetActionDefine::Hold, false);
    carried._carrier = nullptr;
    // Back under its own parent before it is placed, at the carrier's position and rotation. Its
    // agent stays off, so it stands there until a command switches it on.
    carried.Node().SetParent(carried._ground);
    carried.Node().SetPositionAndRotation(Node().Position(), Node().Rotation());
    return other;
}

void PuppetEntity::LeaveCarrier() {
    if (_carrier) _carrier->Release();
}

}  // namespace game
