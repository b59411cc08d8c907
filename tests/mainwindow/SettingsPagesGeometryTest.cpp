// Where the controls of the confirm, coin-op and display options pages (and the menu editor's
// corner controls) stand at two window sizes: the panels centred in the page panel as the
// window's resizing centres them, their children carried along, the edge-locked buttons
// following the page panel's edges.
#include <vector>

#include "WindowFixture.h"
#include "mainwindow/PageActivation.h"
#include "platform/ui/DesktopPagePanel.h"

using namespace windowtest;
using platform::DesktopUIControl;
using platform::Ref;

namespace {

// One control's expected frame. Left and top count from the same origin for a panel and for the
// controls on it, not from the panel's corner: at the design size LayoutCanvas2 stands at 35, 45
// and ConfirmNoButton at 98, 65, which is 63, 20 inside it.
struct Spot {
    const char* name;
    int left, top, width, height;
};

struct SizeCase {
    int width, height;
    std::vector<Spot> spots;
};

// (page panel size − panel size) / 2 on each axis, cut toward zero.
void CentreInPagePanel(MainWindow& w, const char* name) {
    // Only the left and top are set, from the sizes as they stand, so calling this again at the
    // same size changes nothing. The controls on the panel are not touched here; the frames
    // expected for them hold only if setting the panel's place moves them by the same amount.
    platform::DesktopPagePanel& panel = *w.PagePanel1();
    DesktopUIControl& c = *w.Lookup<DesktopUIControl>(name);
    c.SetLeft(mainwindow::CentredStart(0, panel.Width(), c.Width()));
    c.SetTop(mainwindow::CentredStart(0, panel.Height(), c.Height()));
}

// Compares one control with its expected frame. The trace puts the control's name on each failure,
// since many spots share these four checks.
void Expect(MainWindow& w, const Spot& s) {
    SCOPED_TRACE(s.name);
    Ref<DesktopUIControl> c = w.Lookup<DesktopUIControl>(s.name);
    // A fatal check leaves only this function: an unknown name is reported once, the empty
    // reference is not used, and the caller's loop goes on to the next spot.
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Left(), s.left);
    EXPECT_EQ(c->Top(), s.top);
    EXPECT_EQ(c->Width(), s.width);
    EXPECT_EQ(c->Height(), s.height);
}

// Nothing is resized or centred here, so these are the places the controls were built with. They
// differ from the centred ones: LayoutCanvas2 is built at top 34, while centring it in a height of
// 558 gives (558 − 468) / 2 = 45, and ConfirmNoButton goes from 54 to 65 with it.
TEST_F(WindowTest, SettingsPanelsAtTheirDesignPlacesBeforeTheFirstResize) {
    MainWindow& w = Window();
    for (const Spot& s : std::vector<Spot>{{"LayoutCanvas2", 35, 34, 913, 468},
                                           {"ConfirmNoButton", 98, 54, 237, 428},
                                           {"TrackImageCanvas", 347, 122, 291, 291},
                                           {"ConfirmYesButton", 650, 54, 237, 428},
                                           {"CoinOpCanvas", 147, 13, 690, 525},
                                           {"PercentButton1", 753, 56, 50, 50},
                                           {"Label35", 312, 290, 134, 35},
                                           {"CreditValueLabel4", 455, 237, 58, 35},
                                           {"DownButton6", 180, 339, 50, 50},
                                           {"FreePlayButton", 446, 453, 80, 40},
                                           {"Canvas4", 134, 43, 646, 472},
                                           {"Label39", 134, 252, 172, 27},
                                           {"ShowLogoButton", 340, 403, 88, 40},
                                           {"SelectBackImageButton", 440, 351, 80, 40},
                                           {"MessageContainer1", 166, 165, 650, 116}})
        Expect(w, s);
}

