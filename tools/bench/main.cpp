// Measures the game on the fully built and staffed world and prints each figure beside its target: how soon it loads,
// how fast it runs without drawing, what a frame of its own work costs, how much memory it holds over the hours, how
// soon its views open, how it draws on the software renderer, and what it does while minimised.
#include <SDL.h>
#include <malloc.h>
#include <time.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <map>
#include <thread>

#include "framework/tables/DataTableManager.h"
#include "framework/ui/UIManager.h"
#include "game/service/npc/NpcManager.h"
#include "game/world/SimWorld.h"
#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/SystemInfo.h"
#include "platform/desktop/Gl.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/Window.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneDrawList.h"
#include "platform/scene/Screen.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Input.h"
#include "tools/playtest/BuiltWorld.h"
#include "tools/playtest/Grants.h"
#include "tools/playtest/Monkey.h"
#include "tools/playtest/Playtest.h"

namespace {

using namespace platform;
using playtest::Playtest;
using WallClock = std::chrono::steady_clock;

constexpr double FrameSeconds = 1.0 / Playtest::FrameRate;

// The targets.
constexpr double LeastSpeedUp = 100;
constexpr double MostWorkMilliseconds = 2;
constexpr int MostDrawCalls = 100;
constexpr double LeastFramesPerSecond = 30;
constexpr double MostLoadSeconds = 1;
constexpr double MostViewMilliseconds = 16;
constexpr double MostMegabytes = 150;
constexpr double MostDrift = 0.05;

struct Options {
    double hours = 8;
    double frameSeconds = 120;
    double monkeySeconds = 600;
    double drawnSeconds = 20;
    double drawnMonkeySeconds = 60;
    bool draws = true;
};

double SecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

// Seconds that this thread, or the whole process, has had a processor.
double ProcessorSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Sorted samples.
class Spread {
public:
    explicit Spread(std::vector<double> values) : _values(std::move(values)) { std::ranges::sort(_values); }

    double Percentile(double share) const {
        if (_values.empty()) return 0;
        const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(_values.size())));
        return _values[std::clamp<std::size_t>(rank, 1, _values.size()) - 1];
    }
    double Median() const { return Percentile(0.5); }
    double Max() const { return _values.empty() ? 0 : _values.back(); }
    double Mean() const { return _values.empty() ? 0 : std::reduce(_values.begin(), _values.end()) / Count(); }
    double Count() const { return static_cast<double>(_values.size()); }

private:
    std::vector<double> _values;
};

// Prints as it goes, and once more at the end the figures that have a target.
class Report {
public:
    void Section(std::string_view title) { Print(fmt::format("\n{}", title)); }
    void Line(std::string_view what, const std::string& figure) { Print(fmt::format("  {:<44} {}", what, figure)); }

    void Figure(std::string_view what, const std::string& figure, const std::string& target, bool met) {
        const std::string line =
            fmt::format("  {:<44} {:<28} target {:<12} {}", what, figure, target, met ? "met" : "MISSED");
        Print(line);
        _figures.push_back(line);
    }

    void Summary() const {
        fmt::print("\nSummary\n");
        for (const std::string& line : _figures) fmt::print("{}\n", line);
    }

private:
    // At once, for whoever follows a long run.
    static void Print(const std::string& line) {
        fmt::print("{}\n", line);
        std::fflush(stdout);
    }

    std::vector<std::string> _figures;
};

std::string Milliseconds(double seconds) { return fmt::format("{:.2f} ms", seconds * 1000); }

// Of the process, from the kernel and from the allocator.
struct Memory {
    static Memory Now() {
        Memory memory;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) memory.residentMegabytes = std::stod(line.substr(6)) / 1024;
            if (line.starts_with("VmHWM:")) memory.peakMegabytes = std::stod(line.substr(6)) / 1024;
        }
        memory.heapMegabytes = static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
        return memory;
    }

    double residentMegabytes = 0;
    double peakMegabytes = 0;
    double heapMegabytes = 0;
};

