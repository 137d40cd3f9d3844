// Pools of the scene objects that come and go outside the simulation. Idle ones stay active, parked out of sight.
#pragma once

#include "game/Namespace.h"
#include "platform/core/Delegate.h"
#include "platform/core/Math.h"

namespace game {

class Cash;
class Goblin;
class Passerby;
struct PasserbyLauncher;

namespace SceneVariants {

// Sends a pooled or a new passer-by of that model on its trip.
void CreatePasserby(const PasserbyLauncher& launcher);
// Once for each trip.
void RemovePasserby(Passerby& passerby);

// These pass their arguments on to Goblin::Setup and Cash::Spawn.
Ref<Goblin> CreateGoblin(float moveSpeed, Action start, Action end);
void CreateCash(Vector3 position, Vector3 to, float duration);
void RemoveGoblin(Goblin& goblin);
void RemoveCash(Cash& cash);

}  // namespace SceneVariants
}  // namespace game
