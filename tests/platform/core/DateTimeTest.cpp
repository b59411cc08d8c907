/*
 * Checks the calendar fields of DateTime against known moments, its ordering, and DateTime::Now()
 * against a clock that the test moves by hand. The fields depend on the local time zone, so the
 * tests that read them first put a TimeZone on the stack, which changes TZ for the whole process
 * until it goes out of scope. The clock given to SetClock is shared state too, but has no such
 * guard and is reset by an explicit call.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"

using namespace platform;

namespace {

// Pins the local time zone for one test and restores the one before.
class TimeZone {
  public:
    explicit TimeZone(const char* tz) {
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid once the variable changes.
        const char* old = std::getenv("TZ");
        if (old) old_ = old;
        had_ = old != nullptr;
        setenv("TZ", tz, 1);
        // Makes the C library read TZ again; localtime_r, for one, need not do so by itself.
        tzset();
    }
    ~TimeZone() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::string old_;
    // Tells an unset TZ from an empty one: old_ is empty in both cases, but they can select
    // different zones.
    bool had_ = false;
};

// One row of expected fields, filled by position, so the member order matters. Days of the year
// count from 1: 29 February is 31 + 29 = 60.
struct Moment {
    int64_t unixSeconds;
    int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
};

}  // namespace

TEST(DateTime, FieldsOfKnownMomentsInUtc) {
    TimeZone tz("UTC0");
    const Moment cases[] = {
        {0, 1970, 1, 1, 0, 0, 0, 5, 1},
        {1709210096, 2024, 2, 29, 12, 34, 56, 5, 60},  // leap day, Thursday
        {1767571199, 2026, 1, 4, 23, 59, 59, 1, 4},    // Sunday is 1
        {1767398400, 2026, 1, 3, 0, 0, 0, 7, 3},       // Saturday is 7
        {-1, 1969, 12, 31, 23, 59, 59, 4, 365},
    };
    for (const Moment& m : cases) {
        SCOPED_TRACE(m.unixSeconds);
        DateTime d = DateTime::FromUnixSeconds(m.unixSeconds);
        EXPECT_EQ(d.Year(), m.year);
        EXPECT_EQ(d.Month(), m.month);
        EXPECT_EQ(d.Day(), m.day);
        EXPECT_EQ(d.Hour(), m.hour);
        EXPECT_EQ(d.Minute(), m.minute);
        EXPECT_EQ(d.Second(), m.second);
        EXPECT_EQ(d.DayOfWeek(), m.dayOfWeek);
        EXPECT_EQ(d.DayOfYear(), m.dayOfYear);
        EXPECT_EQ(d.UnixMicroseconds(), m.unixSeconds * 1000000);
    }
}

// The split into seconds has to round down: -1 microsecond is second -1 plus 999999 microseconds.
// Rounding towards zero would give second 0 and the year 1970.
TEST(DateTime, MicrosecondsBeforeTheEpochFallInThePreviousSecond) {
    TimeZone tz("UTC0");
    DateTime d = DateTime::FromUnixMicroseconds(-1);
    EXPECT_EQ(d.Year(), 1969);
    EXPECT_EQ(d.Second(), 59);
    EXPECT_DOUBLE_EQ(d.SecondsFrom1970(), -0.000001);
}

TEST(DateTime, NowIsLocalTimeOfTheReplacedClock) {
    auto clock = std::make_shared<ManualClock>(1767225600000000LL);  // 2026-01-01 00:00 UTC
    SetClock(clock);
    {
        TimeZone tz("EST5");  // five hours behind: still Wednesday evening
        DateTime d = DateTime::Now();
        EXPECT_EQ(d.Year(), 2025);
        EXPECT_EQ(d.Day(), 31);
        EXPECT_EQ(d.Hour(), 19);
        EXPECT_EQ(d.DayOfWeek(), 4);
    }
    {
        TimeZone tz("UTC0");
        // 90 * 60 * 1000 ms is 90 minutes, so midnight UTC becomes 01:30 on the same Thursday.
        clock->AdvanceMilliseconds(90LL * 60 * 1000);
        DateTime d = DateTime::Now();
        EXPECT_EQ(d.Hour(), 1);
        EXPECT_EQ(d.Minute(), 30);
        EXPECT_EQ(d.DayOfWeek(), 5);
    }
    // EXPECT goes on after a failure, so this reset is still reached; a failed ASSERT above would
    // return early and leave the manual clock to later tests.
    SetClock(nullptr);
}

TEST(DateTime, EnglishDayNamesAndOutOfRange) {
    const char* names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                           "Thursday", "Friday", "Saturday"};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(DateTime::EnglishDayName(i), names[i - 1]);
    EXPECT_EQ(DateTime::EnglishDayName(0), "");
    EXPECT_EQ(DateTime::EnglishDayName(8), "");
}

TEST(DateTime, OrderFollowsTheMoment) {
    EXPECT_LT(DateTime::FromUnixSeconds(10), DateTime::FromUnixSeconds(11));
    EXPECT_EQ(DateTime::FromUnixMicroseconds(5000000), DateTime::FromUnixSeconds(5));
    EXPECT_EQ(DateTime(), DateTime::FromUnixSeconds(0));
}

// INT64_MAX seconds times 1000000 does not fit in 64 bits. Only the sign of the result is fixed
// here, since a wrapped product could come out negative.
TEST(DateTime, HugeSecondCountsDoNotOverflow) {
    DateTime d = DateTime::FromUnixSeconds(INT64_MAX);
    EXPECT_GT(d.UnixMicroseconds(), 0);
}
