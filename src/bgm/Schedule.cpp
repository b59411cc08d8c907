/*
 * Builds the preference keys of the schedule and asks the caller's reader for both switches.
 */
#include "bgm/Schedule.h"

#include "platform/core/DateTime.h"

namespace bgm {

std::string HourKey(int hour) { return "Bgm" + std::to_string(hour); }

std::string WeekdayKey(int dayOfWeek) { return platform::DateTime::EnglishDayName(dayOfWeek); }

bool IsBgmDue(int hour, int dayOfWeek, const KeyReader& read) {
    if (hour < 0 || hour > 23 || dayOfWeek < 1 || dayOfWeek > 7) return false;
    // Both keys are read even when the day is off.
    bool day = read(WeekdayKey(dayOfWeek));
    bool hourOn = read(HourKey(hour));
    return hourOn && day;
}

}  // namespace bgm
