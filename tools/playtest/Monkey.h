// A player without any sense, for finding what breaks when things are done in an order that nobody thought of.
#pragma once

#include <cstdint>

namespace playtest {

class Playtest;

// Random taps, drags, zooms, back keys, absences and restarts for so many seconds of play. A seed gives the same run.
// It never presses the button that deletes the data, so that the game it ends on is the one it began with.
void RunMonkey(Playtest& game, double seconds, std::uint64_t seed);

}  // namespace playtest
