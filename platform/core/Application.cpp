/*
 * Holds the state of a run in one static Run and moves it forward a frame at a time. RunFrame
 * starts the clock's frame, then does the posted work, then walks the phases in the order of their
 * enumerators. Quit, Fail and RequestRestart only set flags for the host to read, so the current
 * frame still runs to its end.
 */
#include "platform/core/Application.h"

#include <array>
#include <map>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/File.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Static.h"

namespace platform {
namespace {

struct Run {
    std::vector<Action>& Steps(FramePhase phase) { return steps[static_cast<std::size_t>(phase)]; }

    // Each step is copied before its call, because a subscription made by the step can reallocate
    // the vector. Steps added meanwhile still run in this pass, as the size is read anew each
    // time. Steps whose owner has gone are erased only after the loop, so that no index shifts
    // under it.
    void RunPhase(FramePhase phase) {
        // By index: a step may bring a system to life that subscribes to the same phase.
        for (std::size_t i = 0; i < Steps(phase).size(); ++i) Guard(Action(Steps(phase)[i]));
        std::erase_if(Steps(phase), [](const Action& step) { return !step; });
    }

    Environment environment;
    std::array<std::vector<Action>, static_cast<std::size_t>(FramePhase::Count)> steps;
    std::vector<Action> posted;
    Signal<bool> pauseChanged;
    Signal<> stopping;
    Signal<> stopped;
    std::string failure;
    bool paused = false;
    bool quitting = false;
    bool restart = false;
};

Run& Current() { return Static<Run>(); }

// The file is read on construction, so contentFolder must be set before the first call of Setting.
struct Settings {
    std::map<std::string, std::string> values =
        FromJson<decltype(values)>(ReadFile(Application::Env().contentFolder / "settings.json"));
};

}  // namespace

std::filesystem::path Environment::DefaultContentFolder() {
    // The link names the running executable, so the working directory does not matter:
    // /opt/game/run gives /opt/game/content.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

std::string Application::Version() { return "1.0.0"; }
Environment& Application::Env() { return Current().environment; }

std::string Application::Setting(const std::string& name) {
    const auto& values = Static<Settings>().values;
    const auto found = values.find(name);
    if (found == values.end()) throw Error("settings.json has no \"{}\"", name);
    return found->second;
}

void Application::OpenURL(const std::string& url) { Env().openUrl(url); }

void Application::Subscribe(FramePhase phase, Action step) { Current().Steps(phase).push_back(std::move(step)); }
void Application::Post(Action work) { Current().posted.push_back(std::move(work)); }

Signal<bool>& Application::PauseChanged() { return Current().pauseChanged; }
bool Application::IsPaused() { return Current().paused; }

void Application::Quit() { Current().quitting = true; }

void Application::Fail(std::string message) {
    Log::Write(LogLevel::Error, message);
    Current().failure = std::move(message);
    Quit();
}

void Application::RequestRestart() {
    Current().restart = true;
    Quit();
}

bool Application::IsQuitting() { return Current().quitting; }
bool Application::WantsRestart() { return Current().restart; }
const std::string& Application::Failure() { return Current().failure; }

void Application::RunFrame(double elapsed) {
    Run& run = Current();
    Clock::BeginFrame(elapsed);
    // The list is emptied before the work runs, so work that posts more work defers it to the next
    // frame.
    for (const Action& work : std::exchange(run.posted, {})) Guard(work);
    for (std::size_t phase = 0; phase < run.steps.size(); ++phase) run.RunPhase(static_cast<FramePhase>(phase));
}

void Application::SetPaused(bool paused) {
    Run& run = Current();
    // Pausing twice raises nothing the second time. Listeners already see the new value in
    // IsPaused.
    if (std::exchange(run.paused, paused) == paused) return;
    Guard([&] { run.pauseChanged(paused); });
    run.RunPhase(FramePhase::EndOfFrame);
}

void Application::Shutdown() {
    Guard(Current().stopping);
    Guard(Current().stopped);
    // Work posted while stopping is dropped without running, and what it captured is released
    // before the statics go.
    Current().posted.clear();
    TearDownStatics();
}

Signal<>& Application::Stopping() { return Current().stopping; }
Signal<>& Application::Stopped() { return Current().stopped; }

}  // namespace platform