// What the renderer works out before it calls on OpenGL: the poses in view, then for each camera its models' batches
// and its canvases' triangles, then the canvases over all cameras.
class DrawLists {
public:
    void Build() {
        for (const Ref<Camera>& camera : Camera::All()) {
            Animator::PoseVisible([&](Vector3 position) { return camera->Sees(position, Animator::Reach); });
            _scene.Build(*camera, Screen::Size());
            Collect(&*camera);
        }
        Collect(nullptr);
    }

private:
    void Collect(const Camera* camera) {
        _canvas.Clear();
        Canvas::Draw(camera, _canvas);
    }

    SceneDrawList _scene;
    DrawList _canvas;
};

// A frame: the game's update, the draw lists, and on a window the picture too, which builds its own lists. A software
// renderer spreads a picture over threads, which share the machine with everything else: the processor time of this
// thread and of them all says what it costs whatever the load.
struct FrameCost {
    double update = 0;
    double lists = 0;
    double picture = 0;
    double pictureOnThisThread = 0;
    double pictureOnAllThreads = 0;
    int drawCalls = 0;

    double Work() const { return update + lists; }
    double Total() const { return update + lists + picture; }
};

// Follows every frame that the playtest runs.
class FrameMeter {
public:
    enum class Drawing { Nothing, Lists, Window };

    explicit FrameMeter(Playtest& game) : _game(game) {
        game.afterFrame = [this](double update) { Measure(update); };
    }
    ~FrameMeter() { _game.afterFrame = nullptr; }
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    void DrawInto(Window& window, Renderer& renderer) {
        _window = &window;
        _renderer = &renderer;
        drawing = Drawing::Window;
    }

    Drawing drawing = Drawing::Lists;
    std::vector<FrameCost> frames;
    // Called after each frame has been measured.
    std::function<void(const FrameCost&)> measured;

    // Of a field or a method of the frames.
    template <class Figure>
    Spread Of(Figure figure) const {
        std::vector<double> values;
        for (const FrameCost& frame : frames) values.push_back(std::invoke(figure, frame));
        return Spread(std::move(values));
    }
    int MostDrawCalls() const {
        return frames.empty() ? 0 : std::ranges::max(frames, {}, &FrameCost::drawCalls).drawCalls;
    }

private:
    void Measure(double update) {
        // Nothing to keep either, so that the memory is the game's.
        if (drawing == Drawing::Nothing) return;
        FrameCost frame{.update = update};
        const auto start = WallClock::now();
        if (drawing == Drawing::Lists) {
            _lists.Build();
            frame.lists = SecondsSince(start);
        } else if (drawing == Drawing::Window) {
            const double thread = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
            const double process = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
            _renderer->Draw();
            _window->Present();
            glFinish();
            frame.picture = SecondsSince(start);
            frame.pictureOnThisThread = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - thread;
            frame.pictureOnAllThreads = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - process;
            frame.drawCalls = _renderer->LastFrame().drawCalls;
        }
        frames.push_back(frame);
        if (measured) measured(frame);
    }

    Playtest& _game;
    DrawLists _lists;
    Window* _window = nullptr;
    Renderer* _renderer = nullptr;
};

bool BlackboardSays(std::string_view value) {
    const auto entry = Scene::FindComponent<framework::TnFrameworkEntry>();
    return entry && entry->Blackboard().GetBoolValue(value);
}

// From the call that makes the session to the scene with all its modules loaded, and on to the world with its loading
// screen gone, whose bar fills at a fixed pace. A window runs no faster than 60 frames a second, so a frame that the
// playtest runs sooner counts as a whole one.
class Launch {
public:
    struct Stage {
        int frames = 0;
        double paced = 0;
    };

    static Launch Measure(Playtest& game, FrameMeter& meter) {
        meter.frames.clear();
        Launch launch;
        const auto start = WallClock::now();
        game.Launch();
        while (!BlackboardSays(framework::BlackboardType::EnterScene)) {
            if (meter.frames.size() > 60 * Playtest::FrameRate) throw Error("The game did not load within a minute");
            if (!launch.loaded && BlackboardSays(framework::BlackboardType::SceneLoaded))
                launch.loaded = launch.Paced(meter, SecondsSince(start));
            game.Frames(1);
        }
        launch.entered = launch.Paced(meter, SecondsSince(start));
        if (!launch.loaded) launch.loaded = launch.entered;
        return launch;
    }

