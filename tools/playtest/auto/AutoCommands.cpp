/*
 * Offers the automatic player to scripts as two commands. Play lets a new AutoPlayer go on for a
 * given time and prints nothing. PlayDays gives one player a first sitting and then, through
 * PlayThrough, its daily visits, with the diary printed after each of the two parts. AutoCommands
 * hands out the table of both, which lives as long as the program, as the span needs.
 */
#include <fmt/ostream.h>

#include "tools/playtest/Script.h"
#include "tools/playtest/auto/PlayThrough.h"

namespace playtest {
namespace {

// Takes one word at most. Anything after it stays in the arguments, where RunLine refuses it.
bool LikesVideos(Arguments& arguments) {
    if (arguments.IsEmpty()) return true;
    if (arguments.Next() != "no-videos") throw Error("Expected \"no-videos\"");
    return false;
}

void PrintDiary(const AutoPlayer::Diary& diary, std::ostream& output) {
    constexpr int StarStep = 10;
    // If nobody was served yet, the first service is printed as 0 s.
    fmt::print(output, "first service at {:.0f} s; longest wait {:.0f} s, until {:.0f} s\n",
               diary.firstService.value_or(0), diary.longestWait, diary.longestWaitEnd);
    for (const auto& [stars, seconds] : diary.stars) {
        // Keeps the list short: 10, 20 and 30 stars get a line, 11 does not.
        if (stars % StarStep == 0) fmt::print(output, "{} stars at {:.1f} min\n", stars, seconds / 60);
    }
    for (const auto& point : diary.curve) {
        fmt::print(output, "at {:.0f} min: {} stars, income {:.0f} a minute, vault {}\n", point.played / 60,
                   point.stars, point.income, point.capacity);
    }
    for (const auto& [routine, count] : diary.done) fmt::print(output, "{} x {}\n", count, routine);
    for (const auto& [reason, count] : diary.thwarted) fmt::print(output, "{} x thwarted at {}\n", count, reason);
}

void Play(Playtest& game, Arguments& arguments, std::ostream&) {
    // Has to be read before LikesVideos, since arguments are taken from left to right.
    const double seconds = arguments.Seconds();
    AutoPlayer(game, LikesVideos(arguments)).Play(seconds);
}

void PlayDays(Playtest& game, Arguments& arguments, std::ostream& output) {
    const int days = arguments.Next<int>();
    // The same player serves for both parts, so the second diary covers the first hour too.
    AutoPlayer player(game, LikesVideos(arguments));
    player.Play(PlayThrough::FirstSitting);
    fmt::print(output, "the first hour: {}\n", Progress::Of(game).Describe());
    PrintDiary(player.Notes(), output);
    // With 0 days only the first sitting is played.
    if (days == 0) return;
    const bool isFinished = PlayThrough(game, player, output).VisitFor(days);
    fmt::print(output, "{} after {:.0f} min of play\n", isFinished ? "finished" : "not finished",
               player.Notes().played / 60);
    PrintDiary(player.Notes(), output);
}

constexpr Command Commands[] = {
    {"auto", "S [no-videos]", "plays S seconds as a sensible player would, by taps only", Play},
    {"play-through", "DAYS [no-videos]", "an hour of auto, then five visits a day until all is done; prints the curve",
     PlayDays},
};

}  // namespace

std::span<const Command> AutoCommands() { return Commands; }

}  // namespace playtest
