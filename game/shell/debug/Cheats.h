// The developer's commands that the options and the debug panel share.
#pragma once

#include "game/Namespace.h"
#include "platform/core/Delegate.h"

namespace game::Cheats {

// Does nothing unless this is a debug run.
void Run(const Action& cheat);

// These two change the record only: it is written with its next save, and the wallet's listeners hear nothing.
void FillCash();
void AddGems();

void RaiseCapacity();
void PlaceThumbUp();

}  // namespace game::Cheats
