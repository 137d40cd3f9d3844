// An NPC's body in the scene. It runs the NPC's batch, beginning at most one command per heartbeat.
#pragma once

#include <vector>

#include "game/service/npc/NpcCommands.h"
#include "platform/assets/Assets.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/SceneObject.h"

namespace platform {
class Animator;
struct AnimatorController;
class NavAgent;
}  // namespace platform

namespace game {

// Animator parameters that every character knows.
namespace PuppetActionDefine {
inline constexpr char Move[] = "move";
inline constexpr char Hold[] = "hold";
}  // namespace PuppetActionDefine

class PuppetEntity : public Component {
public:
    void Init(Npc& owner) { _npc = &owner; }
    void Heartbeat();

    // Replaces whatever the puppet is doing, and leaves `batch` empty.
    void ExecuteCommands(std::vector<Command>& batch);
    // These drop the queue and end the current command.
    void StopAction() { EndAction(false); }
    void AbortAction() { EndAction(true); }

    Animator& GetAnimator() const;
    // To one of `Animators`; the first for an empty name.
    void SwitchAnimator(const std::string& name);

    NavAgent& Agent() const;
    void EnableAgent();
    // Stops walking on the spot.
    void Halt();

    // Takes the other NPC into the puppet's arms, from the ground or from whoever has it.
    void Carry(Npc& other);
    // Sets what the puppet carries down at its feet and gives it; null if there was nothing.
    Npc* Release();
    void LeaveCarrier();
    Npc* AttachItem() const { return _attachItem; }
    bool IsCarried() const { return static_cast<bool>(_carrier); }

    // The heartbeat runs only between spawning and recycling.
    bool Active = false;
    bool Moving = false;
    bool Sitdown = false;
    int Genders = 0;
    OrderedMap<std::string, Asset<AnimatorController>> Animators;

protected:
    void Awake() override;

private:
    void EndAction(bool abort);
    void EndCommand(bool abort);
    void ShowWalkingSpeed();

    Npc* _npc = nullptr;
    Ref<Animator> _animator;
    Ref<NavAgent> _agent;
    // Where the puppet stands while nobody carries it.
    Ref<SceneObject> _ground;
    Ref<SceneObject> _attachNode;
    Npc* _attachItem = nullptr;
    Ref<PuppetEntity> _carrier;

    std::optional<Command> _currentCommand;
    // The next one is at the back.
    std::vector<Command> _commands;
};

}  // namespace game
