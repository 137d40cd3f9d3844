// Time stamps, local days and the text on timers.
#pragma once

#include <string>

#include "framework/Framework.h"
#include "platform/core/Clock.h"

namespace framework {

// Whole seconds of Unix time. Signed, so that a clock set back gives a negative difference and not a huge one.
using TimeStamp = std::int64_t;

namespace TimeUtil {

inline constexpr int OneDaySecond = 86400;
inline constexpr int OneHourSecond = 3600;
inline constexpr int OneMinSecond = 60;

inline LocalTime Now() { return Clock::Now(); }
// Today's local midnight.
LocalTime Today();
inline TimeStamp GetTimeStamp() { return Clock::UnixSeconds(); }
inline std::int64_t GetMillisecondTimeStamp() { return Clock::UnixMilliseconds(); }
// So many hours after today's local midnight.
TimeStamp GetTodayTimeStamp(int hour = 0);
// The next local midnight, also on a day of 23 or 25 hours.
TimeStamp GetTomorrowTimeStamp();

// The first `reservedBit` parts that are not zero: "1d 2h", "1h 5s", "0s".
std::string CountDownTimeFormat(std::int64_t countDown, int reservedBit);

}  // namespace TimeUtil
}  // namespace framework
