// The weekly schedule as a function, and on the clock's own timer with a test clock.
#include <map>

#include "BgmFixture.h"
#include "app/Prefs.h"
#include "bgm/BgmClock.h"
#include "bgm/Schedule.h"
#include "controls/FlatToggleButton.h"
#include "platform/ui/Timer.h"

namespace {

using Keys = std::map<std::string, bool>;

// The returned reader keeps a reference to the map, not a copy, so the map must outlive it. In the
// tests below the maps are locals or table rows that last through the call.
bgm::KeyReader Reader(const Keys& keys) {
    return [&keys](const std::string& key) {
        auto it = keys.find(key);
        return it != keys.end() && it->second;  // an absent key reads false
    };
}

TEST(ScheduleKeys, HoursAndWeekdays) {
    EXPECT_EQ(bgm::HourKey(0), "Bgm0");
    EXPECT_EQ(bgm::HourKey(9), "Bgm9");
    EXPECT_EQ(bgm::HourKey(23), "Bgm23");
    EXPECT_EQ(bgm::WeekdayKey(1), "Sunday");
    EXPECT_EQ(bgm::WeekdayKey(2), "Monday");
    EXPECT_EQ(bgm::WeekdayKey(7), "Saturday");
    // A number outside 1 to 7 gives an empty key rather than a failure, so callers have to treat
    // the empty key as no weekday.
    EXPECT_EQ(bgm::WeekdayKey(0), "");
}

struct Case {
    const char* what;
    int hour, dayOfWeek;
    Keys keys;
    bool due;
};

TEST(Schedule, HourTimesWeekdayTimesPreferences) {
    // The out-of-range rows store true under the very key that would be asked for: Bgm24 for hour
    // 24, and the empty name for weekday 0. Looking up the keys alone would call both due, so the
    // range itself has to be refused.
    const Case cases[] = {
        {"both on", 14, 4, {{"Bgm14", true}, {"Wednesday", true}}, true},
        {"hour off", 14, 4, {{"Bgm14", false}, {"Wednesday", true}}, false},
        {"weekday off", 14, 4, {{"Bgm14", true}, {"Wednesday", false}}, false},
        {"both off", 14, 4, {{"Bgm14", false}, {"Wednesday", false}}, false},
        {"hour key absent", 14, 4, {{"Wednesday", true}}, false},
        {"weekday key absent", 14, 4, {{"Bgm14", true}}, false},
        {"another hour's key",
         14,
         4,
         {{"Bgm13", true}, {"Bgm15", true}, {"Wednesday", true}},
         false},
        {"another day's key",
         14,
         4,
         {{"Bgm14", true}, {"Tuesday", true}, {"Thursday", true}},
         false},
        {"midnight hour of a Sunday", 0, 1, {{"Bgm0", true}, {"Sunday", true}}, true},
        {"last hour of a Saturday", 23, 7, {{"Bgm23", true}, {"Saturday", true}}, true},
        {"Sunday is weekday 1", 10, 1, {{"Bgm10", true}, {"Monday", true}}, false},
        {"no hour 24", 24, 2, {{"Bgm24", true}, {"Monday", true}}, false},
        {"no weekday 8", 5, 8, {{"Bgm5", true}}, false},
        {"no weekday 0", 5, 0, {{"Bgm5", true}, {"", true}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bgm::IsBgmDue(c.hour, c.dayOfWeek, Reader(c.keys)), c.due) << c.what;
}

TEST(Schedule, EveryHourOfEveryDayOnFirstRunValues) {
    Keys keys;
    for (int d = 1; d <= 7; ++d) keys[bgm::WeekdayKey(d)] = true;
    for (int h = 0; h < 24; ++h) keys[bgm::HourKey(h)] = true;
    // Walks all 7 * 24 = 168 pairs, so a gap at either end of the hours or weekdays shows with its
    // numbers.
    for (int d = 1; d <= 7; ++d)
        for (int h = 0; h < 24; ++h)
            EXPECT_TRUE(bgm::IsBgmDue(h, d, Reader(keys))) << d << " " << h;
}

using ClockTest = bgmtest::BgmWindowTest;

// Sets every schedule key on.
void AllOn(PreferencesModule::Prefs& p) {
    for (int d = 1; d <= 7; ++d) p[bgm::WeekdayKey(d)] = true;
    for (int h = 0; h < 24; ++h) p[bgm::HourKey(h)] = true;
}

TEST_F(ClockTest, TicksFollowTheLocalHourAndWeekday) {
    auto& p = MakePrefs();
    AllOn(p);
    // One hour and one weekday are off and the rest on, so each false step has a single cause: the
    // hour on Wednesday at 14, the weekday on Friday at 10.
    p["Bgm14"] = false;
    p["Friday"] = false;
    auto clock = Window().BgmClock1();
    struct Step {
        int day, hour, minute;
        bool due;
    };
    // The steps need not run forward in time, since SetLocalTime searches from a fixed start on
    // each call.
    const Step steps[] = {
        {4, 13, 59, true},  // Wednesday before the switched-off hour
        {4, 14, 0, false}, {4, 14, 59, false},
        {4, 15, 0, true},  {6, 10, 0, false},  // Friday is off all day
        {1, 0, 0, true},   {7, 23, 30, true},
    };
    for (const Step& s : steps) {
        SetLocalTime(s.day, s.hour, s.minute);
        // Half a second brings one tick yet stays inside the minute just set, so 13:59 is still
        // judged as hour 13 and 14:59 as hour 14.
        Driver().Advance(500);
        EXPECT_EQ(clock->ItsBgmTime(), s.due) << s.day << " " << s.hour << ":" << s.minute;
    }
}

TEST_F(ClockTest, FalseUntilTheFirstTickThenFromEveryTick) {
    auto& p = MakePrefs();
    AllOn(p);
    // The time is set before Window() builds the clock, so the 499 + 1 ms below run from the start
    // of its first period.
    SetLocalTime(3, 9);
    auto clock = Window().BgmClock1();
    EXPECT_FALSE(clock->ItsBgmTime());
    EXPECT_EQ(clock->BgmTimer()->Period(), 500);
    EXPECT_EQ(clock->BgmTimer()->RunMode(), platform::Timer::Multiple);
    Driver().Advance(499);
    EXPECT_FALSE(clock->ItsBgmTime());
    Driver().Advance(1);
    EXPECT_TRUE(clock->ItsBgmTime());

    // A touch that switches the hour off counts from the next tick.
    clock->ToggleButton9()->SetValue(false);
    EXPECT_FALSE(p["Bgm9"].BooleanValue());
    // The key is already false but the flag is not: the flag is worked out on a tick, not when a
    // switch writes its key.
    EXPECT_TRUE(clock->ItsBgmTime());
    Driver().Advance(500);
    EXPECT_FALSE(clock->ItsBgmTime());
}

TEST_F(ClockTest, ATickWithoutAStoreKeepsTheFlag) {
    auto clock = Window().BgmClock1();
    // MakePrefs is not called here. The flag is set to true by hand because it starts as false,
    // and a kept false could not be told from one the tick had written. The failed tick shows up
    // in the driver's unhandled list instead of reaching the test.
    clock->SetItsBgmTime(true);
    Driver().Advance(500);
    EXPECT_TRUE(clock->ItsBgmTime());
    EXPECT_FALSE(Driver().Unhandled().empty());
    Driver().ClearUnhandled();
}

}  // namespace
