/*
 * Runs the goblin event as a cycle: a cooldown, the arrival with its notice, and the goblin's own
 * callbacks, the last of which starts the next cooldown. The first cooldown waits for enough
 * stars. That wait is detached, so loading does not hang on it.
 */
#include "game/shop/rewards/goblin/FortuneCat.h"

#include "framework/camera/CameraController.h"
#include "framework/timer/Timer.h"
#include "game/shell/dialogs/ToastView.h"
#include "game/shell/hud/MainMenuView.h"
#include "game/shell/player/StarGate.h"
#include "game/shop/rewards/Rewards.h"
#include "game/shop/rewards/goblin/Goblin.h"
#include "game/shop/rewards/goblin/SceneVariants.h"
#include "platform/scene/Scene.h"

namespace game {
namespace {

constexpr const char* NoticePath = "Assets/GameRes/UI/Prefab/MainMenu/FortuneCatNotice.prefab";
// Real seconds, before the gallery's bonus.
constexpr int CooldownTime = 480;
constexpr float CameraSize = 15;

void AnnounceGoblin(bool waiting) {
    Module<Player>()->SetLocationEnable(waiting);
    Entry().Blackboard().SetValue(BlackboardType::SpawnGoblin, waiting);
}

}  // namespace

Task<> FortuneCat::Load() {
    OnViewEvent<MainMenuView>(MainMenuView::Events::Location, &FortuneCat::OnLocation);
    Activate().Detach();
    return {};
}

void FortuneCat::LookAtGoblin() {
    if (!_goblin) return;
    Scene::FindComponent<CameraController>()->SwitchShots(_goblin->Node().Position(), CameraSize);
    _goblin->StartMove().Detach();
}

Task<> FortuneCat::Activate() {
    co_await WaitForStars(*this, ActiveStar);
    StartCooldown();
}

void FortuneCat::StartCooldown() {
    // The goblin is on its way back to the pool, and a kept reference would let LookAtGoblin swing
    // the camera to its parking place.
    _goblin = nullptr;
    const int seconds = CooldownTime - Rewards::BonusOn(CooldownTime, GalleryAddon::GoblinCDSubRatio);
    Entry().Timer().OpenCountdownOneSecond(seconds, {this, &FortuneCat::OnArrival}, true);
}

void FortuneCat::OnArrival() {
    ToastView::Show(NoticePath);
    // The first callback runs when the goblin sets off, the second at the end of its walk, so the
    // cooldown does not run while it waits or walks.
    _goblin = SceneVariants::CreateGoblin(MoveSpeed, [] { AnnounceGoblin(false); }, {this, &FortuneCat::StartCooldown});
    AnnounceGoblin(true);
}

// Taps stay masked while the camera moves.
Task<> FortuneCat::OnLocation() {
    LookAtGoblin();
    co_await Delay(500);
}

}  // namespace game
