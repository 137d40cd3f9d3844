/*
 * Runs a playtest script and lists the commands that one may hold. RunScript starts the game,
 * passes each trimmed line to RunLine and finishes the game at the end. RunLine finds the command
 * by its name, and the command takes its parameters from an Arguments, word by word from the left.
 * Whatever throws on the way is thrown again by RunScript with the place it had reached.
 */
#include "tools/playtest/Script.h"

#include <istream>

#include "tools/playtest/Playtest.h"

namespace playtest {
namespace {

std::vector<Command> AllCommands() {
    std::vector<Command> commands;
    for (const auto group : {BasicCommands(), GameCommands(), AutoCommands()})
        commands.insert(commands.end(), group.begin(), group.end());
    return commands;
}

void RunLine(Playtest& game, std::string_view line, std::ostream& output) {
    // With a space after both, a name only matches whole words: "tapped" would not pass for a
    // command "tap", yet a bare "tap" would.
    const std::string spaced = fmt::format("{} ", line);
    // The first match wins, so a name that begins with the whole of another name has to be listed
    // before it.
    for (const Command& command : AllCommands()) {
        if (!spaced.starts_with(fmt::format("{} ", command.name))) continue;
        Arguments arguments(line.substr(command.name.size()));
        command.run(game, arguments, output);
        // Only known after the run, since each command takes what it needs; by now the command has
        // done its work.
        if (!arguments.IsEmpty()) throw Error("Too many arguments; write: {} {}", command.name, command.parameters);
        return;
    }
    throw Error("There is no such command; see playtest --help");
}

}  // namespace

std::string_view Arguments::NextWord() {
    if (IsEmpty()) throw Error("An argument is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
    _rest = Trim(_rest.substr(word.size()));
    return word;
}

double Arguments::Seconds() {
    const auto seconds = Next<double>();
    // NaN would slip through the comparison alone, as NaN < 0 is false.
    if (!std::isfinite(seconds) || seconds < 0) throw Error("{} is not a length of time", seconds);
    return seconds;
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw Error("An argument is missing");
    // Emptied here, so that RunLine finds no arguments left over.
    const std::string_view rest = std::exchange(_rest, {});
    // The size test keeps a single quote mark from counting as both the opening and the closing
    // one.
    const bool quoted = rest.size() >= 2 && rest.starts_with('"') && rest.ends_with('"');
    return std::string(quoted ? rest.substr(1, rest.size() - 2) : rest);
}

void RunScript(Playtest& game, std::istream& script, const std::string& scriptName, std::ostream& output) {
    std::string place = fmt::format("{}: at the start", scriptName);
    try {
        game.Start();
        int number = 0;
        for (std::string text; std::getline(script, text);) {
            const std::string_view line = Trim(text);
            place = fmt::format("{}: line {}: {}", scriptName, ++number, line);
            if (!line.empty() && !line.starts_with('#')) RunLine(game, line, output);
        }
        place = fmt::format("{}: at the end", scriptName);
        game.Finish();
    } catch (const std::exception& error) {
        throw Error("{}\n{}", place, error.what());
    }
}

std::string ScriptHelp() {
    std::string help = "Commands:\n";
    for (const Command& command : AllCommands())
        help += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.parameters), command.help);
    return help;
}

}  // namespace playtest
