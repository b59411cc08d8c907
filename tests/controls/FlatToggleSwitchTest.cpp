// The sliding switch offscreen on a test clock: the knob's positions tick by tick, the event
// before the slide, reversal in mid-slide, design values, taps and the painted face.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "ControlsTestSupport.h"
#include "controls/FlatToggleSwitch.h"
#include "platform/ui/DesktopCanvas.h"

namespace {

using namespace controltest;
using platform::Color;
using platform::Ref;
using platform::Timer;

const Color kBack = Color::RGB(221, 221, 221);
const Color kKnob = Color::RGB(0, 174, 219);

struct Fixture {
    test::OffscreenDriver driver;
    Ref<HostWindow> win;
    Ref<platform::DesktopCanvas> beneath;
    Ref<FlatToggleSwitch> sw;
    int changes = 0, pressesBeneath = 0;

    Fixture(int w, int h, bool designValue = false) {
        win = OpenHost([&](HostWindow& hw) {
            beneath = hw.Add<platform::DesktopCanvas>("Beneath");
            beneath->SetBounds(0, 0, 400, 300);
            beneath->MouseDown.Bind([this](platform::DesktopUIControl*, int, int) {
                ++pressesBeneath;
                return false;
            });
            sw = hw.Add<FlatToggleSwitch>("FreePlayButton");
            sw->SetBounds(20, 30, w, h);
            sw->SetFontSize(12);
            sw->SetTextTrue("On");
            sw->SetTextFalse("Off");
            sw->SetTextPadding(6);
            sw->SetTextColor(Color::RGB(60, 60, 60));
            sw->SetButtonColor(kKnob);
            sw->SetBackColor(kBack);
            sw->SetValue(designValue);
            sw->ValueChanged.Bind([this](FlatToggleSwitch*) { ++changes; });
        });
    }

