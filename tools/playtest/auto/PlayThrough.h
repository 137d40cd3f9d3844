// The whole game as a keen player would live it: a first sitting, and then a few visits a day until nothing is left.
#pragma once

#include <iosfwd>

#include "tools/playtest/auto/AutoPlayer.h"

namespace playtest {

// How much of something is done.
struct Tally {
    bool IsFull() const { return done == all; }
    void Add(int doneHere, int allHere) { done += doneHere, all += allHere; }

    int done = 0, all = 0;
};

// What there is to finish. Rooms and research are counted in levels; a season is finished when its free rewards are
// and its happy ending has been told. The tutorial is every guide but those that a season queues.
struct Progress {
    static Progress Of(Playtest& game);
    bool IsComplete() const;
    std::string Describe() const;

    Tally tutorial, stars, rooms, research, missions, stories, seasons;
};

class PlayThrough {
public:
    static constexpr double FirstSitting = 3600;

    // It writes a line to `log` after every visit.
    PlayThrough(Playtest& game, AutoPlayer& player, std::ostream& log) : _game(game), _player(player), _log(log) {}

    // Goes on from wherever the game stands, beginning with an absence. False if the days run out first.
    bool VisitFor(int days);

private:
    Playtest& _game;
    AutoPlayer& _player;
    std::ostream& _log;
};

}  // namespace playtest
