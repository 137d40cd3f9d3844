// Shortcuts for tests and scenarios that are about something else than earning.
#pragma once

#include <cstdint>

#include "game/shell/player/ItemType.h"

namespace playtest {

class Playtest;

// Adds to the wallet of the running game. For cash it first makes the room, until the vault next sets the capacity.
void Give(game::ItemType item, std::int64_t amount);
// Sets the star total, until the world next counts it.
void SetStars(int stars);
// From the next launch on, no gift pack is offered.
void SkipGiftPacks(Playtest& game);

}  // namespace playtest
