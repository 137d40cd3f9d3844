/*
 * Drives the application pass by pass until it quits, its window closes or a signal arrives. A
 * pass takes in events, settles whether the application is paused, and runs and presents a frame
 * only if it is not; paused time moves the clock on and lets due notifications out. FramePacer and
 * SleepWatch measure in laps, so each reading has to be used when it is taken.
 */
#include "platform/desktop/MainLoop.h"

#include <SDL.h>
#include <libnotify/notify.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Static.h"
#include "platform/desktop/Mixer.h"
#include "platform/desktop/Renderer.h"
#include "platform/desktop/Window.h"
#include "platform/sdk/NotificationCenter.h"

namespace platform {
namespace {

using SystemClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int PausedPollMilliseconds = 250;
// The two clocks are read one after the other and differ by a hair even without a sleep, so only
// more than a second counts.
constexpr double ShortestSleep = 1;

volatile std::sig_atomic_t interrupted = 0;

class FramePacer {
public:
    // Seconds since the last call.
    double Lap() {
        const auto now = SystemClock::now();
        return Seconds(now - std::exchange(_lastLap, now)).count();
    }

    // Frames are due on a fixed beat, so that a short sleep makes up for a long one; a late frame starts a new beat.
    void AwaitNextFrame(int frameRate) {
        // At 50 frames a second the period is 20 ms. After a beat at 100 ms, waking at 103 still
        // aims for 120, while work lasting until 130 moves the beat to 130 without a sleep. A rate
        // below one counts as one.
        const auto period = std::chrono::duration_cast<SystemClock::duration>(Seconds(1.0 / std::max(frameRate, 1)));
        _due = std::max(_due + period, SystemClock::now());
        std::this_thread::sleep_until(_due);
    }

private:
    SystemClock::time_point _lastLap = SystemClock::now();
    SystemClock::time_point _due = _lastLap;
};

// A computer that goes to sleep tells nobody. It shows afterwards, in the one of its clocks that has gone on counting.
class SleepWatch {
public:
    // Seconds slept since the last call.
    double Lap() {
        const double before = std::exchange(_slept, SleptSinceBoot());
        return _slept - before;
    }

private:
    static double Read(clockid_t clock) {
        timespec time{};
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }
    // The boot-time clock runs on through a suspend and the monotonic one stands still, so their
    // difference is the time slept.
    static double SleptSinceBoot() { return Read(CLOCK_BOOTTIME) - Read(CLOCK_MONOTONIC); }

    double _slept = SleptSinceBoot();
};

void ShowOnDesktop(const LocalNotification& notification) {
    if (!notify_is_initted() && !notify_init("Quilbet")) return;
    NotifyNotification* bubble =
        notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr);
    if (!notify_notification_show(bubble, nullptr)) Log::Info("The desktop has no notification service.");
    g_object_unref(bubble);
}

void KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace

void RunMainLoop(Window& window) {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { interrupted = 1; });
    Renderer renderer;
    Mixer mixer;
    FramePacer pacer;
    SleepWatch sleep;
    const Environment& wishes = Application::Env();

    while (!Application::IsQuitting() && !window.IsClosed() && !interrupted) {
        window.PumpEvents(Application::IsPaused() ? PausedPollMilliseconds : 0);
        if (const double slept = sleep.Lap(); slept > ShortestSleep) {
            // Pausing sends this pass through the branch below, which delivers what fell due
            // during the sleep; the real state is settled right after it.
            Application::SetPaused(true);
            Clock::Skip(slept);
        }
        if (Application::IsPaused()) {
            // Taking the lap here keeps paused time out of the next RunFrame.
            Clock::Skip(pacer.Lap());
            for (const LocalNotification& due : Static<NotificationCenter>().DeliverDue()) ShowOnDesktop(due);
        }
        Application::SetPaused(window.IsMinimized() || (!wishes.runInBackground && !window.HasFocus()));
        KeepScreenAwake(wishes.neverSleep && !Application::IsPaused());
        if (!Application::IsPaused()) {
            Application::RunFrame(pacer.Lap());
            renderer.Draw();
            window.Present();
        }
        // Runs while paused too, because that is when the mixer has to pause its channels.
        mixer.Update();
        pacer.AwaitNextFrame(wishes.targetFrameRate);
    }
}

}  // namespace platform
