/*
 * Keeps game time, real time and the wall clock in one ClockState. BeginFrame advances them by the
 * elapsed seconds, while Skip advances real time alone and leaves its seconds for the next frame's
 * unscaled delta. Once Simulate has set a tick count, Ticks returns that instead of the system's
 * clock, and frames and skips move it on.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "platform/core/Static.h"

namespace platform {
namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t TicksPerMillisecond = TicksPerSecond / 1000;

struct ClockState {
    void PassRealTime(double seconds) {
        realTime += seconds;
        // A frame of 0.016 seconds adds 160,000 ticks.
        if (simulatedTicks) *simulatedTicks += std::llround(seconds * TicksPerSecond);
    }

    float timeScale = 1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double realTime = 0;
    // Seconds from Skip that realTime already includes but no frame has reported yet.
    double skipped = 0;
    std::int64_t frameCount = 0;
    std::optional<std::int64_t> simulatedTicks;
};

ClockState& State() { return Static<ClockState>(); }

}  // namespace

float Clock::DeltaTime() { return State().deltaTime; }
double Clock::Time() { return State().time; }
float Clock::TimeScale() { return State().timeScale; }
// A negative scale becomes 0, so game time can stand still but not run backwards.
void Clock::SetTimeScale(float scale) { State().timeScale = std::max(scale, 0.0f); }
float Clock::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Clock::RealTime() { return State().realTime; }
std::int64_t Clock::FrameCount() { return State().frameCount; }
std::int64_t Clock::UnixSeconds() { return Ticks() / TicksPerSecond; }
std::int64_t Clock::UnixMilliseconds() { return Ticks() / TicksPerMillisecond; }

std::int64_t Clock::Ticks() {
    if (State().simulatedTicks) return *State().simulatedTicks;
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    return std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch()).count();
}

LocalTime Clock::ToLocal(std::int64_t unixSeconds) {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    localtime_r(&moment, &local);
    // std::tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     local.tm_wday};
}

std::int64_t Clock::ToUnix(const LocalTime& local) {
    std::tm fields{};
    fields.tm_year = local.year - 1900;
    fields.tm_mon = local.month - 1;
    fields.tm_mday = local.day;
    fields.tm_hour = local.hour;
    fields.tm_min = local.minute;
    fields.tm_sec = local.second;
    // With -1, mktime works out itself whether daylight saving applies on that date.
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

void Clock::BeginFrame(double elapsed) {
    ClockState& state = State();
    state.PassRealTime(elapsed);
    // After Skip(5), a frame of 0.016 seconds reports 5.016 here, while deltaTime takes only the
    // 0.016.
    state.unscaledDeltaTime = static_cast<float>(elapsed + state.skipped);
    state.skipped = 0;
    // The limit applies before the scale: 2 elapsed seconds at scale 2 give 1/3 * 2, about 0.67.
    state.deltaTime = std::min(static_cast<float>(elapsed), MaximumDeltaTime) * state.timeScale;
    state.time += state.deltaTime;
    ++state.frameCount;
}

void Clock::Simulate(std::int64_t unixMilliseconds) { State().simulatedTicks = unixMilliseconds * TicksPerMillisecond; }

void Clock::Skip(double seconds) {
    State().PassRealTime(seconds);
    State().skipped += seconds;
}

}  // namespace platform
