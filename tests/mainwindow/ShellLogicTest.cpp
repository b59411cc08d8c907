// The shell's decisions as plain functions: attract mode, page activation, the styles, the
// search page and frame placement, the background and logo placement, and advert names.
#include <gtest/gtest.h>

#include "mainwindow/Adverts.h"
#include "mainwindow/AttractMode.h"
#include "mainwindow/BackdropPlacement.h"
#include "mainwindow/NavStyle.h"
#include "mainwindow/PageActivation.h"

using namespace mainwindow;

// Three things must hold together: the address ends in .mp3 in either letter case, bgm is off, and
// playing is set. Only the end counts, so a.mp3.wav is refused.
TEST(AttractDecision, PickPlayingNeedsAnMp3PickThatPlays) {
    struct Case {
        const char* url;
        bool bgm, playing, expected;
    } cases[] = {
        {"/music/a.mp3", false, true, true},      {"/music/A.MP3", false, true, true},
        {"/music/a.mp4", false, true, false},     {"/music/a.mp3", true, true, false},
        {"/music/a.mp3", false, false, false},    {"", false, true, false},
        {"/music/a.mp3.wav", false, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsPickPlaying(c.url, c.bgm, c.playing), c.expected)
            << c.url << " " << c.bgm << c.playing;
}

// While active is set the answer is Skip on whichever page is tried. Otherwise the same page can
// answer differently: 9 gives OnHomePage when home is 9 but Nothing when home is 0. Of the pages
// tried here, only 5 and 12 give ReturnHome.
TEST(AttractDecision, PhaseByActivityAndPage) {
    struct Case {
        bool active;
        int page, home;
        AttractPhase expected;
    } cases[] = {
        {true, 0, 0, AttractPhase::Skip},         {true, 5, 0, AttractPhase::Skip},
        {true, 12, 9, AttractPhase::Skip},        {false, 0, 0, AttractPhase::OnHomePage},
        {false, 9, 9, AttractPhase::OnHomePage},  {false, 9, 0, AttractPhase::Nothing},
        {false, 0, 9, AttractPhase::Nothing},     {false, 5, 0, AttractPhase::ReturnHome},
        {false, 12, 9, AttractPhase::ReturnHome}, {false, 4, 0, AttractPhase::Nothing},
        {false, 16, 0, AttractPhase::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PhaseOf(c.active, c.page, c.home), c.expected)
            << c.active << " " << c.page << " " << c.home;
}

// With a pick and adverts the two pages take turns: cdPageShownLast false gives 12 and sets it,
// true gives 5 and clears it. Without adverts a pick gives 12 both times. Without a pick the flag
// comes back unchanged, and the page is 5 or, with no adverts either, -1.
TEST(AttractDecision, HomePageTable) {
    struct Case {
        bool pick, ads, cdBefore;
        int page;
        bool cdAfter;
    } cases[] = {
        {true, true, false, 12, true},    {true, true, true, 5, false},
        {true, false, false, 12, true},   {true, false, true, 12, true},
        {false, true, false, 5, false},   {false, true, true, 5, true},
        {false, false, false, -1, false}, {false, false, true, -1, true},
    };
    for (const Case& c : cases) {
        AttractSwitch s = SwitchFromHome(c.pick, c.ads, c.cdBefore);
        EXPECT_EQ(s.page, c.page) << c.pick << c.ads << c.cdBefore;
        EXPECT_EQ(s.cdPageShownLast, c.cdAfter) << c.pick << c.ads << c.cdBefore;
    }
}

TEST(AttractDecision, PopularListNeedsSevenEntries) {
    EXPECT_FALSE(ReturnHomeShowsPopular(0));
    EXPECT_FALSE(ReturnHomeShowsPopular(6));
    EXPECT_TRUE(ReturnHomeShowsPopular(7));
    EXPECT_TRUE(ReturnHomeShowsPopular(20));
}

// Periods of 300 and 600 are left alone, 601 is changed. From there the page decides: home runs
// with 60000, page 5 with 45000 and the full-height canvas, page 12 with 20000, and the others
// tried get 60000 without running.
TEST(PageActivationTable, AttractRearming) {
    struct Case {
        int period, page, home;
        bool change, run;
        int newPeriod;
        bool fullHeight;
    } cases[] = {
        {600, 0, 0, false, false, 0, false},      {300, 3, 0, false, false, 0, false},
        {600, 5, 0, false, false, 0, false},      {601, 3, 0, true, false, 60000, false},
        {601, 0, 0, true, true, 60000, false},    {60000, 9, 9, true, true, 60000, false},
        {60000, 5, 0, true, true, 45000, true},   {60000, 12, 0, true, true, 20000, false},
        {20000, 9, 0, true, false, 60000, false}, {45000, 0, 9, true, false, 60000, false},
        {60000, 4, 0, true, false, 60000, false}, {60000, 16, 9, true, false, 60000, false},
    };
    for (const Case& c : cases) {
        AttractRearm r = RearmAttract(c.period, c.page, c.home);
        SCOPED_TRACE(testing::Message()
                     << "period " << c.period << " page " << c.page << " home " << c.home);
        EXPECT_EQ(r.change, c.change);
        // Without a change the remaining fields are not checked, so the zeros in those rows
        // promise nothing.
        if (!c.change) continue;
        EXPECT_EQ(r.run, c.run);
        EXPECT_EQ(r.period, c.newPeriod);
        EXPECT_EQ(r.fullHeightAdCanvas, c.fullHeight);
    }
}

// Each flag belongs to exactly one page from 0 to 18, so comparing it with the page number checks
// both that it is set there and that it is clear elsewhere.
TEST(PageActivationTable, PageBoundWork) {
    for (int page = 0; page < 19; ++page) {
        PageWork w = WorkOf(page);
        SCOPED_TRACE(page);
        EXPECT_EQ(w.advertRotation, page == 5);
        EXPECT_EQ(w.spinCd, page == 12);
        EXPECT_EQ(w.searchPage, page == 4);
        EXPECT_EQ(w.listDrives, page == 8);
        EXPECT_EQ(w.versionCaption, page == 1);
        EXPECT_EQ(w.confirmTimeOut, page == 16);
    }
}

TEST(PageActivationTable, TheSettingsMenusWarningNamesWhatFailed) {
    struct Row {
        bool notSaved, noSound;
        const char* banner;
    };
    for (Row r : {Row{false, false, ""}, Row{true, false, "Settings could not be saved"},
                  Row{false, true, "No sound output"},
                  Row{true, true, "Settings could not be saved. No sound output"}})
        EXPECT_EQ(SettingsMenuWarning(r.notSaved, r.noSound), r.banner)
            << r.notSaved << " " << r.noSound;
}

TEST(PageActivationTable, CentringTruncatesTowardZero) {
    EXPECT_EQ(CentredStart(0, 983, 653), 165);
    EXPECT_EQ(CentredStart(0, 558, 376), 91);
    EXPECT_EQ(CentredStart(0, 983, 652), 165);  // 165.5
    EXPECT_EQ(CentredStart(0, 100, 201), -50);  // -50.5, not -51
    EXPECT_EQ(CentredStart(0, 1083, 653), 215);
    EXPECT_EQ(CentredStart(0, 598, 376), 111);
    // A start other than 0 is added to the half: 10 + (100 − 50) / 2 = 35.
    EXPECT_EQ(CentredStart(10, 100, 50), 35);
}

// The keyboard's height is a third of the panel's width, 982 / 3 = 327, and it is centred: (558 −
// 327) / 2 = 115. The search row, 42 high, stands above it with a gap of 20: 115 − 42 − 20 = 53.
TEST(PageActivationTable, SearchPageAtDesignSizeAndBeyond) {
    SearchLayout l = LayOutSearch(982, 558, 42, 242, 220);
    EXPECT_EQ(l.keyboardHeight, 327);
    EXPECT_EQ(l.keyboardWidth, 982);
    EXPECT_EQ(l.keyboardLeft, 0);
    EXPECT_EQ(l.keyboardTop, 115);
    EXPECT_EQ(l.rectTop, 53);
    EXPECT_EQ(l.errorLabelLeft, 12);

    // A keyboard that would push the search row off the panel is capped at the panel's height
    // less twice the row and its gap, and made 3 times as wide, centred: the row's top is 0.
    SearchLayout tall = LayOutSearch(1800, 420, 42, 242, 220);
    // A third of 1800 would be 600, but only 420 − 2 × (42 + 20) = 296 is allowed; the width is
    // then 3 × 296 = 888 and the left (1800 − 888) / 2 = 456.
    EXPECT_EQ(tall.keyboardHeight, 296);
    EXPECT_EQ(tall.keyboardWidth, 888);
    EXPECT_EQ(tall.keyboardLeft, 456);
    EXPECT_EQ(tall.keyboardTop, 62);
    EXPECT_EQ(tall.rectTop, 0);

    // Odd sizes: each result cut toward zero.
    SearchLayout odd = LayOutSearch(1000, 557, 42, 242, 220);
    EXPECT_EQ(odd.keyboardHeight, 333);
    // The top is worked out from the height already cut: (557 − 333) / 2 = 112, where the uncut
    // 333.33 would give 111.
    EXPECT_EQ(odd.keyboardTop, 112);
}

// The jukebox style gives up 100 of the height (558 − 100 = 458), the home style 176 of the width
// (983 − 176 = 807). Letter case does not matter, but the whole name must match: a trailing space
// gives no layout.
TEST(InterfaceStyles, Canvas1GeometryPerStyle) {
    auto j = StyleLayoutFor("jukebox", 983, 558, 100, 176);
    ASSERT_TRUE(j);
    EXPECT_EQ(j->page, 0);
    EXPECT_EQ(j->width, 983);
    EXPECT_EQ(j->height, 458);
    auto h = StyleLayoutFor("Home", 983, 558, 100, 176);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->page, 9);
    EXPECT_EQ(h->width, 807);
    EXPECT_EQ(h->height, 558);
    auto big = StyleLayoutFor("JUKEBOX", 1280, 800, 100, 176);
    ASSERT_TRUE(big);
    EXPECT_EQ(big->height, 700);
    for (const char* other : {"", "car", "movie", "jukebox ", "homes"})
        EXPECT_FALSE(StyleLayoutFor(other, 983, 558, 100, 176)) << other;
}

// Unlike in StyleLayoutFor, an unknown or empty style is not refused but gets the home pictures.
TEST(BackgroundAndLogo, PictureSetByStyle) {
    EXPECT_EQ(PictureSetFor("jukebox"), PictureSet::Jukebox);
    EXPECT_EQ(PictureSetFor("JukeBox"), PictureSet::Jukebox);
    for (const char* other : {"home", "", "car", "jukebox2"})
        EXPECT_EQ(PictureSetFor(other), PictureSet::Home) << other;
}

// Unlike in CentredStart, halves are kept: (983 − 400) / 2 = 291.5. A picture larger than the area
// is not shrunk but gets a negative place: (983 − 1200) / 2 = −108.5.
TEST(BackgroundAndLogo, Placement) {
    EXPECT_EQ(StretchedOver(983, 558), (PlacedRect{0, 0, 983, 558}));
    EXPECT_EQ(CentredIn(983, 558, 400, 120), (PlacedRect{291.5, 219, 400, 120}));
    EXPECT_EQ(CentredIn(983, 558, 301, 101), (PlacedRect{341, 228.5, 301, 101}));
    EXPECT_EQ(CentredIn(983, 558, 1200, 700), (PlacedRect{-108.5, -71, 1200, 700}));
}

// An absolute path is used as it stands; a relative one is put under the folder, with a slash
// added only if the folder lacks one. An empty path gives the folder itself, so a non-empty result
// does not mean that a picture was named.
TEST(BackgroundAndLogo, OperatorPathLookup) {
    EXPECT_EQ(OperatorPicturePath("/srv/pics/bg.png", "/opt/zelvora/"), "/srv/pics/bg.png");
    EXPECT_EQ(OperatorPicturePath("", "/opt/zelvora/"), "/opt/zelvora/");
    EXPECT_EQ(OperatorPicturePath("Background images/bg.png", "/opt/zelvora/"),
              "/opt/zelvora/Background images/bg.png");
    EXPECT_EQ(OperatorPicturePath("bg.png", "/opt/zelvora"), "/opt/zelvora/bg.png");
}

// The name must end in .jpg or .png, dot included, in any letter case. A file name starting with
// ._ is refused, while a folder's name may start that way.
TEST(Adverts, WhichNamesAreAdverts) {
    struct Case {
        const char* path;
        bool advert;
    } cases[] = {
        {"/a/x.jpg", true},  {"/a/x.PNG", true}, {"/a/x.Jpg", true},   {"/a/x.jpeg", false},
        {"/a/x.gif", false}, {"/a/jpg", false},  {"/a/sub.jpg", true},
        {"/a/._x.jpg", false}, {"._x.png", false}, {"/a._b/x.jpg", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsAdvertPath(c.path), c.advert) << c.path;
}

// The search starts at the drawn advert and wraps past the end: with ..x and 2 drawn, 0 is shown.
// When all are too large the result is −1.
TEST(Adverts, TheDrawnAdvertOrTheNextThatIsNotTooLarge) {
    struct Case {
        const char* tooLarge;  // one letter per listed advert: 'x' too large
        int drawn, shown;
    } cases[] = {
        {"...", 1, 1},  {".x.", 1, 2}, {"..x", 2, 0}, {"x.x", 2, 1},
        {"xxx", 0, -1}, {"x", 0, -1},  {".", 0, 0},
    };
    for (const Case& c : cases) {
        const std::string_view large(c.tooLarge);
        EXPECT_EQ(AdvertToShow(c.drawn, int(large.size()), [&](int i) { return large[i] == 'x'; }),
                  c.shown)
            << c.tooLarge << " " << c.drawn;
    }
}
