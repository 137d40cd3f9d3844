#include "tools/playtest/Playtest.h"

#include <fmt/ranges.h>

#include <chrono>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/desktop/OffscreenContext.h"
#include "platform/desktop/Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/EventSystem.h"
#include "tools/playtest/Prompts.h"
#include "tools/playtest/Target.h"

namespace playtest {
namespace {

constexpr double LoadingPatience = 60;
constexpr int TapPatienceFrames = 5 * Playtest::FrameRate;
// What is still moving after this long, like a drifting balloon, is tapped on the move.
constexpr int SettlingFrames = Playtest::FrameRate;
// Long enough for the camera to arrive.
constexpr int CameraFrames = 40;
// Long enough for the event that an input posts to be handled.
constexpr int ReactionFrames = 4;
constexpr int DragFrames = 15;
// The world camera's size changes by one for so many pixels of pinch.
constexpr float PinchPixelsPerUnit = 100;

int ToFrames(double seconds) { return ToInt(std::round(seconds * Playtest::FrameRate)); }

Vector2 FromPicture(Vector2 point) { return {point.x, Screen::Size().y - point.y}; }

bool HasEnteredScene() {
    const auto entry = Scene::FindComponent<framework::TnFrameworkEntry>();
    return entry && entry->Blackboard().GetBoolValue(framework::BlackboardType::EnterScene);
}

std::optional<Target> FirstClear(const std::vector<Target>& targets) {
    const auto clear = std::ranges::find_if(targets, [](const Target& target) { return !target.Obstacle(); });
    return clear == targets.end() ? std::nullopt : std::optional(*clear);
}

}  // namespace

Playtest::Playtest() : Playtest(Options{}) {}

Playtest::Playtest(Options initialOptions) : options(std::move(initialOptions)) {
    Log::SetSink({this, &Playtest::OnLog});
}

Playtest::~Playtest() {
    _session.reset();
    Log::SetSink(nullptr);
}

const std::filesystem::path& Playtest::DataFolder() const {
    if (!options.dataFolder.empty()) return options.dataFolder;
    if (!_temporaryFolder) _temporaryFolder.emplace();
    return _temporaryFolder->Path();
}

void Playtest::Launch() {
    Quit();
    _warnings.clear();
    _session = std::make_unique<app::Session>(Environment{
        .dataFolder = DataFolder(),
        .debug = options.debug,
        .openUrl = [this](const std::string& url) { _openedUrls.push_back(url); },
    });
    Clock::Simulate(_unixMilliseconds.value_or(options.unixTime * 1000));
    Screen::SetWindowSize(options.size.width, options.size.height);
    if (!options.prompts) SettlePromptsAtLaunch(*this);
    for (const auto& prepare : std::exchange(_preparations, {})) prepare();
    _session->Start(options.scene);
    Frame();
}

void Playtest::Start() {
    Launch();
    if (options.scene != app::Session::StartScene || RunUntil(HasEnteredScene)) return;
    const auto asksSomething = [](const ViewOnScreen& view) { return !view.buttons.empty(); };
    const std::vector<ViewOnScreen> views = ReadScreen();
    if (views.empty() || !asksSomething(views.back())) Expect("the game to load", HasEnteredScene, LoadingPatience);
}

void Playtest::Quit() {
    if (_session) _session->Close();
    Kill();
}

void Playtest::Kill() {
    if (_session) _unixMilliseconds = Clock::UnixMilliseconds();
    _session.reset();
    ThrowLoggedErrors();
}

void Playtest::Restart(double secondsAway) {
    Quit();
    Away(secondsAway);
    Start();
}

void Playtest::Finish() {
    Quit();
    for (const auto& [text, seen] : std::exchange(_expectedErrors, {})) {
        if (!seen) throw Error("No error with \"{}\" was logged", text);
    }
}

void Playtest::RequireRunning() const {
    if (!_session) throw Error("The game is not running: it has quit, or was never started");
}

void Playtest::Frame() {
    RequireRunning();
    const auto start = std::chrono::steady_clock::now();
    Application::RunFrame(1.0 / FrameRate);
    if (afterFrame) afterFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ThrowLoggedErrors();
    if (!Application::IsQuitting()) return;
    Application::WantsRestart() ? Start() : Quit();
}

void Playtest::Frames(int count) {
    RequireRunning();
    for (int frame = 0; frame < count && IsRunning(); ++frame) Frame();
}

void Playtest::Wait(double seconds) { Frames(ToFrames(seconds)); }

bool Playtest::RunUntil(const std::function<bool()>& done, double seconds) {
    for (int frames = ToFrames(seconds); !done(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Playtest::Away(double seconds) {
    if (!IsRunning()) {
        _unixMilliseconds = _unixMilliseconds.value_or(options.unixTime * 1000) + std::llround(seconds * 1000);
        return;
    }
    Application::SetPaused(true);
    Clock::Skip(seconds);
    if (!options.prompts) SettlePromptsNow(*this);
    Application::SetPaused(false);
    Frames(ReactionFrames);
}

Vector2 Playtest::PointOf(const Target& target) { return FromPicture(target.Center()); }

Vector2 Playtest::Reach(std::string_view name) {
    RequireRunning();
    std::optional<Vector2> lastPoint;
    for (int frame = 0, revealed = 0;; ++frame) {
        const std::vector<Target> targets = Target::FindAll(name);
        const std::optional<Target> clear = FirstClear(targets);
        const std::optional<Vector2> point = clear ? std::optional(PointOf(*clear)) : std::nullopt;
        const bool settled = point && lastPoint && (glm::distance(*point, *lastPoint) < 0.5f || frame > SettlingFrames);
        if (settled && frame >= revealed) return *point;
        lastPoint = point;

        if (!clear && frame >= TapPatienceFrames) {
            if (targets.empty()) throw Error("There is no active \"{}\".\n{}", name, DescribeScreen());
            throw Error("{} {}.\n{}", targets.front().Node().Path(), *targets.front().Obstacle(), DescribeScreen());
        }
        if (!clear && !targets.empty() && frame >= revealed) {
            if (targets.front().Reveal()) revealed = frame + CameraFrames;
        }
        Frame();
    }
}

bool Playtest::CanTap(std::string_view name) const {
    RequireRunning();
    return FirstClear(Target::FindAll(name)).has_value();
}

void Playtest::PlayOutInput() {
    RunUntil([this] { return !IsRunning() || Input::Instance().IsIdle(); });
    if (IsRunning()) Frames(ReactionFrames);
}

void Playtest::TapAt(Vector2 point, double secondsHeld) {
    RequireRunning();
    Input::Instance().PointerDown(FromPicture(point));
    Wait(secondsHeld);
    if (IsRunning()) Input::Instance().PointerUp(FromPicture(point));
    PlayOutInput();
}

void Playtest::Drag(Vector2 from, Vector2 to) {
    RequireRunning();
    Input::Instance().PointerDown(FromPicture(from));
    for (int step = 1; step <= DragFrames; ++step) {
        Frame();
        if (!IsRunning()) return;
        Input::Instance().PointerMove(FromPicture(Lerp(from, to, static_cast<float>(step) / DragFrames)));
    }
    Input::Instance().PointerUp(FromPicture(to));
    PlayOutInput();
}

void Playtest::Zoom(float factor) {
    RequireRunning();
    if (!(factor > 0)) throw Error("A zoom factor must be above 0");
    const auto caster = Scene::FindComponent<PhysicsRaycaster>();
    if (!caster) throw Error("There is no world to zoom");
    const float size = caster->Node().GetComponent<Camera>()->orthographicSize;
    Input::Instance().Pinch(Screen::Size() / 2.0f, (size - size / factor) * PinchPixelsPerUnit);
    PlayOutInput();
}

void Playtest::Press(Key key) {
    RequireRunning();
    Input::Instance().PressKey(key);
    Frame();
    if (IsRunning()) Input::Instance().ReleaseKey(key);
    PlayOutInput();
}

void Playtest::Type(std::string_view text) {
    RequireRunning();
    Input::Instance().Type(text);
    PlayOutInput();
}

bool Playtest::HasView(std::string_view name) const {
    RequireRunning();
    return std::ranges::any_of(ReadScreen(), [name](const ViewOnScreen& view) { return view.IsCalled(name); });
}

bool Playtest::HasText(std::string_view text) const {
    RequireRunning();
    const auto contains = [text](const std::string& label) { return label.find(text) != label.npos; };
    return std::ranges::any_of(ReadScreen(),
                               [&](const auto& view) { return std::ranges::any_of(view.texts, contains); });
}

void Playtest::Expect(std::string_view what, const std::function<bool()>& holds, double seconds) {
    if (!RunUntil(holds, seconds)) throw Error("Waited {} s in vain for {}.\n{}", seconds, what, DescribeScreen());
}

void Playtest::ExpectView(std::string_view name) {
    Expect(fmt::format("the view {}", name), [&] { return HasView(name); });
}

void Playtest::ExpectNoView(std::string_view name) {
    Expect(fmt::format("the view {} to go", name), [&] { return !HasView(name); });
}

void Playtest::ExpectText(std::string_view text) {
    Expect(fmt::format("the text \"{}\"", text), [&] { return HasText(text); });
}

void Playtest::ExpectNoText(std::string_view text) {
    Expect(fmt::format("the text \"{}\" to go", text), [&] { return !HasText(text); });
}

void Playtest::Shot(const std::filesystem::path& file) {
    RequireRunning();
    const std::filesystem::path path = std::filesystem::absolute(options.shotFolder / file);
    std::filesystem::create_directories(path.parent_path());
    if (!_graphics) _graphics = std::make_unique<OffscreenContext>();
    Renderer().Capture(path);
    ThrowLoggedErrors();
}

void Playtest::OnLog(LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) _warnings.emplace_back(line);
    if (!IsFault(level)) {
        if (options.verbose || level == LogLevel::Warning)
            fmt::print(stderr, "{}: {}\n", level == LogLevel::Warning ? "warning" : "info", line);
        return;
    }
    bool expected = false;
    for (ExpectedError& error : _expectedErrors) {
        if (line.find(error.text) != line.npos) expected = error.seen = true;
    }
    if (!expected) _errors.emplace_back(line);
}

void Playtest::ThrowLoggedErrors() {
    if (!_errors.empty())
        throw Error("The game logged an error: {}", fmt::join(std::exchange(_errors, {}), "\n  and: "));
}

}  // namespace playtest
