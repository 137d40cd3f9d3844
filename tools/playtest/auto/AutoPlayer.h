// Plays as a sensible player would. It reads the game's state to decide, but acts by taps alone, and it buys nothing in
// the store. It throws an Error when it is stuck.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/playtest/auto/Hands.h"

namespace playtest {

class AutoPlayer {
public:
    // What it has seen so far. Times are seconds of play, without the absences.
    struct Diary {
        double played = 0;
        std::optional<double> firstService;
        // When the star total first reached each number.
        std::map<int, double> stars;
        // The longest time between two things worth doing, which videos and other bonuses are not, and when it ended.
        double longestWait = 0, longestWaitEnd = 0;
        // How often each routine did something, and how often it was thwarted.
        std::map<std::string, int> done, thwarted;
        // At every step of play: the stars, what the staffed rooms take in a minute, and what the vault holds.
        struct Point {
            double played = 0;
            int stars = 0;
            float income = 0;
            std::int64_t capacity = 0;
        };
        static constexpr double CurveStep = 600;
        std::vector<Point> curve;
    };

    explicit AutoPlayer(Playtest& game, bool likesVideos = true);

    // Plays for that long, or until `isOver` holds on a clear screen, and finishes what it is doing.
    void Play(double seconds, const std::function<bool()>& isOver = {});

    const Diary& Notes() const { return _diary; }
    // Seconds since it last did something worth doing, or began to play.
    double Waited() const { return _diary.played - _lastDeed; }

private:
    struct Routine;
    struct Habit {
        double restsUntil = 0;
        int failures = 0;
    };

    bool ClearScreen();
    bool DoSomething();
    bool Try(const Routine& routine);
    void WriteDiary();

    Playtest& _game;
    Hands _hands;
    Diary _diary;
    std::map<std::string, Habit> _habits;
    std::int64_t _lastClock = 0;
    double _lastDeed = 0;
    double _lastClearScreen = 0;
};

}  // namespace playtest
