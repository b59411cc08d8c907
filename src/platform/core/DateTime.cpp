/*
 * Splits a count of microseconds since the Unix epoch into local calendar fields. The factories
 * and the default constructor all end in one private constructor, which calls localtime_r once;
 * the getters then only read stored fields.
 */
#include "platform/core/DateTime.h"

#include <cstdint>
#include <ctime>

#include "platform/core/Clock.h"

namespace platform {

DateTime::DateTime() noexcept : DateTime(int64_t{0}) {}

DateTime::DateTime(int64_t us) noexcept : us_(us) {
    // Floor division, so a moment just before the epoch falls in the second before it.
    int64_t seconds = us / 1000000;
    // Integer division truncates toward zero: -1 gives 0 with remainder -1 and becomes second -1,
    // while -1000000 has no remainder and stays at -1.
    if (us % 1000000 < 0) --seconds;
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return;  // beyond the calendar: the fields keep the epoch's
    year_ = tm.tm_year + 1900;
    month_ = tm.tm_mon + 1;
    day_ = tm.tm_mday;
    hour_ = tm.tm_hour;
    minute_ = tm.tm_min;
    second_ = tm.tm_sec;
    dayOfWeek_ = tm.tm_wday + 1;
    dayOfYear_ = tm.tm_yday + 1;
}

DateTime DateTime::FromUnixMicroseconds(int64_t us) noexcept { return DateTime(us); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) noexcept {
    constexpr int64_t limit = INT64_MAX / 1000000;
    // Clamping first keeps the multiplication below from overflowing int64_t.
    if (seconds > limit) seconds = limit;
    if (seconds < -limit) seconds = -limit;
    return DateTime(seconds * 1000000);
}

DateTime DateTime::Now() { return FromUnixMicroseconds(CurrentClock().UnixMicroseconds()); }

std::string DateTime::EnglishDayName(int dayOfWeek) {
    static const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    if (dayOfWeek < 1 || dayOfWeek > 7) return {};
    return names[dayOfWeek - 1];
}

}  // namespace platform