    std::optional<Stage> loaded;
    std::optional<Stage> entered;
    double longestFrame = 0;

private:
    Stage Paced(const FrameMeter& meter, double wall) {
        Stage stage{.frames = static_cast<int>(meter.frames.size()), .paced = wall};
        for (const FrameCost& frame : meter.frames) {
            stage.paced += std::max(frame.Total(), FrameSeconds) - frame.Total();
            longestFrame = std::max(longestFrame, frame.Total());
        }
        return stage;
    }
};

void ReportLaunch(Report& report, std::string_view what, const Launch& launch) {
    report.Figure(fmt::format("{}: scene loaded", what), fmt::format("{:.0f} ms", launch.loaded->paced * 1000),
                  fmt::format("{:.0f} ms", MostLoadSeconds * 1000), launch.loaded->paced <= MostLoadSeconds);
    report.Line("", fmt::format("{} frames; the loading screen gone after {:.0f} ms, {} frames; the longest {}",
                                launch.loaded->frames, launch.entered->paced * 1000, launch.entered->frames,
                                Milliseconds(launch.longestFrame)));
}

// Every technology at its top, every room built and staffed, a season running and the vault full.
void EnterBuiltWorld(Playtest& game) { playtest::BuiltWorld{.season = 1, .researched = true}.Enter(game); }

void MeasureLaunches(Playtest& game, FrameMeter& meter, Report& report) {
    report.Section("Loading, without drawing");
    ReportLaunch(report, "a new game, the first in the process", Launch::Measure(game, meter));
    EnterBuiltWorld(game);
    game.Quit();
    ReportLaunch(report, "the built world", Launch::Measure(game, meter));
}

void MeasureFrames(Playtest& game, FrameMeter& meter, Report& report, const Options& options) {
    report.Section(fmt::format("A frame of the built world, over {:.0f} s", options.frameSeconds));
    meter.frames.clear();
    game.Wait(options.frameSeconds);
    const Spread work = meter.Of(&FrameCost::Work);
    report.Figure("update and draw lists, 99th percentile", Milliseconds(work.Percentile(0.99)),
                  Milliseconds(MostWorkMilliseconds / 1000), work.Percentile(0.99) * 1000 <= MostWorkMilliseconds);
    report.Line("", fmt::format("median {}, mean {}, longest {}", Milliseconds(work.Median()),
                                Milliseconds(work.Mean()), Milliseconds(work.Max())));
    const Spread update = meter.Of(&FrameCost::update), lists = meter.Of(&FrameCost::lists);
    report.Line("update: median, 99th percentile",
                fmt::format("{}, {}", Milliseconds(update.Median()), Milliseconds(update.Percentile(0.99))));
    report.Line("draw lists: median, 99th percentile",
                fmt::format("{}, {}", Milliseconds(lists.Median()), Milliseconds(lists.Percentile(0.99))));
}

