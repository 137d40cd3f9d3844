/*
 * Wires the panel's controls to commands and slides it in and out. Button commands and the
 * automatic cash go through Cheats::Run, which checks for a debug run each time. Export and import
 * share DataFile for the path and Attempt for failures, and answer the developer with a tip.
 */
#include "game/shell/debug/DebugView.h"

#include "framework/camera/CameraManager.h"
#include "framework/timer/Timer.h"
#include "framework/ui/UIManager.h"
#include "game/shell/debug/Cheats.h"
#include "game/shell/player/Player.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/File.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/UITweens.h"

namespace game {
namespace {

constexpr int NameMissingText = 310110;
constexpr int ExportedText = 310111;
constexpr int FileMissingText = 310112;
constexpr int BadNameText = 310113;
constexpr int WriteFailedText = 310114;
constexpr int NotASaveText = 310115;

void Tell(int textId) { Module<Player>()->ShowTipsDialog(GetText(textId)); }

// A bad file is the developer's mishap and no error of the game.
bool Attempt(const Action& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

}  // namespace

void DebugView::Awake() {
    Node().GetComponent<Canvas>()->SetCamera(Entry().Camera().UICamera());
    const auto onClick = [this](const Ref<Button>& button, Action command) {
        // The command is copied into the listener, as the parameter is gone by the time of a
        // click.
        button->Clicked.Add({this, [command] { Cheats::Run(command); }});
    };
    onClick(_addGem, Cheats::AddGems);
    onClick(_uiCtrl, {this, &DebugView::ToggleUI});
    onClick(_exportData, {this, &DebugView::ExportData});
    onClick(_importData, {this, &DebugView::ImportData});
    _autoCash->Changed.Add({this, &DebugView::OnAutoCash});
    // A slider value of 0 gives normal speed, 0.5 gives 6 times and 1 gives 11 times.
    _gameTimeSlider->Changed.Add([](float value) { Clock::SetTimeScale(value * 10 + 1); });
}

void DebugView::Update() {
    const Input& input = Input::Instance();
    if (input.KeyDown(Key::F1)) return SetView();
    const bool fourFingers = input.Touches().size() == 4;
    // Toggles only in the frame in which the fourth finger lands: touch counts of 3, 4, 4, 3, 4
    // toggle at the second and the fifth.
    if (std::exchange(_canTouch, !fourFingers) && fourFingers) SetView();
}

void DebugView::SetView() {
    constexpr float ShownX = 120, SlideTime = 0.5f;
    _show = !_show;
    // Ends a slide still under way, so that two tweens do not pull at the same position.
    _slide.Kill();
    _slide = Tween(this, AnchoredXTo(_root, _show ? ShownX : -ShownX, SlideTime));
}

void DebugView::OnAutoCash(bool on) {
    constexpr double Forever = 999'999;
    // Closed in either case, so switching on again never leaves two timers running.
    _autoCashTimerHandler.Close();
    if (!on) return;
    _autoCashTimerHandler =
        Entry().Timer().OpenCountdown(Forever, {}, true, {this, [](double) { Cheats::Run(Cheats::FillCash); }});
}

void DebugView::ToggleUI() {
    const Ref<SceneObject> views = Entry().UI().CurrentCanvas();
    views->SetActive(!views->ActiveSelf());
}

std::optional<std::filesystem::path> DebugView::DataFile() const {
    const std::string& name = _dataPathInput->GetText();
    // Turns down "a/b" and also "a..b", while "save1" becomes save1.txt. An empty name passes, so
    // ExportData tests for it first.
    if (name.find_first_of("/\\") != name.npos || name.find("..") != name.npos) return std::nullopt;
    return Application::Env().dataFolder / (name + ".txt");
}

void DebugView::ExportData() {
    if (_dataPathInput->GetText().empty()) return Tell(NameMissingText);
    const auto file = DataFile();
    if (!file) return Tell(BadNameText);
    Tell(Attempt([&] { WriteFile(*file, DataModelManager::ExportAll()); }) ? ExportedText : WriteFailedText);
}

void DebugView::ImportData() {
    const auto file = DataFile();
    if (!file) return Tell(BadNameText);
    // With an error code the test does not throw; a folder of that name counts as missing too.
    if (std::error_code error; !std::filesystem::is_regular_file(*file, error)) return Tell(FileMissingText);
    if (!Attempt([&] { Entry().DataModel().ImportAll(ReadFile(*file)); })) return Tell(NotASaveText);
    Application::Quit();
}

}  // namespace game
