// How a feature waits for the star total that unlocks it:
//
//   if (co_await WaitForStars(*this, ActiveStar)) AnnounceTheUnlock();
#pragma once

#include "game/shell/player/Player.h"

namespace game {

// Ends at once if the player has that many; else it looks every second, for as long as `owner` lives. Answers whether
// it had to wait.
inline Task<bool> WaitForStars([[maybe_unused]] const Object& owner, int stars) {
    bool waited = false;
    for (; Module<Player>()->Star() < stars; waited = true) co_await WaitForSeconds(1);
    co_return waited;
}

}  // namespace game
