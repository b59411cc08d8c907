// The weekly background-music schedule: one switch per weekday and one per hour of the day,
// kept as Boolean preferences. Background music is due only while both are on.
#pragma once

#include <functional>
#include <string>

namespace bgm {

// "Bgm0" ... "Bgm23": the hour in decimal, no leading zero.
std::string HourKey(int hour);
// "Sunday" ... "Saturday" for weekday 1 ... 7; "" for any other number.
std::string WeekdayKey(int dayOfWeek);

// Reads a schedule key as a Boolean (an absent key reads false).
using KeyReader = std::function<bool(const std::string& key)>;

// Whether background music is due at this hour (0..23) of this weekday (1 = Sunday ... 7).
// The weekday is read first, then the hour; a number outside its range is never due.
bool IsBgmDue(int hour, int dayOfWeek, const KeyReader& read);

}  // namespace bgm
