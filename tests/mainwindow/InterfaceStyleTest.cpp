// The two interface styles on the window: where Canvas1 goes, its size, and the home page.
#include "WindowFixture.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Timer.h"

using namespace windowtest;

namespace {

// Checks how SetNavStyle moves and resizes Canvas1 and sets HomePage, and when it changes the page
// on show. Canvas1Of takes a snapshot of the live values after a call, and the tests compare it
// with literals or with sizes worked out from the panels. The second argument decides whether the
// window also goes to the new home page.
struct Geometry {
    int page, width, height, homePage;
};

Geometry Canvas1Of(MainWindow& w) {
    auto c = w.Canvas1();
    return {c->PanelIndex(), c->Width(), c->Height(), w.HomePage};
}

TEST_F(WindowTest, EachStyleMovesAndSizesCanvas1) {
    MainWindow& w = Window();
    // The rows run in order on one window, so a style that is not recognised must keep what the
    // row before it left: "car" follows "Home" and stays at 807 by 558, "movie" follows "jukebox"
    // and stays at 983 by 458. Upper and lower case must match alike.
    struct Case {
        const char* style;
        Geometry expected;
    } cases[] = {
        {"home", {9, 807, 558, 9}},  {"JUKEBOX", {0, 983, 458, 0}}, {"Home", {9, 807, 558, 9}},
        {"car", {9, 807, 558, 9}},   {"", {9, 807, 558, 9}},        {"jukebox", {0, 983, 458, 0}},
        {"movie", {0, 983, 458, 0}},
    };
    for (const Case& c : cases) {
        w.SetNavStyle(c.style, false);
        Geometry g = Canvas1Of(w);
        EXPECT_EQ(g.page, c.expected.page) << c.style;
        EXPECT_EQ(g.width, c.expected.width) << c.style;
        EXPECT_EQ(g.height, c.expected.height) << c.style;
        EXPECT_EQ(g.homePage, c.expected.homePage) << c.style;
        EXPECT_EQ(Page(), 0) << c.style;  // without the switch the page stays
    }
    EXPECT_EQ(w.Canvas1()->Left(), 0);
    EXPECT_EQ(w.Canvas1()->Top(), -1);
}

TEST_F(WindowTest, AnUnknownStyleAtStartChangesNothing) {
    MainWindow& w = Window();
    w.SetNavStyle("car", true);
    Geometry g = Canvas1Of(w);
    EXPECT_EQ(g.page, 0);
    EXPECT_EQ(g.width, 983);
    // 447 is the height the window was built with. The jukebox style would have made it 458, so
    // this also shows that no fallback style was applied.
    EXPECT_EQ(g.height, 447);
    EXPECT_EQ(g.homePage, 0);
    EXPECT_EQ(Page(), 0);
}

TEST_F(WindowTest, SwitchingShowsTheNewHomePageAsTheHomePage) {
    MainWindow& w = Window();
    w.SetNavStyle("home", true);
    EXPECT_EQ(Page(), 9);
    EXPECT_EQ(w.HomePage, 9);
    // HomePage was already 9 when the page changed, so attract mode is armed there.
    EXPECT_EQ(w.AttractTimer()->RunMode(), platform::Timer::Multiple);
    EXPECT_EQ(w.AttractTimer()->Period(), 60000);

    w.SetNavStyle("jukebox", true);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(w.HomePage, 0);
    EXPECT_EQ(w.AttractTimer()->RunMode(), platform::Timer::Multiple);
    w.SetNavStyle("jukebox", true);  // the same page again
    EXPECT_EQ(Page(), 0);
}

TEST_F(WindowTest, StyleSwitchOnTheStylePageKeepsThatPage) {
    MainWindow& w = Window();
    ShowPage(15);
    w.SetNavStyle("home", false);
    EXPECT_EQ(Page(), 15);
    EXPECT_EQ(w.HomePage, 9);
    EXPECT_EQ(Canvas1Of(w).page, 9);
}

TEST_F(WindowTest, StylesFollowTheCurrentSize) {
    MainWindow& w = Window();
    Driver().SetWindowSize(w, 1280, 800);
    w.SetNavStyle("jukebox", false);
    EXPECT_EQ(w.Canvas1()->Width(), 1280);
    // Jukebox gives up height to BottomPanel, while home gives up width to RightPanel. Reading the
    // panel sizes live keeps both sums right at the new window size.
    EXPECT_EQ(w.Canvas1()->Height(), 800 - w.BottomPanel()->Height());
    w.SetNavStyle("home", false);
    EXPECT_EQ(w.Canvas1()->Width(), 1280 - w.RightPanel()->Width());
    EXPECT_EQ(w.Canvas1()->Height(), 800);
    EXPECT_EQ(w.MinimumWidth(), 780);  // the style leaves the size limits alone
}

}  // namespace
