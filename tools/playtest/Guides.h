// The tutorial in tests: leaving it out, and following it.
#pragma once

#include <vector>

namespace game {
struct GuideData;
}

namespace playtest {

class Playtest;

// The ids of the guide table, read from the content, so that a save can be edited before a launch.
std::vector<int> TableGuides();
// Marks every guide of the table as done. What guides unlock, missions and reservations, stays locked.
void SkipGuides(game::GuideData& guides);

// Waits until a guide asks for a tap.
void AwaitGuide(Playtest& game);
// Taps where the hand points, or on a line that has been told. False when the guide asks for nothing just now.
bool TapAsGuided(Playtest& game);
// Follows the running guide, and any that begins as it ends. Nothing happens when none runs.
void FollowGuide(Playtest& game);
// Waits for guides and follows them, until that one is done and none runs.
void FollowGuidesUntil(Playtest& game, int guideId, double seconds = 300);

}  // namespace playtest
