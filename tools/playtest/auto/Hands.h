// How the automatic player acts: real taps, at a person's pace, in a game that may interrupt at any moment.
#pragma once

#include <functional>
#include <string>

#include "game/Namespace.h"
#include "tools/playtest/Playtest.h"

namespace playtest {

// Ends a routine early: a guide or a dialog came between, or a tap did not do what it should. It is no Error, because
// that happens to people too; only a routine that keeps being thwarted is stuck.
struct Thwarted {
    std::string reason;
    bool byGuide = false;
};

class Hands {
public:
    explicit Hands(Playtest& game) : _game(game) {}

    Playtest& Game() const { return _game; }

    // Names are those of Target::FindAll. It scrolls or pans to the object, and returns once the game has reacted.
    void Tap(std::string_view name);
    // The same, and then waits for the tap to have had its effect.
    void Tap(std::string_view name, const std::function<bool()>& effect);
    // For what may be gone a moment later: no waiting, no panning.
    void TapIfInSight(std::string_view name);
    // Taps a button that opens that view, unless it is open.
    void Open(std::string_view view, std::string_view button);
    // Opens a room's panel, or for a cube its department's.
    void OpenRoom(int roomId);
    // Turns to the next page of a pager in the middle of the screen.
    void Swipe();
    void Await(std::string_view what, const std::function<bool()>& holds);

    // Whether a button of the head-up display or a view is there to be tapped. Cheap enough to ask every second.
    static bool Sees(std::string_view button);
    static bool IsOpen(std::string_view view);
    // False for a player who never watches one unless a guide or a mission asks for it.
    bool WouldWatchVideo() const;

    bool likesVideos = true;

private:
    void Pause(double seconds);

    Playtest& _game;
};

}  // namespace playtest
