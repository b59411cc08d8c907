// DateTime: a moment read as local time (year down to second, weekday 1 = Sunday ... 7 =
// Saturday). Now comes from the replaceable clock, so tests set the time of day.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class DateTime {
  public:
    // The Unix epoch.
    DateTime() noexcept;
    // The moment given in microseconds since the Unix epoch, in the local time zone.
    static DateTime FromUnixMicroseconds(int64_t us) noexcept;
    static DateTime FromUnixSeconds(int64_t seconds) noexcept;
    // The current moment of CurrentClock().
    static DateTime Now();

    int Year() const noexcept { return year_; }
    int Month() const noexcept { return month_; }  // 1..12
    int Day() const noexcept { return day_; }      // 1..31
    int Hour() const noexcept { return hour_; }    // 0..23
    int Minute() const noexcept { return minute_; }
    int Second() const noexcept { return second_; }
    int DayOfWeek() const noexcept { return dayOfWeek_; }  // 1 = Sunday ... 7 = Saturday
    int DayOfYear() const noexcept { return dayOfYear_; }  // 1..366

    int64_t UnixMicroseconds() const noexcept { return us_; }
    double SecondsFrom1970() const noexcept { return static_cast<double>(us_) / 1e6; }

    // "Sunday" ... "Saturday" for 1..7, whatever the locale; "" for any other number.
    static std::string EnglishDayName(int dayOfWeek);

    bool operator==(const DateTime& o) const noexcept { return us_ == o.us_; }
    auto operator<=>(const DateTime& o) const noexcept { return us_ <=> o.us_; }

  private:
    explicit DateTime(int64_t us) noexcept;

    int64_t us_ = 0;
    int year_ = 1970, month_ = 1, day_ = 1, hour_ = 0, minute_ = 0, second_ = 0;
    int dayOfWeek_ = 5, dayOfYear_ = 1;
};

}  // namespace platform
