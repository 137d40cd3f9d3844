/*
 * Takes the goblin through its states: Setup makes it wait, StartMove sets it walking, and the end
 * of the path parks it and hands it back to the pool. While it walks, a looping tween drops cash
 * around it.
 */
#include "game/shop/rewards/goblin/Goblin.h"

#include "framework/camera/CameraController.h"
#include "framework/util/RandomUtil.h"
#include "game/shop/rewards/goblin/SceneVariants.h"
#include "platform/scene/Scene.h"

namespace game {
namespace {

constexpr int SpawnMinNumber = 2, SpawnMaxNumber = 5;
constexpr int ScatterRadius = 2;
constexpr float CashLifeTime = 15;
constexpr float StrideForSpeed = 0.25f;
// The tap target hangs this far towards the camera, in front of any room that would take the tap.
constexpr float TapTargetLead = 6;

}  // namespace

void Goblin::Setup(float moveSpeed, Action start, Action end) {
    _start = std::move(start);
    _end = std::move(end);
    _status = State::Waiting;
    _animator->SetFloat("move", 0);
    _move->speed = moveSpeed;
    _move->PlaceAtStart(*WaypointPath::Find(PathName));

    // The target is placed from the goblin's own position, so this has to follow PlaceAtStart.
    const Vector3 sight = Scene::FindComponent<CameraController>()->Node().Forward();
    _collider->SetPosition(Node().Position() - TapTargetLead * sight);
    _collider->SetActive(true);
}

Task<> Goblin::StartMove() {
    if (_status != State::Waiting) co_return;
    // The state changes before the two-second delay, so a second tap in that time does not start
    // another walk.
    _status = State::Walking;
    _collider->SetActive(false);
    _start();
    co_await Delay(2000);
    _move->StartMove(*WaypointPath::Find(PathName));
    _animator->SetFloat("move", _move->speed * StrideForSpeed);
    _drops = Tween(this).Wait(SpawnCashInterval).Call({this, &Goblin::Drop}).Loop();
}

void Goblin::Drop() {
    for (int left = RandomUtil::Range(SpawnMinNumber, SpawnMaxNumber + 1); left > 0; --left) {
        const Vector3 landing = RandomUtil::RandomPositionXZ(_cashPoint->Position(), ScatterRadius);
        SceneVariants::CreateCash(Node().Position(), landing, CashLifeTime);
    }
}

void Goblin::OnEndOfWalk() {
    // The loop has no end of its own and would go on dropping cash from the parking place.
    _drops.Kill();
    _status = State::Parked;
    _end();
    SceneVariants::RemoveGoblin(*this);
}

}  // namespace game