// Hour by hour of play without drawing: how fast it goes, and what it holds.
void MeasureHours(Playtest& game, FrameMeter& meter, Report& report, const Options& options) {
    report.Section(fmt::format("{:.0f} simulated hours of the built world, without drawing", options.hours));
    meter.drawing = FrameMeter::Drawing::Nothing;
    meter.frames = {};
    std::vector<Memory> hourly{Memory::Now()};
    double wall = 0;
    for (int hour = 1; hour <= ToInt(std::ceil(options.hours)); ++hour) {
        const double seconds = std::min(1.0, options.hours - hour + 1) * 3600;
        const auto start = WallClock::now();
        game.Wait(seconds);
        wall += SecondsSince(start);
        hourly.push_back(Memory::Now());
        // The cache of NPCs only grows, to what the busiest moment so far has needed of each puppet.
        const game::NpcManager& npcs = game::Module<game::SimWorld>()->NpcMgr();
        report.Line(fmt::format("hour {}", hour),
                    fmt::format("{:.0f} times real time, {:.1f} MB resident, {:.1f} MB of heap, {} NPCs made",
                                seconds / SecondsSince(start), hourly.back().residentMegabytes,
                                hourly.back().heapMegabytes, npcs.All().size()));
    }
    meter.drawing = FrameMeter::Drawing::Lists;

    const double speedUp = options.hours * 3600 / wall;
    report.Figure("speed without drawing", fmt::format("{:.0f} times real time", speedUp),
                  fmt::format("{:.0f} times", LeastSpeedUp), speedUp >= LeastSpeedUp);
    const Memory& last = hourly.back();
    report.Figure("memory without drawing, at its peak", fmt::format("{:.1f} MB", last.peakMegabytes),
                  fmt::format("{:.0f} MB", MostMegabytes), last.peakMegabytes <= MostMegabytes);
    if (hourly.size() < 3) return;
    const Memory& first = hourly[1];
    const double drift = last.residentMegabytes / first.residentMegabytes - 1;
    const double heapDrift = last.heapMegabytes / first.heapMegabytes - 1;
    report.Figure(
        fmt::format("resident, hour 1 to hour {}", hourly.size() - 1),
        fmt::format("{:.1f} to {:.1f} MB, {:+.1f} %", first.residentMegabytes, last.residentMegabytes, drift * 100),
        fmt::format("{:.0f} %", MostDrift * 100), std::abs(drift) <= MostDrift);
    report.Figure(
        fmt::format("heap, hour 1 to hour {}", hourly.size() - 1),
        fmt::format("{:.1f} to {:.1f} MB, {:+.1f} %", first.heapMegabytes, last.heapMegabytes, heapDrift * 100),
        fmt::format("{:.0f} %", MostDrift * 100), std::abs(heapDrift) <= MostDrift);
}

// Each view that shows in the world is charged with the longest frame since the last tap began, or within the last
// three seconds: the tap that opened it, the load, its initialisation, its layout, its first draw lists, and when
// drawn, its pictures. The views that a launch opens are charged to the launch.
class ViewWatch {
public:
    struct Opening {
        int times = 0;
        double longestFrame = 0;
    };

    ViewWatch(FrameMeter& meter, double (FrameCost::*figure)() const) : _meter(meter), _figure(figure) {
        meter.measured = [this](const FrameCost& frame) { Observe(frame); };
    }
    ~ViewWatch() { _meter.measured = nullptr; }
    ViewWatch(const ViewWatch&) = delete;
    ViewWatch& operator=(const ViewWatch&) = delete;

    // By the view's name.
    std::map<std::string, Opening> openings;

private:
    static constexpr std::size_t Window = 3 * Playtest::FrameRate;

    void Observe(const FrameCost& frame) {
        const bool tapping = !Input::Instance().IsIdle();
        if (tapping && !std::exchange(_tapping, tapping)) _since.clear();
        _tapping = tapping;
        _since.push_back((frame.*_figure)());
        if (_since.size() > Window) _since.erase(_since.begin());
        std::vector<std::string> shown;
        if (const Ref<framework::UIManager> manager = Scene::FindComponent<framework::UIManager>()) {
            for (const auto& view : manager->ShownViews()) shown.push_back(view.name);
        }
        if (!BlackboardSays(framework::BlackboardType::EnterScene)) {
            _since.clear();
            _shown = std::move(shown);
            return;
        }
        for (const std::string& name : shown) {
            if (std::ranges::find(_shown, name) != _shown.end()) continue;
            Opening& opening = openings[name];
            ++opening.times;
            opening.longestFrame = std::max(opening.longestFrame, std::ranges::max(_since));
        }
        _shown = std::move(shown);
    }

    FrameMeter& _meter;
    double (FrameCost::*_figure)() const;
    std::vector<double> _since;
    std::vector<std::string> _shown;
    bool _tapping = false;
};

