// Plays the real game on the real content without a window, at 60 simulated frames a second and as fast as it can.
// Whatever goes wrong throws an Error: a step that cannot be done, and any error line of the game that was not allowed.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Session.h"
#include "framework/entry/TnFrameworkEntry.h"
#include "framework/save/DataModelManager.h"
#include "framework/save/PreferenceReader.h"
#include "platform/core/Log.h"
#include "platform/desktop/Window.h"
#include "platform/ui/Input.h"
#include "tools/playtest/ScreenReader.h"
#include "tools/playtest/TemporaryFolder.h"

namespace platform {
class OffscreenContext;
}

namespace playtest {

class Target;

class Playtest {
public:
    static constexpr int FrameRate = 60;
    // How long an expectation waits, in seconds.
    static constexpr double Patience = 10;

    struct Options {
        // Empty for a fresh temporary folder.
        std::filesystem::path dataFolder;
        // Where pictures with a relative path go.
        std::filesystem::path shotFolder;
        // Fixed, so that the same steps give the same game: 08:00 UTC on Friday 15 January 2027.
        std::int64_t unixTime = 1'800'000'000;
        WindowSize size;
        bool debug = false;
        // Prints the game's info lines too.
        bool verbose = false;
        // False: absences earn nothing and close no view, the day's reward counts as claimed and the game as rated, so
        // that none of their dialogs opens by itself.
        bool prompts = true;
        std::string scene = app::Session::StartScene;
    };

    Playtest();
    explicit Playtest(Options initialOptions);
    ~Playtest();

    // Read at every launch.
    Options options;
    // Called after every frame with the real seconds that the game spent on it, for measuring.
    std::function<void(double seconds)> afterFrame;

    // Runs

    // Launches the game and plays until the loading screen has gone, or stops for an answer from the player.
    void Start();
    // Launches it and no more.
    void Launch();
    void Quit();
    // Ends it without the pause in which it would save.
    void Kill();
    void Restart(double secondsAway = 0);
    // False once the game has ended, as it may by itself.
    bool IsRunning() const { return _session != nullptr; }
    // Runs `step` at the next launch, when the store is open and before the game starts.
    void BeforeLaunch(std::function<void()> step) { _preparations.push_back(std::move(step)); }

    // Time

    void Wait(double seconds);
    void Frames(int count);
    // Answers whether `done` came true within that time. It is asked every frame.
    bool RunUntil(const std::function<bool()>& done, double seconds = Patience);
    // Pauses the game for that long; or, if it is not running, just lets the time pass.
    void Away(double seconds);

    // Input. Points are pixels from the top left, as in a picture of the screen.

    // Waits for the object (see Target::FindAll for names) to stand still and clear, scrolling or panning to it.
    void Tap(std::string_view name) { TapAt(Reach(name)); }
    // The same short of the tap; it answers where that would be.
    Vector2 Reach(std::string_view name);
    // Whether a tap would reach it as things stand.
    bool CanTap(std::string_view name) const;
    void TapAt(Vector2 point, double secondsHeld = 0);
    void Drag(Vector2 from, Vector2 to);
    // Above 1 zooms in.
    void Zoom(float factor);
    void Back() { Press(Key::Escape); }
    void Press(Key key);
    void Type(std::string_view text);
    static Vector2 PointOf(const Target& target);

    // Looking. A view goes by its name or its class's; a text may be part of a label.

    bool HasView(std::string_view name) const;
    bool HasText(std::string_view text) const;
    void ExpectView(std::string_view name);
    void ExpectNoView(std::string_view name);
    void ExpectText(std::string_view text);
    void ExpectNoText(std::string_view text);
    // Fails, saying what was expected and what is on the screen, unless `holds` comes true in time.
    void Expect(std::string_view what, const std::function<bool()>& holds, double seconds = Patience);
    void Shot(const std::filesystem::path& file);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    // Saves

    // The running game's record; the reference is good until the game ends.
    template <class Model>
    Model& Record() {
        RequireRunning();
        return *framework::Entry().DataModel().GetData<Model>();
    }
    // Changes the stored record at the next launch.
    template <class Model>
    void EditSave(std::function<void(Model&)> edit) {
        BeforeLaunch([edit] {
            framework::PreferenceReader store;
            const auto record = store.GetData(framework::RecordClass::Of<Model>());
            edit(static_cast<Model&>(*record));
            store.SaveData(*record);
        });
    }
    const std::filesystem::path& DataFolder() const;

    // Errors

    // From now on error lines that contain the text do not fail; one such line must come before `Finish`.
    void ExpectError(std::string text) { _expectedErrors.push_back({std::move(text)}); }
    // The warning lines since the game last started, oldest first.
    const std::vector<std::string>& Warnings() const { return _warnings; }
    // Quits the game and checks that all is in order.
    void Finish();

    void RequireRunning() const;

private:
    struct ExpectedError {
        std::string text;
        bool seen = false;
    };

    void Frame();
    void PlayOutInput();
    void OnLog(LogLevel level, std::string_view line);
    void ThrowLoggedErrors();

    // Made when first asked for, so that a game on a folder of its own leaves nothing behind, even when it is killed.
    mutable std::optional<TemporaryFolder> _temporaryFolder;
    std::unique_ptr<app::Session> _session;
    std::unique_ptr<OffscreenContext> _graphics;
    // The wall clock while the game is not running; none before the first launch.
    std::optional<std::int64_t> _unixMilliseconds;
    std::vector<std::function<void()>> _preparations;
    std::vector<std::string> _openedUrls;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::vector<ExpectedError> _expectedErrors;
};

}  // namespace playtest
