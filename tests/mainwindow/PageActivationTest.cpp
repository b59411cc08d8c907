// Page activation on the window: the attract timer, the page-bound timers, the spinning CD,
// the card settings frame, the search page, and the confirm-page time-out.
#include "WindowFixture.h"
#include "controls/CdSpinner.h"
#include "controls/FlatValueBar.h"
#include "keyboard/Keyboard.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopRectangle.h"
#include "platform/ui/Timer.h"

using namespace windowtest;
using platform::Color;
using platform::Timer;

namespace {

// The window is only built here, so these are the values the build leaves. J5eJTOlPy8, the timer
// that closes page 16, is the exception among the page-bound timers: it already runs in Single
// mode and goes on until the first page change turns it off.
TEST_F(WindowTest, BuildingRunsNoPageActivation) {
    MainWindow& w = Window();
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(w.AttractTimer()->Period(), 60000);
    EXPECT_EQ(w.AdTimer()->RunMode(), Timer::Off);
    EXPECT_EQ(w.J5eJTOlPy8()->RunMode(), Timer::Single);  // running from the build
    EXPECT_EQ(w.CenterCanvas1()->Left(), 165);
}

TEST_F(WindowTest, TimersByPage) {
    MakePrefs();
    // The faces the visited pages paint, so that only page activation could raise here.
    for (const char* face : {"SelectBlue", "Refresh", "DeselectRed", "Garbage", "Back800"})
        WritePicture(resources_ / (std::string(face) + ".png"), 8, 8, kWindowColour);
    MainWindow& w = Window();
    // One row for each page visited, with the timer state expected after its activation. Modes are
    // RunMode values and periods are in milliseconds.
    struct Case {
        int page;
        int attractMode, attractPeriod, adMode, searchMode, confirmMode;
        bool spinning;
    } cases[] = {
        {5, Timer::Multiple, 45000, Timer::Multiple, Timer::Off, Timer::Off, false},
        {12, Timer::Multiple, 20000, Timer::Off, Timer::Off, Timer::Off, true},
        {0, Timer::Multiple, 60000, Timer::Off, Timer::Off, Timer::Off, false},
        {4, Timer::Off, 60000, Timer::Off, Timer::Single, Timer::Off, false},
        {16, Timer::Off, 60000, Timer::Off, Timer::Off, Timer::Single, false},
        {9, Timer::Off, 60000, Timer::Off, Timer::Off, Timer::Off, false},
        {3, Timer::Off, 60000, Timer::Off, Timer::Off, Timer::Off, false},
        {1, Timer::Off, 60000, Timer::Off, Timer::Off, Timer::Off, false},
        {8, Timer::Off, 60000, Timer::Off, Timer::Off, Timer::Off, false},
    };
    // The rows share one window and their order matters, since each starts from what the row
    // before left. Page 12 sets the attract period to 20000 and page 0 must bring it back to
    // 60000; page 4 starts the search timer and page 16 must stop it.
    for (const Case& c : cases) {
        ShowPage(c.page);
        SCOPED_TRACE(c.page);
        EXPECT_EQ(w.AttractTimer()->RunMode(), c.attractMode);
        EXPECT_EQ(w.AttractTimer()->Period(), c.attractPeriod);
        EXPECT_EQ(w.AdTimer()->RunMode(), c.adMode);
        EXPECT_EQ(w.SearchTimeOut()->RunMode(), c.searchMode);
        EXPECT_EQ(w.J5eJTOlPy8()->RunMode(), c.confirmMode);
        EXPECT_EQ(w.CdSpinner1()->IsRunning(), c.spinning);
    }
    EXPECT_TRUE(Driver().Unhandled().empty());
}

// Attract mode follows HomePage, not a fixed page number: page 0 runs the timer while it is home,
// but stops it once the style makes 9 the home page.
TEST_F(WindowTest, TheOtherStylesBrowsePageStopsAttractMode) {
    MainWindow& w = Window();
    ShowPage(9);  // HomePage is 0
    EXPECT_EQ(w.AttractTimer()->RunMode(), Timer::Off);
    w.SetNavStyle("home", true);
    ShowPage(0);  // HomePage is 9
    EXPECT_EQ(w.AttractTimer()->RunMode(), Timer::Off);
}

// The floor is 600 and the test is strict. At 600, page 3 neither stops the timer nor resets its
// period, although the same visit does both at 601.
TEST_F(WindowTest, AttractPeriodAtOrBelowTheFloorIsLeftAlone) {
    MainWindow& w = Window();
    w.AttractTimer()->SetPeriod(600);
    ShowPage(3);
    EXPECT_EQ(w.AttractTimer()->RunMode(), Timer::Multiple);
    EXPECT_EQ(w.AttractTimer()->Period(), 600);
    ShowPage(5);  // the advert page still rotates, but AdCanvas keeps its height
    EXPECT_EQ(w.AdTimer()->RunMode(), Timer::Multiple);
    // The advert timer starts whatever the attract period is, but the stretch to the panel's
    // height depends on a period above the floor, so the canvas stays at 538 instead of 558.
    EXPECT_EQ(w.AdCanvas()->Height(), 538);

    // One above the floor is enough: page 3 now stops the timer and puts its period back to 60000,
    // and page 0 starts it again with that value.
    w.AttractTimer()->SetPeriod(601);
    ShowPage(3);
    EXPECT_EQ(w.AttractTimer()->RunMode(), Timer::Off);
    EXPECT_EQ(w.AttractTimer()->Period(), 60000);
    ShowPage(0);
    EXPECT_EQ(w.AttractTimer()->RunMode(), Timer::Multiple);
    EXPECT_EQ(w.AttractTimer()->Period(), 60000);
}

TEST_F(WindowTest, AdvertPageMakesAdCanvasAsHighAsThePanel) {
    MainWindow& w = Window();
    ShowPage(5);
    EXPECT_EQ(w.AdCanvas()->Height(), 558);
}

// The window is 100 wider and 40 higher than the 983 by 558 design, so the centred frame moves by
// half of each, 50 and 20. The controls on it must move by the same amounts, or they would drift
// off the frame.
TEST_F(WindowTest, CardSettingsFrameIsCentredOnEveryPageChange) {
    MainWindow& w = Window();
    Driver().SetWindowSize(w, 1083, 598);
    ShowPage(3);
    EXPECT_EQ(w.CenterCanvas1()->Left(), 215);
    EXPECT_EQ(w.CenterCanvas1()->Top(), 111);
    EXPECT_EQ(w.TrackHeightDownButton()->Left(), 187 + 50);
    EXPECT_EQ(w.TrackHeightDownButton()->Top(), 204 + 20);
    EXPECT_EQ(w.TrackHeightUpButton()->Left(), 735 + 50);
    EXPECT_EQ(w.Label3()->Left(), 274 + 50);
    EXPECT_EQ(w.trackHeightBar()->Left(), 259 + 50);
    EXPECT_EQ(w.Label9()->Top(), 95 + 20);
    // Truncation toward zero.
    w.CenterCanvas1()->SetWidth(652);
    // 983 less 652 leaves 331, and half of that, 165.5, must give 165 and not 166.
    Driver().SetWindowSize(w, 983, 558);
    ShowPage(7);
    EXPECT_EQ(w.CenterCanvas1()->Left(), 165);
}

// The keyboard is a third as high as it is wide: 982 / 3 gives 327. Centred in 558 its top is
// 115.5, cut to 115, and the search row sits its own height of 42 and a gap of 20 above that, at
// 53.
TEST_F(WindowTest, SearchPageLayoutAtTheDesignSize) {
    MainWindow& w = Window();
    ShowPage(4);
    EXPECT_EQ(w.Keyboard1()->Height(), 327);
    EXPECT_EQ(w.Keyboard1()->Top(), 115);
    EXPECT_EQ(w.Keyboard1()->Width(), 982);
    EXPECT_EQ(w.Keyboard1()->Left(), 0);
    for (const char* name : {"SearchRect", "ArtistButton", "TitleButton", "SearchErrorLabel"})
        EXPECT_EQ(w.Lookup<platform::DesktopUIControl>(name)->Top(), 53) << name;
    EXPECT_EQ(w.SearchErrorLabel()->Left(), 12);
    EXPECT_EQ(w.ArtistButton()->Left(), 754);
    // The captions ride on their rectangles.
    EXPECT_EQ(w.SearchText()->Top(), 55);
    EXPECT_EQ(w.ArtistLabel()->Top(), 57);
    EXPECT_EQ(w.TitleLabel()->Top(), 57);
}

// The first search is left with a text, the artist field chosen and the button colours swapped, so
// a reset that misses one of them shows. The 30 seconds that pass are fewer than the time-out's
// 45, and a countdown merely resumed would have 15 left.
TEST_F(WindowTest, EachEntryToTheSearchPageStartsANewSearch) {
    MainWindow& w = Window();
    ShowPage(4);
    w.SearchText()->SetText("ABBA");
    w.SearchForTitle = false;
    w.ArtistButton()->SetFillColor(Color::RGB(222, 45, 37));
    w.TitleButton()->SetFillColor(Color::RGB(0, 174, 219));
    Driver().Advance(30000);
    ShowPage(0);
    EXPECT_EQ(w.SearchTimeOut()->RunMode(), Timer::Off);
    ShowPage(4);
    EXPECT_EQ(w.SearchText()->Text(), "");
    EXPECT_TRUE(w.SearchForTitle);
    EXPECT_EQ(w.ArtistButton()->FillColor().Resolve(), Color::RGB(0, 174, 219));
    EXPECT_EQ(w.TitleButton()->FillColor().Resolve(), Color::RGB(222, 45, 37));
    EXPECT_EQ(w.SearchTimeOut()->RunMode(), Timer::Single);
    EXPECT_EQ(w.SearchTimeOut()->DueMicroseconds() - Driver().Clock().MonotonicMicroseconds(),
              45000 * 1000LL);
}

// A keyboard a third of the width high would push the search row off the page: it is capped
// at the page's height less twice the row and its 20-pixel gap, 3 times as wide, centred.
TEST_F(WindowTest, ATallKeyboardIsCappedSoTheSearchRowStaysOnThePage) {
    MainWindow& w = Window();
    Driver().SetWindowSize(w, 1800, 420);
    ShowPage(4);
    // The keyboard is centred, so the 62 pixels the search row needs above it are also lost below:
    // 420 - 124 = 296. That gives a width of 888, a left of 455, a top of 62 and a search row at
    // exactly 0.
    const int kh = 420 - 2 * (20 + 42);
    EXPECT_EQ(w.Keyboard1()->Height(), kh);
    EXPECT_EQ(w.Keyboard1()->Width(), 3 * kh);
    EXPECT_EQ(w.Keyboard1()->Left(), int(1799 * 0.5 - 3 * kh * 0.5));
    EXPECT_EQ(w.Keyboard1()->Top(), int(420 * 0.5 - kh * 0.5));
    EXPECT_EQ(w.SearchRect()->Top(), w.Keyboard1()->Top() - 20 - 42);
    EXPECT_EQ(w.SearchRect()->Top(), 0);
}

// The text is made when page 1 is entered, not at the build, so a version set after the window
// exists still appears. Overwriting the label and coming back shows that it is written again on a
// later entry.
TEST_F(WindowTest, TheSettingsMenuShowsTheVersion) {
    MainWindow& w = Window();
    Driver().App()->SetVersion("V0.9");
    EXPECT_EQ(w.VersionLabel()->Text(), "V");
    ShowPage(1);
    EXPECT_EQ(w.VersionLabel()->Text(), "Zelvora V0.9");
    w.VersionLabel()->SetText("x");
    ShowPage(0);
    ShowPage(1);
    EXPECT_EQ(w.VersionLabel()->Text(), "Zelvora V0.9");
}

// Time moves only as the driver advances it: 14 seconds leave the page open and the fifteenth
// closes it. The style is changed first so that home is 9, which a return to a fixed page 0 would
// miss.
TEST_F(WindowTest, ConfirmPageClosesAfterFifteenSeconds) {
    MainWindow& w = Window();
    w.SetNavStyle("home", false);
    ShowPage(16);
    Driver().Advance(14000);
    EXPECT_EQ(Page(), 16);
    Driver().Advance(1000);
    EXPECT_EQ(Page(), 9);  // HomePage, not a fixed page
    EXPECT_EQ(w.J5eJTOlPy8()->RunMode(), Timer::Off);
}

// The two stays add up to 24 seconds, past the 15-second limit, so a countdown that carried on
// across page 3 would have closed the page before the check.
TEST_F(WindowTest, LeavingTheConfirmPageCancelsItsTimeOut) {
    MainWindow& w = Window();
    ShowPage(16);
    Driver().Advance(10000);
    ShowPage(3);
    EXPECT_EQ(w.J5eJTOlPy8()->RunMode(), Timer::Off);
    ShowPage(16);
    Driver().Advance(14000);
    EXPECT_EQ(Page(), 16);  // a full new countdown
    Driver().Advance(1000);
    EXPECT_EQ(Page(), 0);
}

TEST_F(WindowTest, TheFirstPageChangeStopsTheConfirmCountdownOfTheBuild) {
    Window();
    ShowPage(14);
    // The first page change stopped the build's countdown.
    Driver().Advance(16000);
    EXPECT_EQ(Page(), 14);
}

}  // namespace