// Random taps on the built world. Without drawing, the longest frame of an opening is the game's own work for it, which
// has the target. Drawn, that frame also pays for the view's pictures, and for the world that the camera may have
// turned to; it is shown beside the usual frame.
void MeasureViews(Playtest& game, FrameMeter& meter, Report& report, double seconds) {
    const bool drawn = meter.drawing == FrameMeter::Drawing::Window;
    report.Section(
        fmt::format("Views that random taps open in {:.0f} s of the built world{}", seconds, drawn ? ", drawn" : ""));
    meter.frames.clear();
    ViewWatch watch(meter, drawn ? &FrameCost::Total : &FrameCost::Work);
    playtest::RunMonkey(game, seconds, 1);
    if (!game.IsRunning()) game.Start();

    std::pair<std::string, double> worst;
    for (const auto& [name, opening] : watch.openings) {
        report.Line(name,
                    fmt::format("{} times, the longest frame {}", opening.times, Milliseconds(opening.longestFrame)));
        if (opening.longestFrame > worst.second) worst = {name, opening.longestFrame};
    }
    const std::string figure = fmt::format("{} ({})", Milliseconds(worst.second), worst.first);
    const std::string what = fmt::format("{} views: the longest frame", watch.openings.size());
    if (!drawn) {
        report.Figure(what, figure, fmt::format("{:.0f} ms", MostViewMilliseconds),
                      worst.second * 1000 <= MostViewMilliseconds);
        return;
    }
    report.Line(what, figure);
    report.Line("the usual frame meanwhile", Milliseconds(meter.Of(&FrameCost::Total).Median()));
}

// The game in its own loop at the system's pace, until `seconds` have passed; then with the window hidden, as when it
// is minimised, for as long again.
class MainLoopWatch : public Object {
public:
    MainLoopWatch(Window& window, double seconds) : _window(window), _seconds(seconds) {
        // Not the end of the frame, which a pause runs too.
        Application::Subscribe(FramePhase::LateUpdate, {this, &MainLoopWatch::OnFrame});
    }

