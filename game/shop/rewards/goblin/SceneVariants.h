// Pools of the scene objects that come and go outside the simulation. Idle ones stay active, parked out of sight.
#pragma once

#include "game/Namespace.h"

namespace game {

class Passerby;
struct PasserbyLauncher;

namespace SceneVariants {

// Sends a pooled or a new passer-by of that model on its trip.
void CreatePasserby(const PasserbyLauncher& launcher);
// Once for each trip.
void RemovePasserby(Passerby& passerby);

}  // namespace SceneVariants
}  // namespace game