    // Positions after each 10 ms tick until the timer stops (the stopping tick adds none).
    std::vector<int> Slide() {
        std::vector<int> positions;
        for (int guard = 0; guard < 200 && sw->TransitionTimer()->RunMode() != Timer::Off;
             ++guard) {
            int before = sw->Position();
            driver.Advance(10);
            if (sw->TransitionTimer()->RunMode() != Timer::Off || sw->Position() != before)
                positions.push_back(sw->Position());
        }
        return positions;
    }
};

struct SlideCase {
    int width, height;
    std::vector<int> right, left;
};

TEST(FlatToggleSwitch, SlidePositionsForEveryInstanceSize) {
    const SlideCase cases[] = {
        {124, 48, {10, 20, 30, 76}, {66, 56, 46, 0}}, {111, 50, {10, 20, 61}, {51, 41, 0}},
        {88, 40, {10, 48}, {38, 0}},                  {88, 35, {10, 20, 53}, {43, 33, 0}},
        {80, 40, {10, 40}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Fixture f(c.width, c.height);
        EXPECT_EQ(f.sw->EndPosition(), c.width - c.height);
        f.sw->SetValue(true);
        EXPECT_EQ(f.Slide(), c.right);
        f.sw->SetValue(false);
        EXPECT_EQ(f.Slide(), c.left);
        EXPECT_EQ(f.changes, 2);
    }
}

TEST(FlatToggleSwitch, TicksComeEveryTenMilliseconds) {
    Fixture f(124, 48);
    f.sw->SetValue(true);
    f.driver.Advance(9);
    EXPECT_EQ(f.sw->Position(), 0);
    f.driver.Advance(1);
    EXPECT_EQ(f.sw->Position(), 10);
    f.driver.Advance(30);
    EXPECT_EQ(f.sw->Position(), 76);
    f.driver.Advance(10);
    EXPECT_EQ(f.sw->TransitionTimer()->RunMode(), Timer::Off);
}

TEST(FlatToggleSwitch, EventComesBeforeTheSlideStarts) {
    Fixture f(124, 48);
    f.driver.Advance(10);  // the design value's slide stops at once
    f.sw->ValueChanged.Unbind();
    bool seenValue = false;
    int seenMode = -1;
    f.sw->ValueChanged.Bind([&](FlatToggleSwitch* s) {
        seenValue = s->Value();
        seenMode = s->TransitionTimer()->RunMode();
    });
    f.sw->SetValue(true);
    EXPECT_TRUE(seenValue);
    EXPECT_EQ(seenMode, Timer::Off);
    EXPECT_EQ(f.sw->TransitionTimer()->RunMode(), Timer::Multiple);
}

TEST(FlatToggleSwitch, AssigningTheValueAtItsEndStopsOnTheFirstTick) {
    Fixture f(124, 48);
    f.sw->SetValue(true);
    f.Slide();
    f.sw->SetValue(true);
    EXPECT_EQ(f.changes, 2);
    EXPECT_EQ(f.sw->TransitionTimer()->RunMode(), Timer::Multiple);
    f.driver.Advance(10);
    EXPECT_EQ(f.sw->TransitionTimer()->RunMode(), Timer::Off);
    EXPECT_EQ(f.sw->Position(), 76);
}

TEST(FlatToggleSwitch, TapInMidSlideReversesFromWhereTheKnobIs) {
    Fixture f(124, 48);
    f.sw->SetValue(true);
    f.driver.Advance(20);
    EXPECT_EQ(f.sw->Position(), 20);
    // A tap on the knob itself flips the value; the press goes on beneath.
    f.driver.Tap(*f.win, 20 + 25, 30 + 20);
    EXPECT_FALSE(f.sw->Value());
    EXPECT_EQ(f.pressesBeneath, 1);
    EXPECT_EQ(f.Slide(), std::vector<int>{0});
    EXPECT_EQ(f.changes, 2);
}

TEST(FlatToggleSwitch, DesignValueTrueSlidesOnceTheLoopRunsWithoutTheHandler) {
    Fixture f(124, 48, true);
    EXPECT_EQ(f.sw->Position(), 0);
    f.driver.Advance(50);
    EXPECT_EQ(f.sw->Position(), 76);
    EXPECT_EQ(f.changes, 0);
}

TEST(FlatToggleSwitch, SquareSwitchNeverMovesItsKnob) {
    Fixture f(40, 40);
    EXPECT_EQ(f.sw->EndPosition(), 0);
    f.sw->SetValue(true);
    f.driver.Advance(10);
    EXPECT_EQ(f.sw->TransitionTimer()->RunMode(), Timer::Off);
    EXPECT_EQ(f.sw->Position(), 0);
}

TEST(FlatToggleSwitch, ThrowingHandlerKeepsTheValueButStartsNoSlide) {
    Fixture f(124, 48);
    f.driver.Advance(10);
    f.sw->ValueChanged.Unbind();
    f.sw->ValueChanged.Bind([](FlatToggleSwitch*) { throw platform::IOException("disk full"); });
    EXPECT_THROW(f.sw->SetValue(true), platform::IOException);
    EXPECT_TRUE(f.sw->Value());
    EXPECT_EQ(f.sw->TransitionTimer()->RunMode(), Timer::Off);
}

TEST(FlatToggleSwitch, FaceShowsTheKnobOverBackColour) {
    Fixture f(124, 48);
    auto r = f.driver.Render(*f.win);
    EXPECT_EQ(Rgb(r, 20 + 5, 30 + 5), Rgb(kKnob));     // knob at the left
    EXPECT_EQ(Rgb(r, 20 + 120, 30 + 2), Rgb(kBack));   // background at the right
    f.sw->SetValue(true);
    f.Slide();
    r = f.driver.Render(*f.win);
    EXPECT_EQ(Rgb(r, 20 + 5, 30 + 2), Rgb(kBack));
    EXPECT_EQ(Rgb(r, 20 + 120, 30 + 45), Rgb(kKnob));
    EXPECT_EQ(Rgb(r, 20 + 124, 30 + 20), Rgb(kWindowGrey));
}

// Columns of the face holding caption ink (grey, darker than the face; the knob is blue).
std::vector<int> CaptionColumns(const Ref<platform::Picture>& r, int left, int top, int w, int h) {
    std::vector<int> columns;
    for (int x = left; x < left + w; ++x)
        for (int y = top; y < top + h; ++y) {
            uint32_t p = r->PixelAt(x, y) & 0xFFFFFF;
            int red = (p >> 16) & 0xFF, green = (p >> 8) & 0xFF, blue = p & 0xFF;
            if (red == green && green == blue && red < 0xC0) {
                columns.push_back(x - left);
                break;
            }
        }
    return columns;
}

// Only the caption of the side that shows is drawn, whole, between the padding and the knob:
// no sliver of the other caption beside it ("ShowH", "wHide", "Auto M").
TEST(FlatToggleSwitch, DrawsOnlyTheCaptionOfItsSideWithinTheFace) {
    struct Case {
        int width, height, font, padding;
        const char *on, *off;
    } cases[] = {{88, 40, 14, 6, "Show", "Hide"},
                 {88, 35, 12, 6, "Power", "Close"},
                 {111, 50, 14, 20, "Auto", "Manual"},
                 {80, 40, 14, 6, "On", "Off"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << "/" << c.off);
        Fixture f(c.width, c.height);
        f.sw->SetFontSize(c.font);
        f.sw->SetTextPadding(c.padding);
        f.sw->SetTextTrue(c.on);
        f.sw->SetTextFalse(c.off);
        // False: the knob at the left, the false caption between it and the right padding.
        std::vector<int> ink = CaptionColumns(f.driver.Render(*f.win), 20, 30, c.width, c.height);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.front(), c.height);
        EXPECT_LE(ink.back(), c.width - c.padding);
        EXPECT_LE(f.sw->CaptionSize(false), c.font);
        // True: the knob at the right, the true caption from the padding up to the knob.
        f.sw->SetValue(true);
        f.Slide();
        ink = CaptionColumns(f.driver.Render(*f.win), 20, 30, c.width, c.height);
        ASSERT_FALSE(ink.empty());
        EXPECT_GE(ink.front(), c.padding);
        EXPECT_LT(ink.back(), c.width - c.height);
        EXPECT_LE(f.sw->CaptionSize(true), c.font);
    }
}

}  // namespace
