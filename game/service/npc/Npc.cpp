/*
 * Drives one reusable character by turning calls into a list of commands that its entity carries
 * out. The Action methods replace the list and start it at once through Replace; the Add methods
 * append through Collect, which puts the start off to a countdown of zero. Spawn and DeSpawn
 * bracket each use, the latter clearing what the last one left and handing the object to the pool.
 * Spawning, despawning and speed pass along the Follower chain.
 */
#include "game/service/npc/Npc.h"

#include "framework/timer/Timer.h"
#include "framework/util/FrameworkConst.h"
#include "game/service/npc/Displays.h"
#include "game/world/SimWorldConst.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Template.h"

namespace game {
namespace {

constexpr float EmojiSeconds = 5;

SwitchStatusCommand Status(std::string_view name, bool enable, std::optional<Placement> placement = std::nullopt) {
    return {.statusName = std::string(name), .enable = enable, .placement = placement};
}

SwitchStatusCommand StandUp() { return Status(SimWorldConst::SitStatus, false); }
MoveCommand Move(const SpikeInfo& spike) { return {.target = Placement(spike)}; }
CallbackCommand Call(NpcCallback callback) { return {.callback = std::move(callback)}; }
// Used as the closing callback of the walks that end in the pool.
void Recycle(Npc& npc) { npc.DeSpawn(); }

WorkCommand Work(std::string_view action, float duration, bool progress) {
    return {.workName = std::string(action), .duration = duration, .progress = progress};
}

}  // namespace

Npc::Npc(PuppetEntity& entity, IDisplayAsset& displays, INpcReferencePool& pool)
    : _entity(&entity), _display(displays, entity.Node()), _pool(pool) {
    entity.Init(*this);
    SetSpeed(DefaultSpeed);
}

void Npc::Spawn(const SpikeInfo& spike) {
    PlaceAt(spike);
    _entity->SwitchAnimator("");
    _entity->Active = true;
    // A follower has to be linked before Spawn to appear along with its leader. It starts at the
    // same place and gets its follow command at once.
    if (!Follower) return;
    Follower->Spawn(spike);
    Follower->ActionFollow(*this);
}

void Npc::DeSpawn() {
    // The sound stops before the clips it plays from are released on the next line.
    StopSound();
    _sounds.Destroy();
    // The waiting list is emptied before the running action is aborted, so nothing old is left in
    // it for the next use.
    ClearCommand();
    _entity->AbortAction();
    _entity->Halt();
    _entity->LeaveCarrier();
    _entity->Release();
    _entity->GetAnimator().ClearBools();
    _entity->Active = false;
    // The link is cut before the follower goes, so this object returns to the pool without it. The
    // follower does the same in turn, which takes down the whole chain.
    if (Npc* follower = std::exchange(Follower, nullptr)) follower->DeSpawn();

    // The same object will serve as another character, so whatever its user set has to go back to
    // its default here.
    onComplete = nullptr;
    Vip = VipType::Not;
    SectorType = game::SectorType::Null;
    RoomId = 0;
    // Nobody sets it for a VIP, who would browse a shop for as long as the last customer had patience left.
    WaitingTimeout = 0;
    _entity->Node().SetPositionAndRotation(SimWorldConst::DefaultPosition, NoRotation);
    _display.CloseDisplay();
    // Comes last, when everything is reset, because from here on the pool may hand the object out
    // again.
    _pool.RecycleNpc(*this);
}

template <class... Commands>
void Npc::Replace(NpcCallback callback, Commands... commands) {
    ClearCommand();
    (_commands.emplace_back(std::move(commands)), ...);
    if (callback) _commands.emplace_back(Call(std::move(callback)));
    DoAction();
}

void Npc::ActionMove(const SpikeInfo& spike, NpcCallback callback, float distance) {
    // With a distance the callback travels inside the move command, which also carries that
    // distance; Replace gets an empty one, or it would be called a second time at the end.
    if (distance > 0) return Replace({}, StandUp(), MoveAndCallbackCommand{Move(spike), distance, std::move(callback)});
    Replace(std::move(callback), StandUp(), Move(spike));
}

void Npc::ActionSitDown(NpcCallback callback) { Replace(std::move(callback), Status(SimWorldConst::SitStatus, true)); }

void Npc::ActionSitDown(const SpikeInfo& seat, NpcCallback callback) {
    Replace(std::move(callback), Status(SimWorldConst::SitStatus, true, Placement(seat)));
}

void Npc::ActionStandUp(NpcCallback callback) { Replace(std::move(callback), StandUp()); }

void Npc::ActionShopping(NpcCallback callback) {
    Replace(std::move(callback), Status(SimWorldConst::ShoppingStatus, true));
}

void Npc::ActionUnShopping(NpcCallback callback) {
    Replace(std::move(callback), Status(SimWorldConst::ShoppingStatus, false));
}

void Npc::ActionFollow(Npc& target) { Replace({}, FollowCommand{.leader = &target}); }
void Npc::ActionUnFollow() { Replace({}, UnFollowCommand()); }
void Npc::ActionUnFollow(const SpikeInfo& place) { Replace({}, UnFollowCommand{.placement = Placement(place)}); }

void Npc::ActionDo(std::string_view action, float duration, bool progress, NpcCallback callback) {
    Replace(std::move(callback), Work(action, duration, progress));
}

void Npc::ActionMoveDo(const SpikeInfo& spike, std::string_view action, float duration, bool progress,
                       NpcCallback callback) {
    // Standing up comes first, so that a seated NPC does not set off with its sitting status still
    // on.
    Replace(std::move(callback), StandUp(), Move(spike), Work(action, duration, progress));
}

void Npc::ActionBind(Npc& other, NpcCallback callback) {
    Replace(std::move(callback), PickUpCommand{.target = &other});
}

void Npc::ActionUnBind(const SpikeInfo& place, NpcCallback callback) {
    Replace(std::move(callback), DiscardCommand{.placement = Placement(place)});
}

void Npc::ActionPassThePet(Npc& target, NpcCallback callback) {
    Replace(std::move(callback), PassThePetCommand{.receiver = &target});
}

void Npc::ActionMoveDie(const SpikeInfo& spike) { Replace(&Recycle, StandUp(), Move(spike)); }

void Npc::ActionMoveDieDelay(const SpikeInfo& spike, NpcCallback callback, float delay) {
    if (!callback) return Replace(&Recycle, DelayCommand{.time = delay}, StandUp(), Move(spike));
    // The caller's callback runs after the walk but before Recycle, so the NPC still has its room,
    // type and follower when it is called.
    Replace(&Recycle, DelayCommand{.time = delay}, StandUp(), Move(spike), Call(std::move(callback)));
}

Npc& Npc::ClearCommand() {
    // Empties the list and nothing more: the entity and a pending countdown are left alone.
    _commands.clear();
    return *this;
}

Npc& Npc::AddMoveCommand(const SpikeInfo& spike) { return Collect(Move(spike)); }

Npc& Npc::AddWorkCommand(std::string_view action, float duration, bool progress) {
    return Collect(Work(action, duration, progress));
}

Npc& Npc::AddPickUpCommand(Npc& other) { return Collect(PickUpCommand{.target = &other}); }
Npc& Npc::AddDiscardCommand(const SpikeInfo& place) { return Collect(DiscardCommand{.placement = Placement(place)}); }
Npc& Npc::AddCallbackCommand(NpcCallback callback) { return Collect(Call(std::move(callback))); }
Npc& Npc::AddStatusCommand(std::string_view status, bool enable) { return Collect(Status(status, enable)); }

Npc& Npc::Collect(Command command) {
    _commands.push_back(std::move(command));
    // The first command opens the countdown and later ones find it valid. Two Add calls in a row
    // thus gather in one list and start together, in the order they were made.
    if (!_collectAction.Valid()) _collectAction = Entry().Timer().OpenCountdown(0, {this, &Npc::OnDelayDoAction});
    return *this;
}

void Npc::DoAction() {
    // An Action call right after some Add calls gets here first; without this the countdown would
    // start the list again.
    _collectAction.Close();
    if (!_commands.empty()) _entity->ExecuteCommands(_commands);
}

// Takes effect at once, while AddStatusCommand waits its turn in the list.
void Npc::SetStatus(std::string_view status, bool enable) { _entity->GetAnimator().SetBool(status, enable); }
void Npc::ShowEmoji(const std::string& emoji) { _display.ShowEmoji(emoji, EmojiSeconds); }

void Npc::ShowCleanerStatus(int count, int total) { _display.ShowCleanerStatus().UpdateContent(count, total); }

void Npc::PlaySound(std::string_view sound, bool loop) {
    // Made at the first sound and kept for later ones. It hangs under the entity's node, so the
    // sound moves with the NPC.
    if (!_audioSource) {
        _audioSource = Assets::LoadResource<Template>("audio_3d")->Instantiate<AudioSource>(&_entity->Node());
    }
    _audioSource->loop = loop;
    // Loaded through _sounds, so that DeSpawn can release the clips of one use together.
    _audioSource->clip = _sounds.LoadAsset<AudioClip>(FrameworkConst::GetSound(sound));
    _audioSource->Play();
}

void Npc::StopSound() {
    if (_audioSource) _audioSource->Stop();
}

float Npc::Speed() const { return _entity->Agent().speed; }

void Npc::SetSpeed(float speed) {
    // Followers get the same speed so that they keep up. One that is linked later keeps its own
    // until the next call.
    for (Npc* npc = this; npc; npc = npc->Follower) npc->_entity->Agent().speed = speed;
}

}  // namespace game
