// The window's eleven timers after the build (run modes, periods, counting from construction)
// and the message banner: hidden, empty, red, on the window above every page.
#include "WindowFixture.h"
#include "controls/MessageContainer.h"
#include "platform/core/Clock.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Timer.h"

using namespace windowtest;
using platform::Color;
using platform::Timer;

namespace {

struct TimerCase {
    const char* name;
    int runMode;
    int period;
};

TEST_F(WindowTest, TimersRunModesAndPeriodsAfterTheBuild) {
    const int64_t builtAt = platform::CurrentClock().MonotonicMicroseconds();
    MainWindow& w = Window();
    // BrowsingTimer and AttractTimer carry the working periods the window gives them at start
    // (created at 100 and 300 ms).
    const TimerCase timers[] = {
        {"BrowsingTimer", Timer::Off, 20000}, {"AttractTimer", Timer::Multiple, 60000},
        {"VideoTimer", Timer::Multiple, 500}, {"AdTimer", Timer::Off, 15000},
        {"SearchTimeOut", Timer::Off, 45000}, {"ErrorTimer", Timer::Off, 800},
        {"Gx0nSFauaN", Timer::Multiple, 700}, {"UpdateTimer", Timer::Multiple, 1000},
        {"VolRepeatTimer", Timer::Off, 80},   {"Qinm42PtTo", Timer::Off, 700},
        {"J5eJTOlPy8", Timer::Single, 15000},
    };
    for (const TimerCase& t : timers) {
        SCOPED_TRACE(t.name);
        platform::Ref<Timer> timer = w.Lookup<Timer>(t.name);
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->RunMode(), t.runMode);
        EXPECT_EQ(timer->Period(), t.period);
        EXPECT_TRUE(timer->Action.IsBound());
        // The running ones count from the build.
        if (t.runMode != Timer::Off)
            EXPECT_EQ(timer->DueMicroseconds(), builtAt + int64_t(t.period) * 1000);
        else
            EXPECT_EQ(timer->DueMicroseconds(), -1);
    }
    EXPECT_EQ(w.VideoTimer().get(), w.Lookup<Timer>("VideoTimer").get());
    EXPECT_EQ(w.Qinm42PtTo().get(), w.Lookup<Timer>("Qinm42PtTo").get());
}

TEST_F(WindowTest, TheConfirmTimeOutOfTheBuildReturnsHomeOnceAfterFifteenSeconds) {
    MakePrefs();
    MainWindow& w = Window();
    w.PagePanel1()->SetDesignPanelIndex(16);  // shown without a page change
    Driver().Advance(14999);
    EXPECT_EQ(Page(), 16);
    Driver().Advance(1);
    EXPECT_EQ(Page(), w.HomePage);
    EXPECT_EQ(w.J5eJTOlPy8()->RunMode(), Timer::Off);
}

TEST_F(WindowTest, TheBannerIsHiddenEmptyAndRedOnTheWindowItself) {
    MainWindow& w = Window();
    MessageContainer& banner = *w.MessageContainer1();
    EXPECT_FALSE(banner.Visible());
    EXPECT_TRUE(banner.Enabled());
    EXPECT_EQ(banner.Message(), "");
    EXPECT_TRUE(banner.HasBackgroundColor());
    EXPECT_EQ(banner.BackgroundColor().Resolve(), Color::RGB(0xDE, 0x2D, 0x25));
    EXPECT_EQ(banner.Left(), 166);
    EXPECT_EQ(banner.Top(), 165);
    EXPECT_EQ(banner.Width(), 650);
    EXPECT_EQ(banner.Height(), 116);
    EXPECT_EQ(banner.TabIndex(), 14);
    EXPECT_FALSE(banner.AllowFocus());
    EXPECT_FALSE(banner.AllowFocusRing());
    EXPECT_FALSE(banner.Parent());
    EXPECT_EQ(banner.PanelIndex(), -1);
    // Last on the window: above the page panel and so above every page.
    ASSERT_FALSE(w.Controls().empty());
    EXPECT_EQ(w.Controls().back(), &banner);
    EXPECT_EQ(w.Controls().front(), w.PagePanel1().get());
}

TEST_F(WindowTest, TheBannerShowsCentredOverAnyPageForOneSecond) {
    MakePrefs();
    MainWindow& w = Window();
    const Color red = Color::RGB(0xDE, 0x2D, 0x25);
    struct Case {
        int width, height, page, left, top;
    } cases[] = {{983, 558, 18, 166, 221}, {1280, 800, 17, 315, 342}, {780, 420, 0, 65, 152}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Driver().SetWindowSize(w, c.width, c.height);
        ShowPage(c.page);
        w.MessageContainer1()->SetMessage("Pin changed");
        w.MessageContainer1()->ShowMessage();
        EXPECT_EQ(w.MessageContainer1()->Left(), c.left);
        EXPECT_EQ(w.MessageContainer1()->Top(), c.top);
        EXPECT_EQ(w.MessageContainer1()->Label1()->Text(), "Pin changed");
        // Red at the banner's edge, clear of its text.
        EXPECT_TRUE(SameColour(PixelAt(c.left + 6, c.top + 4), red));
        Driver().Advance(1000);
        EXPECT_FALSE(w.MessageContainer1()->Visible());
        EXPECT_FALSE(SameColour(PixelAt(c.left + 6, c.top + 4), red));
    }
}

}  // namespace
