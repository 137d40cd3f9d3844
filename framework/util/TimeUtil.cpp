/*
 * Finds local midnights through calendar fields and splits a countdown into days, hours, minutes
 * and seconds.
 */
#include "framework/util/TimeUtil.h"

#include <fmt/core.h>

namespace framework::TimeUtil {

LocalTime Today() {
    LocalTime today = Now();
    today.hour = today.minute = today.second = 0;
    return today;
}

TimeStamp GetTodayTimeStamp(int hour) { return Clock::ToUnix(Today()) + TimeStamp{hour} * OneHourSecond; }

TimeStamp GetTomorrowTimeStamp() {
    LocalTime tomorrow = Today();
    // Steps the calendar day, because adding 86400 seconds would miss midnight on a day of 23 or
    // 25 hours.
    ++tomorrow.day;
    return Clock::ToUnix(tomorrow);
}

std::string CountDownTimeFormat(std::int64_t countDown, int reservedBit) {
    if (countDown <= 0) return fmt::format("{}s", countDown);

    constexpr std::pair<int, char> Units[] = {{OneDaySecond, 'd'}, {OneHourSecond, 'h'}, {OneMinSecond, 'm'}, {1, 's'}};
    std::string text;
    for (const auto& [seconds, unit] : Units) {
        // A zero unit uses up none of `reservedBit`: 3605 with 2 gives "1h 5s".
        if (countDown < seconds) continue;
        text += fmt::format("{}{} ", countDown / seconds, unit);
        countDown %= seconds;
        if (--reservedBit <= 0) break;
    }
    text.pop_back();
    return text;
}

}  // namespace framework::TimeUtil
