// A business that is all there: every room built with its add-ons bought, an employee in every office, the largest
// vault full of cash, and the tutorial done.
//
//   playtest::BuiltWorld{}.Enter(game);
//   playtest::BuiltWorld{.level = 1, .season = 2}.Enter(game);
#pragma once

#include <limits>

namespace playtest {

class Playtest;

struct BuiltWorld {
    // Restarts the running game in this world.
    void Enter(Playtest& game) const;

    // Of the offices and the cubes, as far as each goes. Departments and the vault are always at their top.
    int level = std::numeric_limits<int>::max();
    // The season that runs, with its room built; 0 for none.
    int season = 0;
    // Every technology at its top level.
    bool researched = false;
};

}  // namespace playtest
