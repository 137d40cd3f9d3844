// One run of the program: where its files are, the phases of its frame, pausing and quitting.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Delegate.h"

namespace platform {

// The order of work within a frame.
enum class FramePhase {
    Messages,    // posted work: finished asset loads, answers of the SDK
    Input,       // pointer and key events
    Update,      // components: Start, FixedUpdate, Update
    Tasks,       // coroutines whose wait is over
    Animation,   // tweens, animators, navigation
    LateUpdate,  // components: LateUpdate
    Layout,      // the UI settles
    EndOfFrame,  // destroyed objects are freed, the store commits
    Count
};

// What the host knows of the machine and the command line. Set it before the first frame.
struct Environment {
    // The "content" folder beside the running program.
    static std::filesystem::path DefaultContentFolder();

    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder = DefaultContentFolder();
    bool debug = false;
    // Language and optional region, as in "en" or "zh_TW".
    std::string systemLanguage = "en";
    Delegate<void(const std::string&)> openUrl;

    // Wishes of the game, honoured by the window.
    int targetFrameRate = 60;
    bool runInBackground = true;
    bool neverSleep = false;
};

class Application {
public:
    static std::string Version();
    static Environment& Env();
    // A text of content/settings.json. Throws when it is missing.
    static std::string Setting(const std::string& name);
    static void OpenURL(const std::string& url);

    // Runs `step` in that phase of every frame, for as long as its owner lives.
    static void Subscribe(FramePhase phase, Action step);
    // Runs `work` once, at the start of the next frame.
    static void Post(Action work);

    // Raised with true on pause and false on resume. Components get OnApplicationPause from it.
    static Signal<bool>& PauseChanged();
    static bool IsPaused();

    // Asks the host to end the run after this frame. A failure is shown to the player and gives a non-zero exit.
    static void Quit();
    static void Fail(std::string message);
    static void RequestRestart();
    static bool IsQuitting();
    static bool WantsRestart();
    // Empty unless the run failed.
    static const std::string& Failure();

    // For the host. A pause is followed by the EndOfFrame phase, so that what was saved is committed at once.
    static void RunFrame(double elapsed);
    static void SetPaused(bool paused);
    // Raises Stopping (the scene goes), then Stopped (tasks go), and tears down all static state.
    static void Shutdown();
    static Signal<>& Stopping();
    static Signal<>& Stopped();
};

}  // namespace platform
