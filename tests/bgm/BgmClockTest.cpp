// The clock's construction (places, pictures, no preference written) and LoadSettings.
#include "BgmFixture.h"
#include "app/NamedPictures.h"
#include "bgm/BgmClock.h"
#include "bgm/HourPictures.h"
#include "bgm/Schedule.h"
#include "controls/FlatToggleButton.h"
#include "platform/ui/DesktopPagePanel.h"

namespace {

using bgmtest::SameColour;
using bgmtest::TimeColour;
using ClockBuild = bgmtest::BgmWindowTest;

// The accessor of picture "time<n>".
platform::Ref<platform::Picture> Time(int n) {
    // Holds accessors rather than pictures, so a picture is fetched only when asked for. The index
    // is n - 1 and is not checked: n must be 1 to 48.
    static const bgm::PictureAccessor all[] = {
        &Pictures::time1,  &Pictures::time2,  &Pictures::time3,  &Pictures::time4,
        &Pictures::time5,  &Pictures::time6,  &Pictures::time7,  &Pictures::time8,
        &Pictures::time9,  &Pictures::time10, &Pictures::time11, &Pictures::time12,
        &Pictures::time13, &Pictures::time14, &Pictures::time15, &Pictures::time16,
        &Pictures::time17, &Pictures::time18, &Pictures::time19, &Pictures::time20,
        &Pictures::time21, &Pictures::time22, &Pictures::time23, &Pictures::time24,
        &Pictures::time25, &Pictures::time26, &Pictures::time27, &Pictures::time28,
        &Pictures::time29, &Pictures::time30, &Pictures::time31, &Pictures::time32,
        &Pictures::time33, &Pictures::time34, &Pictures::time35, &Pictures::time36,
        &Pictures::time37, &Pictures::time38, &Pictures::time39, &Pictures::time40,
        &Pictures::time41, &Pictures::time42, &Pictures::time43, &Pictures::time44,
        &Pictures::time45, &Pictures::time46, &Pictures::time47, &Pictures::time48};
    return all[n - 1]();
}

TEST(HourFaces, TheTableNotTheRule) {
    struct Row {
        int hour, on, off;
    };
    // In these rows the off picture is the one after the on picture, except at hour 12, where 48
    // is followed by 1. Reading the pairs from on + 1 alone would break there.
    const Row rows[] = {{0, 46, 47}, {1, 2, 3},  {10, 38, 39}, {11, 44, 45},
                        {12, 48, 1}, {13, 4, 5}, {22, 40, 41}, {23, 42, 43}};
    for (const Row& r : rows) {
        EXPECT_EQ(bgm::FacesOfHour(r.hour).onNumber, r.on) << r.hour;
        EXPECT_EQ(bgm::FacesOfHour(r.hour).offNumber, r.off) << r.hour;
    }
    // Every picture serves exactly one hour.
    std::vector<int> uses(49, 0);
    // 24 hours with two pictures each make 48 uses, so each of the 48 counts must be exactly 1; a
    // picture used twice would leave another at 0. Slot 0 exists only so that picture numbers can
    // index directly.
    for (int h = 0; h < 24; ++h) {
        ++uses[bgm::FacesOfHour(h).onNumber];
        ++uses[bgm::FacesOfHour(h).offNumber];
    }
    for (int n = 1; n <= 48; ++n) EXPECT_EQ(uses[n], 1) << "time" << n;
    // Hours run from 0 to 23, and the first value beyond either end throws.
    EXPECT_THROW(bgm::FacesOfHour(24), platform::OutOfBoundsException);
    EXPECT_THROW(bgm::FacesOfHour(-1), platform::OutOfBoundsException);
}

TEST_F(ClockBuild, ButtonsStandInThreeRowsOfEightAllOn) {
    auto clock = Window().BgmClock1();  // built with no preference store: nothing is written
    EXPECT_EQ(clock->Registry().Entries().front().name, "BgmTimer");
    for (int h = 0; h < 24; ++h) {
        auto b = clock->ToggleButton(h);
        ASSERT_TRUE(b) << h;
        EXPECT_TRUE(b->Value()) << h;
        EXPECT_EQ(b->Width(), 95);
        EXPECT_EQ(b->Height(), 95);
        // h % 8 is the column and h / 8 the row. Hour 7 stands in column 7, at 5 + 97 * 7 = 684;
        // hour 16 starts row 2, at 5 + 98 * 2 = 201. With buttons 95 wide and high, the gaps are 2
        // across and 3 down.
        EXPECT_EQ(b->WindowLeft() - clock->WindowLeft(), 5 + 97 * (h % 8)) << h;
        EXPECT_EQ(b->WindowTop() - clock->WindowTop(), 5 + 98 * (h / 8)) << h;
        EXPECT_EQ(b->TabIndex(), h + 2);
    }
    EXPECT_EQ(clock->ToggleButton7()->WindowLeft() - clock->WindowLeft(), 684);
    EXPECT_EQ(clock->ToggleButton16()->WindowTop() - clock->WindowTop(), 201);
}

TEST_F(ClockBuild, HourButtonsShowTheirPairedPictures) {
    MakePrefs();
    auto clock = Window().BgmClock1();
    // The clock's page has to be the selected one before its pixels can be read.
    Window().PagePanel1()->SetSelectedPanelIndex(11);
    struct Row {
        int hour, on, off;
    };
    const Row rows[] = {{0, 46, 47}, {12, 48, 1}, {22, 40, 41}, {23, 42, 43}};
    for (const Row& r : rows) {
        auto b = clock->ToggleButton(r.hour);
        // Compares the objects, not their contents: the button must hold the very picture that the
        // accessor returns.
        EXPECT_EQ(b->OnImage().get(), Time(r.on).get()) << r.hour;
        EXPECT_EQ(b->OffImage().get(), Time(r.off).get()) << r.hour;
        // 47 is the middle of a 95 pixel button. The same point is read before and after switching
        // off, so only the face can account for the change of colour.
        int x = b->WindowLeft() + 47, y = b->WindowTop() + 47;
        EXPECT_TRUE(SameColour(PixelAt(x, y), TimeColour(r.on))) << "hour " << r.hour << " on";
        b->SetValue(false);
        EXPECT_TRUE(SameColour(PixelAt(x, y), TimeColour(r.off))) << "hour " << r.hour << " off";
    }
    std::string png = (root_ / "clock.png").string();
    EXPECT_TRUE(Driver().SavePng(Window(), png));
    // When the variable names a path, the picture is copied there for a person to look at, because
    // the temporary folder does not outlast the test.
    if (const char* keep = std::getenv("ZELVORA_KEEP_PNG"))
        std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(ClockBuild, ATouchWritesOnlyItsHour) {
    auto& p = MakePrefs();
    auto clock = Window().BgmClock1();
    Window().PagePanel1()->SetSelectedPanelIndex(11);
    auto b = clock->ToggleButton5();
    Driver().Tap(Window(), b->WindowLeft() + 40, b->WindowTop() + 40);
    EXPECT_FALSE(b->Value());
    EXPECT_EQ(p.Get("Bgm5").GetType(), platform::Variant::Type::Boolean);
    EXPECT_FALSE(p["Bgm5"].BooleanValue());
    // The store started without hour keys, so a key that is still nil proves that no other
    // button's handler wrote.
    for (int h = 0; h < 24; ++h)
        if (h != 5) { EXPECT_TRUE(p.Get(bgm::HourKey(h)).IsNil()) << h; }
}

TEST_F(ClockBuild, LoadSettingsSwitchesOffHoursNotOn) {
    auto& p = MakePrefs();
    for (int h = 0; h < 24; ++h) p[bgm::HourKey(h)] = true;
    // Three ways of not being on: stored false, absent, and a value of another type.
    p["Bgm3"] = false;
    p.Set("Bgm5", platform::Variant());  // absent
    p["Bgm23"] = "yes";                  // not a Boolean true
    auto clock = Window().BgmClock1();
    clock->LoadSettings();
    for (int h = 0; h < 24; ++h) {
        // What "yes" converts to is asked of Variant itself, so the test holds whichever way text
        // is read as a Boolean.
        bool off = h == 3 || h == 5 || (h == 23 && !platform::Variant("yes").BooleanValue());
        EXPECT_EQ(clock->ToggleButton(h)->Value(), !off) << h;
    }
    // Switching an absent hour off also stores it, so the key now exists with false.
    EXPECT_EQ(p.Get("Bgm5").GetType(), platform::Variant::Type::Boolean);
    EXPECT_FALSE(p["Bgm5"].BooleanValue());
}

TEST_F(ClockBuild, LoadSettingsWritesNothingWhenEveryHourIsOn) {
    auto& p = MakePrefs();
    for (int h = 0; h < 24; ++h) p[bgm::HourKey(h)] = true;
    int writes = 0;
    // Set only after the 24 keys are filled in, so those writes are not counted.
    p.SetChangeListener([&writes] { ++writes; });
    auto clock = Window().BgmClock1();
    clock->LoadSettings();
    p.SetChangeListener(nullptr);  // the window writes on closing, after this frame
    EXPECT_EQ(writes, 0);
    for (int h = 0; h < 24; ++h) EXPECT_TRUE(clock->ToggleButton(h)->Value()) << h;
}

TEST_F(ClockBuild, LoadSettingsWithoutAStoreFailsAndLeavesButtonsOn) {
    auto clock = Window().BgmClock1();
    // With no store the call throws before it has touched a button, so no hour is left half
    // loaded.
    EXPECT_THROW(clock->LoadSettings(), platform::NilObjectException);
    for (int h = 0; h < 24; ++h) EXPECT_TRUE(clock->ToggleButton(h)->Value()) << h;
}

TEST_F(ClockBuild, ResizingMovesNoButton) {
    auto clock = Window().BgmClock1();
    // Hour 23 is in the last column and the last row, where a layout that stretched with the clock
    // would show the largest shift. Positions are taken relative to the clock, so a move of the
    // clock itself would not count.
    int left = clock->ToggleButton23()->WindowLeft() - clock->WindowLeft();
    int top = clock->ToggleButton23()->WindowTop() - clock->WindowTop();
    clock->SetWidth(clock->Width() + 200);
    clock->SetHeight(clock->Height() + 100);
    EXPECT_EQ(clock->ToggleButton23()->WindowLeft() - clock->WindowLeft(), left);
    EXPECT_EQ(clock->ToggleButton23()->WindowTop() - clock->WindowTop(), top);
}

}  // namespace
