// Keeps the offline offer, the daily reward and the rating prompt out of runs that are about something else. The game
// has no switch for that: its records are made to say that nothing is due.
#pragma once

namespace playtest {

class Playtest;

// For the run that is about to be launched, and for the running game when it is about to return from a pause.
void SettlePromptsAtLaunch(Playtest& game);
void SettlePromptsNow(Playtest& game);

}  // namespace playtest
