// The one source of time. It follows the system's clock unless it is simulated; then time passes only with frames.
#pragma once

#include <cstdint>

namespace platform {

// A moment on the local calendar.
struct LocalTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;  // 0 is Sunday; ignored by ToUnix
};

class Clock {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    // The longest step that game time takes in one frame, before scaling.
    static constexpr float MaximumDeltaTime = 1.0f / 3;

    // Game time: scaled, and standing still while the application is paused.
    static float DeltaTime();
    static double Time();
    static float TimeScale();
    static void SetTimeScale(float scale);

    // Real time: the first frame after a pause carries the whole absence.
    static float UnscaledDeltaTime();
    static double RealTime();

    static std::int64_t FrameCount();

    // Wall-clock time, which the player can set back.
    static std::int64_t UnixSeconds();
    static std::int64_t UnixMilliseconds();
    // 100 ns units since 1970, for seeds.
    static std::int64_t Ticks();

    static LocalTime Now() { return ToLocal(UnixSeconds()); }
    static LocalTime ToLocal(std::int64_t unixSeconds);
    // Fields out of range carry over (day 32 is in the next month); daylight saving is the calendar's.
    static std::int64_t ToUnix(const LocalTime& local);

    // For the host: starts a frame that comes `elapsed` real seconds after the last.
    static void BeginFrame(double elapsed);
    // For the host: detaches from the system's clock, or moves a simulated wall clock. Real time is not affected.
    static void Simulate(std::int64_t unixMilliseconds);
    // For the host: real seconds that pass without a frame, as during a pause.
    static void Skip(double seconds);
};

}  // namespace platform
