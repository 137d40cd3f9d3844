// The game as a player starts it.
#include <CLI/CLI.hpp>

#include "app/Session.h"
#include "platform/core/Parse.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/Window.h"

namespace {

using namespace platform;

// Picks the folder used when --data is not given, trying XDG_DATA_HOME, then HOME, and failing
// with a message for the player when neither will do.
std::filesystem::path DefaultDataFolder() {
    // Only an absolute path counts: "/srv/data" gives /srv/data/quilbet, while "data" or an empty
    // value falls through to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "quilbet";
    // An empty HOME is passed over, as it would give a path relative to wherever the game was
    // started.
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/quilbet";
    throw Error("There is no home folder to keep the game in; name one with --data");
}

// Runs one session after another until the game ends without asking for a restart.
void Play(Environment environment, std::optional<WindowSize> size) {
    if (environment.dataFolder.empty()) environment.dataFolder = DefaultDataFolder();
    environment.systemLanguage = Window::SystemLanguage();
    environment.openUrl = &Window::OpenUrl;

    std::optional<Window> window;
    for (bool again = true; again;) {
        // The environment is copied because a restart needs it again. The session ends with each
        // pass, so the old one is gone before the next is built.
        app::Session session(environment);
        // Made after the first session, so a launch that fails on the data folder opens no window,
        // and then kept across restarts.
        if (!window) window.emplace(size);
        window->PumpEvents();
        session.Start();
        RunMainLoop(*window);
        session.Close();
        // Passing the text as an argument keeps braces in it from being read as a format. It is
        // copied into the error before the session shuts down.
        if (!Application::Failure().empty()) throw Error("{}", Application::Failure());
        again = Application::WantsRestart();
    }
}

}  // namespace

int main(int argc, char** argv) {
    Environment environment;
    std::optional<WindowSize> size;

    CLI::App command("Quilbet, an idle game about running a pet-care business.", "quilbet");
    command.add_option("--data", environment.dataFolder, "Where the game is saved (default: $XDG_DATA_HOME/quilbet)")
        ->type_name("DIR");
    command
        .add_option_function<std::string>(
            "--size",
            [&](const std::string& text) {
                try {
                    size = Parse<WindowSize>(text);
                } catch (const Error& error) {
                    // Parsing happens outside the try below, so the error must be one that
                    // CLI11_PARSE itself catches and reports.
                    throw CLI::ValidationError("--size", error.what());
                }
            },
            "The size of the window")
        ->type_name("WxH");
    command.add_flag("--debug", environment.debug, "Offer the developer's menu and buttons");
    command.set_version_flag("--version", "Quilbet " + Application::Version());
    CLI11_PARSE(command, argc, argv);

    try {
        Play(std::move(environment), size);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quilbet: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
