// Runs a script against the real game, without a window.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "platform/core/Clock.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/Script.h"

int main(int argc, char** argv) {
    using namespace playtest;
    Playtest::Options options;
    std::string script;
    std::string size = "540x960";

    CLI::App command("Plays Quilbet from a script, on a simulated clock.", "playtest");
    command.add_option("SCRIPT", script, "A *.play file, or - for the standard input")->required();
    command.add_option("--data", options.dataFolder, "The data folder (default: a fresh temporary one)")
        ->type_name("DIR");
    // The option itself is kept because it tells whether --time was given, which the value alone
    // cannot: --time 0 is a valid choice.
    const auto* time =
        command.add_option("--time", options.unixTime, "The start time (default: fixed; now with --data)")
            ->type_name("UNIX");
    command.add_option("--size", size, "The size of the screen (default: 540x960)")->type_name("WxH");
    command.add_option("--shots", options.shotFolder, "Where pictures with a relative path go")->type_name("DIR");
    command.add_flag("--debug", options.debug, "Run as a debug build");
    command.add_flag("--verbose", options.verbose, "Print the game's info lines too");
    command.footer(ScriptHelp());
    // Returns from main on a bad argument or after --help, so no game is started in either case.
    CLI11_PARSE(command, argc, argv);

    try {
        options.size = Parse<WindowSize>(size);
        // A kept save must not find that time has stood still, or run backwards, since it was last played.
        if (!*time && !options.dataFolder.empty()) options.unixTime = Clock::UnixSeconds();
        // With - the stream below tries to open a file of that name. Its failure does not matter,
        // as the check skips it and the script is read from std::cin.
        const bool piped = script == "-";
        std::ifstream file(script);
        if (!piped && !file) throw Error("The script {} cannot be read", script);

        // The options must be complete by here, including the size and the start time settled
        // above.
        Playtest game(options);
        RunScript(game, piped ? std::cin : file, piped ? "standard input" : script, std::cout);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Errors go to stderr, apart from the output of the script on std::cout, and the exit code
        // tells a calling program that the run failed.
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