// The sizes are tried in turn on one window, so a later case starts from the frames the one before
// it left. This also shows that moves do not add up to an error: Backbtn12 goes from left 874 to
// 1811 and then to 671, in each case 109 short of the right edge.
TEST_F(WindowTest, SettingsPagesAtTwoWindowSizes) {
    const SizeCase cases[] = {
        // The design size: the confirm row drops 11, the coin-op rows move (−1, +3), the
        // display options rows 34 to the right.
        {983,
         558,
         {{"LayoutCanvas2", 35, 45, 913, 468},
          {"ConfirmNoButton", 98, 65, 237, 428},
          {"TrackImageCanvas", 347, 133, 291, 291},
          {"ConfirmYesButton", 650, 65, 237, 428},
          {"CoinOpCanvas", 146, 16, 690, 525},
          {"DownButton1", 179, 59, 50, 50},
          {"Label31", 311, 67, 134, 35},
          {"CreditValueLabel1", 454, 67, 58, 35},
          {"PercentLabel1", 521, 67, 219, 35},
          {"PercentButton1", 752, 59, 50, 50},
          {"UpButton4", 241, 230, 50, 50},
          {"PercentLabel6", 521, 349, 219, 35},
          {"FreePlayButton", 445, 456, 80, 40},
          {"Label37", 340, 457, 103, 35},
          {"Backbtn11", 20, 458, 80, 80},
          {"Canvas4", 168, 43, 646, 472},
          {"ShowCloseButton", 374, 87, 88, 40},
          {"Label30", 168, 93, 172, 27},
          {"CloseButtonShutsdown", 374, 140, 88, 40},
          {"ShowLogoButton", 374, 403, 88, 40},
          {"Label43", 168, 409, 172, 27},
          {"SelectLogoImageButton", 474, 403, 80, 40},
          {"Backbtn13", 20, 458, 80, 80},
          {"Label27", 859, 15, 110, 27},
          {"ChangePinButton2", 874, 49, 80, 80},
          {"Backbtn12", 874, 458, 80, 80},
          {"LanguageButton", 20, 20, 80, 80},
          {"VersionLabel", 130, 531, 205, 20},
          {"Label1", 634, 48, 245, 31}}},
        // Full HD: (1920 − 913) / 2 = 503.5 gives 503; the edge-locked buttons keep their
        // distances to the right and bottom edges.
        {1920,
         1080,
         {{"LayoutCanvas2", 503, 306, 913, 468},    {"ConfirmNoButton", 566, 326, 237, 428},
          {"TrackImageCanvas", 815, 394, 291, 291}, {"ConfirmYesButton", 1118, 326, 237, 428},
          {"CoinOpCanvas", 615, 277, 690, 525},     {"DownButton1", 648, 320, 50, 50},
          {"PercentButton6", 1221, 603, 50, 50},    {"Label36", 780, 610, 134, 35},
          {"FreePlayButton", 914, 717, 80, 40},     {"Backbtn11", 20, 980, 80, 80},
          {"Canvas4", 637, 304, 646, 472},          {"ShowCloseButton", 843, 348, 88, 40},
          {"Label41", 637, 566, 172, 27},           {"SelectBackImageButton", 943, 612, 80, 40},
          {"Backbtn13", 20, 980, 80, 80},           {"Label27", 1796, 15, 110, 27},
          {"ChangePinButton2", 1811, 49, 80, 80},   {"Backbtn12", 1811, 980, 80, 80},
          {"VersionLabel", 130, 1053, 205, 20},     {"Label1", 1571, 48, 245, 31}}},
        // The minimum size: the halves are cut toward zero also below zero (−66.5 gives −66,
        // −52.5 gives −52), and nothing is shrunk.
        {780,
         420,
         {{"LayoutCanvas2", -66, -24, 913, 468},
          {"ConfirmNoButton", -3, -4, 237, 428},
          {"ConfirmYesButton", 549, -4, 237, 428},
          {"CoinOpCanvas", 45, -52, 690, 525},
          {"PercentButton1", 651, -9, 50, 50},
          {"Canvas4", 67, -26, 646, 472},
          {"ShowRejectButton", 273, 124, 88, 40},
          {"Backbtn11", 20, 320, 80, 80},
          {"Backbtn12", 671, 320, 80, 80},
          {"Label27", 656, 15, 110, 27}}},
    };
    MainWindow& w = Window();
    for (const SizeCase& sc : cases) {
        SCOPED_TRACE(std::to_string(sc.width) + "x" + std::to_string(sc.height));
        Driver().SetWindowSize(w, sc.width, sc.height);
        // Fatal, because the frames below are worked out from this size and the centring reads it
        // from the page panel.
        ASSERT_EQ(w.PagePanel1()->Width(), sc.width);
        ASSERT_EQ(w.PagePanel1()->Height(), sc.height);
        // Only the three panels are placed by the test. Buttons locked to an edge, such as
        // Backbtn11 and ChangePinButton2, are left to the window's own resizing.
        for (const char* panel : {"LayoutCanvas2", "CoinOpCanvas", "Canvas4"})
            CentreInPagePanel(w, panel);
        // From 983x558 to 1920x1080 LayoutCanvas2 moves by 468, 261, so ConfirmNoButton must go
        // from 98, 65 to 566, 326.
        for (const Spot& s : sc.spots) Expect(w, s);
    }
}

}  // namespace