    void Run() {
        _start = WallClock::now();
        std::thread closer([this] {
            std::this_thread::sleep_for(std::chrono::duration<double>(2 * _seconds));
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        RunMainLoop(_window);
        closer.join();
        hiddenSeconds = SecondsSince(_hiddenAt);
        hiddenProcessorSeconds = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID) - _usedAtHiding;
    }

    std::vector<double> frameTimes;
    int framesHidden = 0;
    double hiddenSeconds = 0;
    double hiddenProcessorSeconds = 0;

private:
    void OnFrame() {
        const auto now = WallClock::now();
        if (_hidden) {
            ++framesHidden;
            return;
        }
        if (_lastFrame) frameTimes.push_back(std::chrono::duration<double>(now - *_lastFrame).count());
        _lastFrame = now;
        if (SecondsSince(_start) < _seconds) return;
        _hidden = true;
        SDL_HideWindow(SDL_GL_GetCurrentWindow());
        _hiddenAt = WallClock::now();
        _usedAtHiding = ProcessorSeconds(CLOCK_PROCESS_CPUTIME_ID);
    }

    Window& _window;
    double _seconds;
    WallClock::time_point _start, _hiddenAt;
    std::optional<WallClock::time_point> _lastFrame;
    bool _hidden = false;
    double _usedAtHiding = 0;
};

void MeasureMainLoop(Window& window, Report& report, double seconds) {
    report.Section(fmt::format("The game in its own loop for {:.0f} s, then hidden for as long", seconds));
    MainLoopWatch watch(window, seconds);
    watch.Run();
    const Spread frames(watch.frameTimes);
    const double rate = frames.Count() / std::reduce(watch.frameTimes.begin(), watch.frameTimes.end());
    report.Figure("frames a second, shown", fmt::format("{:.1f}", rate), fmt::format("{:.0f}", LeastFramesPerSecond),
                  rate >= LeastFramesPerSecond);
    report.Line("between frames: median, 99th percentile",
                fmt::format("{}, {}", Milliseconds(frames.Median()), Milliseconds(frames.Percentile(0.99))));
    report.Figure("frames while hidden", fmt::format("{} in {:.1f} s", watch.framesHidden, watch.hiddenSeconds), "0",
                  watch.framesHidden == 0);
    report.Line("processor time while hidden",
                fmt::format("{:.1f} % of a core", 100 * watch.hiddenProcessorSeconds / watch.hiddenSeconds));
}

// Drawn before the random taps, which move the camera and change the world.
void MeasureDrawing(Playtest& game, FrameMeter& meter, Report& report, const Options& options) {
    const auto start = WallClock::now();
    Window window(WindowSize{});
    {
        Renderer renderer;
        const double opening = SecondsSince(start);
        report.Section(fmt::format("Drawing at {} x {} on {}, with smooth edges", Screen::Width(), Screen::Height(),
                                   SystemInfo::Current().graphicsDevice));
        report.Line("opening the window and the renderer", Milliseconds(opening));
        meter.DrawInto(window, renderer);

        game.Quit();
        ReportLaunch(report, "the built world, drawn", Launch::Measure(game, meter));
        game.Wait(2);
        meter.frames.clear();
        game.Wait(options.drawnSeconds);
        const Spread frames = meter.Of(&FrameCost::Total);
        report.Figure("frames a second", fmt::format("{:.1f}", 1 / frames.Mean()),
                      fmt::format("{:.0f}", LeastFramesPerSecond), 1 / frames.Mean() >= LeastFramesPerSecond);
        report.Line("a frame: median, 99th percentile",
                    fmt::format("{}, {}", Milliseconds(frames.Median()), Milliseconds(frames.Percentile(0.99))));
        report.Line("a picture's processor time: this thread, all",
                    fmt::format("{}, {}", Milliseconds(meter.Of(&FrameCost::pictureOnThisThread).Median()),
                                Milliseconds(meter.Of(&FrameCost::pictureOnAllThreads).Median())));
        report.Figure("draw calls, the most in a frame", fmt::format("{}", meter.MostDrawCalls()),
                      fmt::format("{}", MostDrawCalls), meter.MostDrawCalls() <= MostDrawCalls);
        report.Line("shapes in the last frame", fmt::format("{}", renderer.LastFrame().shapes));
        meter.drawing = FrameMeter::Drawing::Lists;
    }
    MeasureMainLoop(window, report, options.drawnSeconds);
    Application::SetPaused(false);

    Renderer renderer;
    meter.DrawInto(window, renderer);
    MeasureViews(game, meter, report, options.drawnMonkeySeconds);
    meter.drawing = FrameMeter::Drawing::Lists;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli("Measures Quilbet on the fully built and staffed world, and prints each figure beside its target.",
                 "bench");
    cli.add_option("--hours", options.hours, "Simulated hours without drawing, for speed and memory")
        ->capture_default_str();
    cli.add_option("--frames", options.frameSeconds, "Simulated seconds of timed frames")->capture_default_str();
    cli.add_option("--monkey", options.monkeySeconds, "Seconds of random taps, for the views")->capture_default_str();
    cli.add_option("--drawn", options.drawnSeconds, "Seconds drawn on the software renderer, and in the game's loop")
        ->capture_default_str();
    cli.add_option("--drawn-monkey", options.drawnMonkeySeconds, "Seconds of random taps, drawn")
        ->capture_default_str();
    cli.add_flag("!--no-drawing", options.draws, "Leave out what needs OpenGL");
    CLI11_PARSE(cli, argc, argv);

    // The software renderer, without a display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);

    Report report;
    try {
        Playtest game({.prompts = false});
        game.BeforeLaunch([] { Preferences::Instance().SetInt("User_Privacy", 1); });
        playtest::SkipGiftPacks(game);
        FrameMeter meter(game);
        MeasureLaunches(game, meter, report);
        MeasureFrames(game, meter, report, options);
        MeasureHours(game, meter, report, options);
        if (options.draws) MeasureDrawing(game, meter, report, options);
        MeasureViews(game, meter, report, options.monkeySeconds);
        game.Finish();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
    report.Summary();
    return EXIT_SUCCESS;
}
