// A character of the world: customer, pet or staff. Nothing else moves or animates its puppet; everyone gives it a
// batch of commands, and chains a script by giving the next batch from the callback that ends the last:
//
//   customer.ActionMove(_counter, {this, &Desk::OnCustomerAtCounter});
//
// A callback may give any order to any NPC, its own included, and never runs inside the call that ordered it. NPCs last
// as long as their NpcManager, so plain pointers to them are safe; a recycled one comes back as somebody else.
#pragma once

#include <string_view>

#include "framework/assets/SyncAssetBlock.h"
#include "game/service/npc/HeadUpDisplay.h"
#include "game/service/npc/NpcTimer.h"
#include "game/service/npc/PuppetDataTable.h"
#include "game/service/npc/PuppetEntity.h"
#include "game/world/SpikeDataTable.h"
#include "game/world/WorldTypes.h"

namespace platform {
class AudioSource;
}

namespace game {

// Whether a reservation sent the customer, and which kind.
enum class VipType { Not, Single, Team };

class INpcReferencePool {
public:
    virtual void RecycleNpc(Npc& npc) = 0;

protected:
    ~INpcReferencePool() = default;
};

class Npc : public Object {
public:
    static constexpr float DefaultSpeed = 1.5f;
    // As a work duration: until the next batch.
    static constexpr float Endless = -1;

    Npc(PuppetEntity& entity, IDisplayAsset& displays, INpcReferencePool& pool);
    Npc(const Npc&) = delete;

    // Enters the world there, with its follower at its heels.
    void Spawn(const SpikeInfo& spike);
    // Recycles the NPC and its follower at once. What else it carries is left where it stood.
    void DeSpawn();
    void ActionDie() { DeSpawn(); }

    // Orders that replace whatever the NPC is doing. Every walk among them begins with standing up.

    // With a `distance`, calls back once that much of the path is left, and walks on.
    void ActionMove(const SpikeInfo& spike, NpcCallback callback = {}, float distance = 0);
    void ActionSitDown(NpcCallback callback = {});
    void ActionSitDown(const SpikeInfo& seat, NpcCallback callback = {});
    void ActionStandUp(NpcCallback callback = {});
    void ActionShopping(NpcCallback callback = {});
    void ActionUnShopping(NpcCallback callback = {});
    void ActionFollow(Npc& target);
    void ActionUnFollow();
    void ActionUnFollow(const SpikeInfo& place);
    // Holds the animator flag `action`, if any, for `duration` seconds; `progress` shows a bar.
    void ActionDo(std::string_view action, float duration, bool progress, NpcCallback callback = {});
    void ActionMoveDo(const SpikeInfo& spike, std::string_view action, float duration, bool progress,
                      NpcCallback callback = {});
    // Picks the other NPC up.
    void ActionBind(Npc& other, NpcCallback callback = {});
    // Puts down what it carries.
    void ActionUnBind(const SpikeInfo& place, NpcCallback callback = {});
    void ActionPassThePet(Npc& target, NpcCallback callback = {});
    void ActionMoveDie(const SpikeInfo& spike);
    void ActionMoveDieDelay(const SpikeInfo& spike, NpcCallback callback, float delay);

    // Orders that collect a batch. It starts with DoAction, or else by itself at the timer's next update:
    //
    //   staff.ClearCommand().AddPickUpCommand(pet).AddMoveCommand(tub).AddCallbackCommand(next).DoAction();

    Npc& ClearCommand();
    // Without standing up first.
    Npc& AddMoveCommand(const SpikeInfo& spike);
    Npc& AddWorkCommand(std::string_view action, float duration, bool progress);
    Npc& AddPickUpCommand(Npc& other);
    Npc& AddDiscardCommand(const SpikeInfo& place);
    Npc& AddCallbackCommand(NpcCallback callback);
    Npc& AddStatusCommand(std::string_view status, bool enable);
    // With nothing collected, the current command goes on.
    void DoAction();

    // These act at once, outside the batch.

    void PlaceAt(const SpikeInfo& spike) { _entity->Node().SetPositionAndRotation(spike.Position, spike.Rotation); }
    void SetStatus(std::string_view status, bool enable);
    void ShowEmoji(const std::string& emoji);
    void ShowName(const std::string& name) { _display.ShowName(name); }
    // "<number of the picture>,<name of the event>"
    void ShowTag(const std::string& tag) { _display.ShowTag(tag); }
    void ShowMessageDialog(const std::string& text) { _display.ShowMessageDialog(text); }
    void ShowCleanerStatus(int count, int total);
    void HideStatus() { _display.CloseDisplay(); }
    void PlaySound(std::string_view sound, bool loop);
    void StopSound();

    float Speed() const;
    // Its followers' too.
    void SetSpeed(float speed);
    Vector3 GetEffectPos() const { return _entity->Node().Position(); }
    int Genders() const { return _entity->Genders; }
    bool Sitdown() const { return _entity->Sitdown; }
    bool IsVip() const { return Vip != VipType::Not; }

    PuppetEntity& Entity() const { return *_entity; }
    HeadUpDisplay& Hud() { return _display; }
    NpcTimer& WorkTimer() { return _npcTimer; }

    // A customer's pet.
    Npc* Follower = nullptr;
    // Of its puppet row, or of its employee row.
    int ID = 0;
    // The sector that an employee is dressed for.
    game::SectorType Department = game::SectorType::Null;
    game::PuppetType PuppetType = game::PuppetType::Customer;
    // Seconds of patience left.
    float WaitingTimeout = 0;
    // The room that serves it.
    game::SectorType SectorType = game::SectorType::Null;
    int RoomId = 0;
    VipType Vip = VipType::Not;
    // Set by whoever sent the customer, for the strategy that finishes its service.
    NpcCallback onComplete;

private:
    // Replaces the NPC's batch by these commands and then the callback, if there is one.
    template <class... Commands>
    void Replace(NpcCallback callback, Commands... commands);
    Npc& Collect(Command command);
    void OnDelayDoAction() { _entity->ExecuteCommands(_commands); }

    Ref<PuppetEntity> _entity;
    HeadUpDisplay _display;
    NpcTimer _npcTimer;
    INpcReferencePool& _pool;
    // Collected but not yet handed to the puppet.
    std::vector<Command> _commands;
    TimerHandle _collectAction;
    Ref<AudioSource> _audioSource;
    SyncAssetBlock _sounds;
};

}  // namespace game
