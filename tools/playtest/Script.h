// The language of *.play files: a command a line, blank lines, and comment lines that start with #.
#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Parse.h"

namespace playtest {

class Playtest;

// What follows a command's name.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(platform::Trim(text)) {}

    // The next word. Throws when there is none, or when it is not a T.
    template <class T = std::string>
    T Next() {
        return platform::Parse<T>(NextWord());
    }
    // A number of seconds, not negative.
    double Seconds();
    // All that is left, without the quotes that may be round it.
    std::string Rest();
    bool IsEmpty() const { return _rest.empty(); }

private:
    std::string_view NextWord();

    std::string_view _rest;
};

struct Command {
    // One or more words.
    std::string_view name;
    std::string_view parameters;
    std::string_view help;
    void (*run)(Playtest& game, Arguments& arguments, std::ostream& output);
};

// The commands that would serve any game on this framework.
std::span<const Command> BasicCommands();
// Those that know what this game is about.
std::span<const Command> GameCommands();
// Those of the automatic player.
std::span<const Command> AutoCommands();

// Starts the game, runs every line and quits it. An Error names the script and the line.
void RunScript(Playtest& game, std::istream& script, const std::string& scriptName, std::ostream& output);
// A line for each command.
std::string ScriptHelp();

}  // namespace playtest
