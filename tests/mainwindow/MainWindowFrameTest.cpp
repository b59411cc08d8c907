// The window's frame: its state when new, its window settings, the geometry of the first
// control group at the design size and after a resize, closing, and the small sizing methods.
#include "WindowFixture.h"
#include "app/Prefs.h"
#include "controls/FlatSelectionButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/FlatValueBar.h"
#include "keyboard/Keyboard.h"
#include "platform/core/Dictionary.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopRectangle.h"
#include "platform/ui/Timer.h"
#include "player/Player.h"

using namespace windowtest;
using platform::DesktopUIControl;
using platform::Ref;

namespace {

// Pins down the window as it stands after construction, then how it reacts to resizing, closing
// and the PopDown and PopUp calls. Controls are mostly read through the window's accessors, but
// the geometry and parent tests look them up by name, so a renamed control fails there at run time
// and not at compile time. The closing tests depend on whether a preference store was made first,
// and the driver collects the exceptions that handlers let out.
struct Box {
    const char* name;
    int left, top, width, height;
};

// Looks up each control by name and compares its four bounds, adding the name to every failure
// message. The ASSERT stops a missing control from being dereferenced, but it returns from this
// helper alone: the remaining boxes are skipped and the calling test carries on.
void ExpectBoxes(MainWindow& w, std::initializer_list<Box> boxes) {
    for (const Box& b : boxes) {
        Ref<DesktopUIControl> c = w.Lookup<DesktopUIControl>(b.name);
        ASSERT_TRUE(c) << b.name;
        EXPECT_EQ(c->Left(), b.left) << b.name;
        EXPECT_EQ(c->Top(), b.top) << b.name;
        EXPECT_EQ(c->Width(), b.width) << b.name;
        EXPECT_EQ(c->Height(), b.height) << b.name;
    }
}

TEST_F(WindowTest, NewWindowHoldsTheInitialValuesAndShowsPageZero) {
    MainWindow& w = Window();
    EXPECT_EQ(w.TypeOfTile, "genre");
    EXPECT_EQ(w.HomePage, 0);
    EXPECT_TRUE(w.SearchForTitle);
    EXPECT_TRUE(w.UpdateInProgress);
    EXPECT_EQ(w.TileLines, 2);
    EXPECT_EQ(w.TextSize, 14);
    EXPECT_EQ(w.NothingFoundText, "NOTHING FOUND");
    EXPECT_EQ(w.BgmList.Count(), 0);
    EXPECT_EQ(w.AdList.Count(), 0);
    EXPECT_EQ(w.Tiles.Count(), 0);
    EXPECT_EQ(w.Tracklist.Count(), 0);
    // Doc is a static member, so unlike the fields around it this value is not tied to the new
    // window. It holds only if nothing earlier in the process has left a document there.
    EXPECT_FALSE(MainWindow::Doc);
    EXPECT_FALSE(w.SearchNodes);
    EXPECT_FALSE(w.GenreList);
    EXPECT_FALSE(w.Popular);
    EXPECT_FALSE(w.TrackImage);
    EXPECT_FALSE(DoneLoadingWhenBuilt());
    EXPECT_FALSE(w.CdPageShownLast);
    EXPECT_FALSE(w.DriveInserted);
    EXPECT_EQ(w.ClickTime, 0);
    EXPECT_EQ(w.PartCredit, 0);
    EXPECT_EQ(w.ScrollValue(), 0);
    // Reading 0 alone would not show that the getter and setter share a value, so 7 is stored and
    // read back.
    w.SetScrollValue(7);
    EXPECT_EQ(w.ScrollValue(), 7);
    EXPECT_EQ(Page(), 0);
    // Building ran no handler: no preference store was needed.
    EXPECT_FALSE(PreferencesModule::Preferences());
    EXPECT_TRUE(Driver().Unhandled().empty());
}

TEST_F(WindowTest, ClickTimeHoldsTicksBeyondThirtyTwoBits) {
    MainWindow& w = Window();
    // The cast comes before the shift because shifting a 32-bit int by 32 is undefined. 2^32 is
    // 4294967296, and taking 11 away gives 4294967285; a field cut to 32 bits would hold 0 and
    // give -11.
    w.ClickTime = int64_t(1) << 32;  // some 2.3 years of ticks
    EXPECT_EQ(w.ClickTime - 11, 4294967285LL);
}

TEST_F(WindowTest, WindowSettings) {
    MainWindow& w = Window();
    EXPECT_EQ(w.Width(), 983);
    EXPECT_EQ(w.Height(), 558);
    EXPECT_EQ(w.MinimumWidth(), 780);
    EXPECT_EQ(w.MinimumHeight(), 420);
    EXPECT_EQ(w.MaximumWidth(), 32000);
    EXPECT_EQ(w.MaximumHeight(), 32000);
    EXPECT_EQ(w.Title(), "Zelvora");
    EXPECT_EQ(w.Type(), 0);
    EXPECT_TRUE(w.HasBackgroundColor());
    EXPECT_EQ(w.BackgroundColor().Resolve(), kWindowColour);
    EXPECT_TRUE(w.HasCloseButton());
    EXPECT_TRUE(w.HasMaximizeButton());
    EXPECT_FALSE(w.HasMinimizeButton());
    EXPECT_TRUE(w.HasFullScreenButton());
    EXPECT_TRUE(w.Resizeable());
    EXPECT_FALSE(w.FullScreen());
    EXPECT_EQ(w.DefaultLocation(), 2);
    EXPECT_TRUE(w.Visible());
    // Both values lie below the minimum, so the width is raised from 500 to 780 and the height
    // from 300 to 420, each on its own.
    w.SetSize(500, 300);
    EXPECT_EQ(w.Width(), 780);
    EXPECT_EQ(w.Height(), 420);
}

TEST_F(WindowTest, FirstGroupInCreationOrderWithItsParentsAndPages) {
    MainWindow& w = Window();
    const char* order[] = {"PagePanel1",
                           "AdCanvas",
                           "Canvas1",
                           "Canvas2",
                           "Keyboard1",
                           "SearchRect",
                           "SearchText",
                           "ArtistButton",
                           "ArtistLabel",
                           "TitleButton",
                           "TitleLabel",
                           "SearchErrorLabel",
                           "Player1",
                           "CenterCanvas1",
                           "TrackHeightUpButton",
                           "Label3",
                           "TrackHeightDownButton",
                           "TrackWidthUpButton",
                           "Label4",
                           "TrackWidthDownButton",
                           "TileSpacingUpButton",
                           "TrackSpacingDownButton",
                           "Label5",
                           "trackHeightBar",
                           "TrackWidthBar",
                           "TileSpacingBar",
                           "TileRowsButton",
                           "Label7",
                           "AutoManToggleButton",
                           "Label9"};
    const auto& entries = w.Registry().Entries();
    // This guards the indexing in the loop below. It asks for at least as many entries as there
    // are names, so controls registered after this group do not break the test, while one inserted
    // among them shifts every later index and does.
    ASSERT_GE(entries.size(), std::size(order));
    for (size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(entries[i].name, order[i]) << i;

    // A nested control reports the same page as its container: Label3 gives 3 like CenterCanvas1,
    // and Keyboard1 gives 4 like Canvas2. PagePanel1 has no row because it has no parent, which
    // the loop requires; it is checked separately at the end.
    struct Placement {
        const char* name;
        const char* parent;
        int page;
    } placements[] = {
        {"AdCanvas", "PagePanel1", 5},    {"Canvas1", "PagePanel1", 0},
        {"Canvas2", "PagePanel1", 4},     {"Keyboard1", "Canvas2", 4},
        {"SearchText", "SearchRect", 4},  {"ArtistLabel", "ArtistButton", 4},
        {"TitleLabel", "TitleButton", 4}, {"SearchErrorLabel", "Canvas2", 4},
        {"Player1", "PagePanel1", 2},     {"CenterCanvas1", "PagePanel1", 3},
        {"Label3", "CenterCanvas1", 3},   {"trackHeightBar", "CenterCanvas1", 3},
        {"Label9", "CenterCanvas1", 3},
    };
    for (const Placement& p : placements) {
        Ref<DesktopUIControl> c = w.Lookup<DesktopUIControl>(p.name);
        ASSERT_TRUE(c) << p.name;
        ASSERT_TRUE(c->Parent()) << p.name;
        EXPECT_EQ(c->Parent()->Name(), p.parent) << p.name;
        EXPECT_EQ(c->PanelIndex(), p.page) << p.name;
    }
    // Pages count from 0, so 19 panels allow the indexes 0 to 18.
    EXPECT_EQ(w.PagePanel1()->PanelCount(), 19);
    EXPECT_FALSE(w.PagePanel1()->Parent());
}

// Bounds are measured from the window and not from the parent: TrackHeightUpButton starts at 735,
// which would lie outside the 653 wide CenterCanvas1 if it were relative. CenterCanvas1 sits in
// the middle, since (983 - 653) / 2 is 165 and (558 - 376) / 2 is 91. Labels are inset in their
// buttons, so ArtistLabel starts at 754 + 4 and is 84 - 8 = 76 wide.
TEST_F(WindowTest, FirstGroupGeometryAtTheDesignSize) {
    MainWindow& w = Window();
    ExpectBoxes(w, {{"PagePanel1", 0, 0, 983, 558},
                    {"AdCanvas", 0, 0, 983, 538},
                    {"Canvas1", 0, -1, 983, 447},
                    {"Canvas2", 0, 0, 983, 558},
                    {"Keyboard1", 0, 84, 982, 391},
                    {"SearchRect", 242, 30, 500, 42},
                    {"SearchText", 262, 32, 460, 38},
                    {"ArtistButton", 754, 30, 84, 42},
                    {"ArtistLabel", 758, 34, 76, 34},
                    {"TitleButton", 850, 30, 84, 42},
                    {"TitleLabel", 854, 34, 76, 34},
                    {"SearchErrorLabel", 10, 30, 220, 42},
                    {"Player1", 0, 0, 983, 558},
                    {"CenterCanvas1", 165, 91, 653, 376},
                    {"TrackHeightUpButton", 735, 204, 60, 60},
                    {"Label3", 274, 182, 85, 30},
                    {"TrackHeightDownButton", 187, 204, 60, 60},
                    {"TrackWidthUpButton", 735, 276, 60, 60},
                    {"Label4", 274, 264, 85, 20},
                    {"TrackWidthDownButton", 187, 276, 60, 60},
                    {"TileSpacingUpButton", 735, 349, 60, 60},
                    {"TrackSpacingDownButton", 187, 349, 60, 60},
                    {"Label5", 274, 326, 85, 34},
                    {"trackHeightBar", 259, 217, 464, 35},
                    {"TrackWidthBar", 259, 286, 464, 35},
                    {"TileSpacingBar", 259, 361, 464, 35},
                    {"TileRowsButton", 382, 110, 218, 87},
                    {"Label7", 431, 95, 120, 30},
                    {"AutoManToggleButton", 612, 129, 111, 50},
                    {"Label9", 614, 95, 109, 30}});
}

TEST_F(WindowTest, FirstGroupFollowsTheWindowTo1280By800) {
    MainWindow& w = Window();
    Driver().SetWindowSize(w, 1280, 800);
    // The window grows by 297 in width and 242 in height, and these controls take up the whole
    // difference while their left and top stay put. Canvas1 goes from 447 to 689 and AdCanvas from
    // 538 to 780, so the gap each leaves at the bottom is unchanged.
    ExpectBoxes(w, {{"PagePanel1", 0, 0, 1280, 800},
                    {"Player1", 0, 0, 1280, 800},
                    {"AdCanvas", 0, 0, 1280, 780},
                    {"Canvas1", 0, -1, 1280, 689},
                    {"Canvas2", 0, 0, 1280, 800}});
}

TEST_F(WindowTest, DesignValuesOfTheSearchAndCardControls) {
    MainWindow& w = Window();
    using platform::Color;
    // Fill and text colours are resolved to a plain colour before the comparison; the keyboard's
    // BackColor below is compared directly.
    EXPECT_EQ(w.TitleButton()->FillColor().Resolve(), Color::RGB(222, 45, 37));
    EXPECT_EQ(w.ArtistButton()->FillColor().Resolve(), Color::RGB(0, 174, 219));
    EXPECT_EQ(w.SearchRect()->FillColor().Resolve(), Color::RGB(255, 255, 255));
    EXPECT_EQ(w.SearchRect()->BorderThickness(), 2);
    EXPECT_EQ(w.SearchRect()->CornerSize(), 16);
    EXPECT_EQ(w.SearchText()->Text(), "");
    EXPECT_EQ(w.SearchErrorLabel()->Text(), "");
    EXPECT_EQ(w.SearchErrorLabel()->TextAlignment(), 3);
    EXPECT_EQ(w.ArtistLabel()->Text(), "Artist");
    EXPECT_EQ(w.TitleLabel()->Text(), "Title");
    EXPECT_EQ(w.ArtistLabel()->FontSize(), 20);
    EXPECT_TRUE(w.ArtistLabel()->Bold());
    EXPECT_EQ(w.Keyboard1()->KeyValue(), "");
    EXPECT_EQ(w.Keyboard1()->BackColor(), Color::RGB(0, 174, 219));
    EXPECT_EQ(w.Label3()->Text(), "Height");
    EXPECT_EQ(w.Label4()->Text(), "Width");
    EXPECT_EQ(w.Label5()->Text(), "Spacing");
    EXPECT_EQ(w.Label7()->Text(), "Rows of cards");
    EXPECT_EQ(w.Label9()->Text(), "Card size");
    EXPECT_EQ(w.Label3()->TextColor().Resolve(), Color::RGB(255, 255, 255));
    EXPECT_EQ(w.trackHeightBar()->Value(), 178);
    EXPECT_EQ(w.trackHeightBar()->Maximum(), 1000);
    EXPECT_EQ(w.TrackWidthBar()->Value(), 10);
    EXPECT_EQ(w.TileSpacingBar()->Value(), 1);
    EXPECT_EQ(w.TileSpacingBar()->Maximum(), 100);
    EXPECT_EQ(w.TileRowsButton()->Value(), 1);
    EXPECT_FALSE(w.AutoManToggleButton()->Value());
    EXPECT_EQ(w.AutoManToggleButton()->TextTrue(), "Auto");
    EXPECT_EQ(w.Player1()->Volume(), 150);
    EXPECT_EQ(w.Player1()->CrossFadeSeconds(), 20);
    EXPECT_TRUE(w.Canvas1()->Transparent());
    EXPECT_FALSE(w.AdCanvas()->Transparent());
    EXPECT_TRUE(w.AdCanvas()->Backdrop());
}

// A timer that is off still carries its period, so both settings are checked for each one. Of
// these five, AttractTimer alone repeats from the start, with the same mode and period that the
// style tests expect after a switch, and J5eJTOlPy8 is the one in Single mode.
TEST_F(WindowTest, TimersAtStart) {
    MainWindow& w = Window();
    using platform::Timer;
    EXPECT_EQ(w.BrowsingTimer()->RunMode(), Timer::Off);
    EXPECT_EQ(w.BrowsingTimer()->Period(), 20000);
    EXPECT_EQ(w.AttractTimer()->RunMode(), Timer::Multiple);
    EXPECT_EQ(w.AttractTimer()->Period(), 60000);
    EXPECT_EQ(w.AdTimer()->RunMode(), Timer::Off);
    EXPECT_EQ(w.AdTimer()->Period(), 15000);
    EXPECT_EQ(w.SearchTimeOut()->RunMode(), Timer::Off);
    EXPECT_EQ(w.SearchTimeOut()->Period(), 45000);
    EXPECT_EQ(w.J5eJTOlPy8()->RunMode(), Timer::Single);
    EXPECT_EQ(w.J5eJTOlPy8()->Period(), 15000);
}

TEST_F(WindowTest, ClosingStoresTheVolume) {
    // The store has to exist by the time Close runs, because that is when the volume is written to
    // it.
    MakePrefs();
    MainWindow& w = Window();
    // 200 differs from the 150 the player starts with, so the test cannot pass on the default
    // value.
    w.Player1()->SetVolume(200);
    w.Close();
    EXPECT_EQ((*PreferencesModule::Preferences())["Volume"].IntegerValue(), 200);
}

TEST_F(WindowTest, ClosingWithoutAStoreStoresNothing) {
    MainWindow& w = Window();
    w.Close();
    // No store was made here, so closing raises a NilObjectException. It does not reach the test
    // as a throw but lands in the driver's list. The size is asserted first because the next line
    // reads element 0.
    ASSERT_EQ(Driver().Unhandled().size(), 1u);
    EXPECT_NE(Driver().Unhandled()[0].find("NilObjectException"), std::string::npos);
}

TEST_F(WindowTest, PopDownAndPopUp) {
    MainWindow& w = Window();
    Ref<platform::DesktopCanvas> c = w.CenterCanvas1();
    // PopDown takes one unit off the width and the height, 653 by 376 becoming 652 by 375, and
    // leaves the left edge at 165 without centring again. PopUp adds the unit back, so a matched
    // pair restores the original size.
    w.PopDown(c);
    EXPECT_EQ(c->Width(), 652);
    EXPECT_EQ(c->Height(), 375);
    EXPECT_EQ(c->Left(), 165);
    w.PopUp(c);
    EXPECT_EQ(c->Width(), 653);
    EXPECT_EQ(c->Height(), 376);
    // This call is made directly and not through a window event, so the exception comes straight
    // back to the caller and not into the driver's list.
    EXPECT_THROW(w.PopDown(nullptr), platform::NilObjectException);
}

}  // namespace
