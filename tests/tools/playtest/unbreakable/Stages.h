// The points of a game's life from which the endurance tests set out: a newcomer in the tutorial, a business half
// built with missions and bookings running, and one that is all built and researched in the second season.
#pragma once

#include <cstdlib>

#include "framework/tables/DataTableManager.h"
#include "game/goals/missions/GameMission.h"
#include "game/service/reservation/ReservationManager.h"
#include "tools/playtest/BuiltWorld.h"
#include "tools/playtest/Grants.h"
#include "tools/playtest/Playtest.h"

namespace playtest {

enum class Stage { New, Middle, Late };

inline const char* StageName(Stage stage) {
    constexpr const char* Names[] = {"New", "Middle", "Late"};
    return Names[static_cast<int>(stage)];
}

// The long form of a test runs whole only with QUILBET_LONG set. Its list of cases must not hang on it: ctest lists the
// tests once for each build, under whichever form runs first. The short form skips or shortens inside the test.
inline bool IsLongRun() { return std::getenv("QUILBET_LONG") != nullptr; }

// Takes the running game, started on the tutorial for a new one, to that stage.
inline void Reach(Playtest& game, Stage stage) {
    using namespace game;
    if (stage == Stage::New) return;
    BuiltWorld world{.season = stage == Stage::Late ? 2 : 1, .researched = stage == Stage::Late};
    if (stage == Stage::Middle) world.level = 3;
    world.Enter(game);
    Module<GameMission>()->Active();
    Module<ReservationManager>()->UnLock();
    Give(ItemType::Gem, 5000);
}

}  // namespace playtest
