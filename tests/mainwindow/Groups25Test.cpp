// Controls 31 to 150 of the main window: where they stand at several sizes by their locks,
// children following their panels, their design values, pages and bindings, that building
// them writes no preference, and that every picture face shows on its page.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "app/NamedPictures.h"
#include "app/Prefs.h"
#include "bgm/BgmClock.h"
#include "controls/CdSpinner.h"
#include "controls/FlatToggleButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/FlatValueBar.h"
#include "controls/LayoutCanvas.h"
#include "mainwindow/controls/ControlDesign.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopListBox.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopScrollbar.h"
#include "platform/ui/Thread.h"

namespace fs = std::filesystem;
using namespace windowtest;
using platform::Color;
using platform::DesktopCanvas;
using platform::DesktopLabel;
using platform::DesktopListBox;
using platform::DesktopUIControl;
using platform::Ref;

namespace {

// A colour of its own for each picture, so that a face shows which picture it drew.
Color FaceColour(const std::string& picture) {
    // A 32-bit FNV-1a hash of the name: each byte is mixed in by exclusive or, then multiplied,
    // with unsigned arithmetic wrapping on overflow. The cast keeps a char above 127 from being
    // sign-extended into the upper bits. The same name gives the same colour each time, so SetUp
    // and the checks agree without a table.
    unsigned h = 2166136261u;
    for (char c : picture) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    // Each channel comes from differently shifted bits and lies in 40 to 209 (40 + 169), so no
    // face is pure black or pure white, the colours a blank area or a text might have.
    return Color::RGB(40 + h % 170, 40 + (h >> 8) % 170, 40 + (h >> 16) % 170);
}

// The pictures the faces of these pages draw.
const char* const kFacePictures[] = {
    "SelectBlue", "Refresh", "DeselectRed", "Garbage", "Back800", "RejectButtonimage",
    "LeftButtonImage", "BackButtonImage", "SearchButtonSmall", "RightButtonImage",
    "popularbuttonimage", "VolumeUp800", "VolumeDown800", "Days", "Clock", "List", "monday",
    "mondayoff", "tuesday", "tuesdayoff", "wednesday", "wednesdayoff", "thursday",
    "thursdayoff", "friday", "fridayoff", "saturday", "saturdayoff", "sunday", "sundayoff",
    "tickyes", "tickno", "ArrowheadRight", "ArrowheadLeft", "Clock800", "FolderMusic800",
    "FullScreen800", "FlashDrive800", "titlecards800", "Display800", "Pin800", "Enable800",
    "Confirm800", "CoinOp800", "power800", "menu800", "House800", "HouseGrey800", "Kiosk800",
    "KioskGrey800", "CDback"};

// The fixture replaces the artwork by flat squares, so a single pixel tells which picture a
// control drew. Controls are found by name, and the tests then read their place, values and
// bindings, or sample the page that shows. A picture added to a checked face must also be added to
// kFacePictures, or no coloured file is written for it.
class Groups25Test : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The file names must match the names the controls ask for, letter case included, since
        // some file systems tell them apart.
        for (const char* name : kFacePictures)
            WritePicture(resources_ / (std::string(name) + ".png"), 32, 32, FaceColour(name));
    }

    template <class T = DesktopUIControl>
    Ref<T> Control(const std::string& name) {
        // A missing control is reported with its name, but the helper still returns the empty
        // reference: the fatal ASSERT macros of GoogleTest cannot be used in a function that
        // returns a value. Some callers therefore assert on the result before they use it.
        Ref<T> c = Window().Lookup<T>(name);
        EXPECT_TRUE(c) << name;
        return c;
    }
    // The pixel at the centre of a control, on the page that shows now.
    Color CentreOf(const std::string& name) {
        // Left() and Top() are window coordinates even for a control inside a panel, so no parent
        // offset is added. RejectButton, for instance, stands at H - 96 down inside a bar that
        // itself starts at H - 100.
        Ref<DesktopUIControl> c = Control(name);
        return PixelAt(c->Left() + c->Width() / 2, c->Top() + c->Height() / 2);
    }
    // The page panel at another size: the locks alone place the controls (the window's own
    // resizing re-places some of them afterwards).
    void SizePanel(int w, int h) { Window().PagePanel1()->SetBounds(0, 0, w, h); }
};

// A rectangle written as a function of the panel size, so that one row serves every size. A
// constant means the edge keeps its distance from the left or top, W - n or H - n as a position
// follows the right or bottom edge, and as a width or height it stretches.
struct Expected {
    const char* name;
    std::function<design::Bounds(int, int)> at;  // the rectangle for a panel of W x H
};

TEST_F(Groups25Test, LocksPlaceTheControlsOfEveryPageAtEachSize) {
    // Taking DriveListBox, whose design size is 759 x 327: at 780 x 420 the formula gives 780 -
    // 224 = 556 by 420 - 231 = 189, and at 1280 x 800 it gives 1056 x 569. VolumeCanvas keeps its
    // top at 463 even when the panel is only 420 high, because here its locks alone place it.
    const std::vector<Expected> table = {
        // Import page (8).
        {"DriveListBox", [](int W, int H) { return design::Bounds{112, 119, W - 224, H - 231}; }},
        {"RefreshButton", [](int, int) { return design::Bounds{112, 27, 80, 80}; }},
        {"DeleteUpdatesButton", [](int W, int) { return design::Bounds{W - 100, 27, 80, 80}; }},
        {"ClearDriveButton", [](int W, int H) { return design::Bounds{W - 327, H - 100, 80, 80}; }},
        {"SelectDriveButton",
         [](int W, int H) { return design::Bounds{W - 199, H - 100, 80, 80}; }},
        {"Backbtn7", [](int, int H) { return design::Bounds{20, H - 100, 80, 80}; }},
        // Jukebox browse page (0): the bar and children that only its locks place.
        {"BottomPanel", [](int W, int H) { return design::Bounds{0, H - 100, W, 100}; }},
        {"RejectButton", [](int, int H) { return design::Bounds{20, H - 96, 76, 76}; }},
        {"TrackInfoLabel", [](int W, int H) { return design::Bounds{101, H - 21, W - 259, 20}; }},
        {"CreditLabel", [](int W, int H) { return design::Bounds{W - 100, H - 93, 75, 42}; }},
        {"Label13", [](int W, int H) { return design::Bounds{W - 113, H - 44, 100, 25}; }},
        // Home browse page (9).
        {"RightPanel", [](int W, int H) { return design::Bounds{W - 176, 0, 176, H}; }},
        {"PopularCanvas", [](int W, int) { return design::Bounds{W - 173, 4, 170, 90}; }},
        {"popularTextButton", [](int W, int) { return design::Bounds{W - 173, 4, 170, 90}; }},
        {"VolumeCanvas", [](int W, int) { return design::Bounds{W - 173, 463, 170, 90}; }},
        {"VolUpCanvas", [](int W, int) { return design::Bounds{W - 88, 463, 85, 90}; }},
        {"VolDownCanvas", [](int W, int) { return design::Bounds{W - 173, 463, 85, 90}; }},
        {"TrackInfoLabel2", [](int W, int H) { return design::Bounds{20, H - 31, W - 333, 23}; }},
        {"CredLabel", [](int W, int H) { return design::Bounds{W - 300, H - 31, 57, 23}; }},
        {"CreditLabel2", [](int W, int H) { return design::Bounds{W - 231, H - 31, 48, 23}; }},
        {"VolumeBar", [](int W, int) { return design::Bounds{83, 255, W - 295, 35}; }},
        // Settings menu (1).
        {"LayoutCanvas1", [](int W, int H) { return design::Bounds{130, 20, W - 259, H - 53}; }},
        {"ImportButton", [](int, int) { return design::Bounds{573, 40, 120, 120}; }},
        {"Backbtn6", [](int, int H) { return design::Bounds{20, H - 100, 80, 80}; }},
        {"ExitButton", [](int W, int) { return design::Bounds{W - 100, 20, 80, 80}; }},
        {"MenuEditorButton", [](int W, int H) { return design::Bounds{W - 100, H - 100, 80, 80}; }},
        {"Scrollbar1", [](int W, int H) { return design::Bounds{W - 117, H - 189, 97, 17}; }},
        // Background-music pages (10, 11, 6, 7): panels keep their place, back buttons their
        // corner.
        {"BgmMenuCanvas", [](int, int) { return design::Bounds{63, 110, 858, 338}; }},
        {"MenuButton12", [](int, int) { return design::Bounds{654, 150, 220, 220}; }},
        {"Backbtn4", [](int, int H) { return design::Bounds{20, H - 100, 80, 80}; }},
        {"BgmClock1", [](int, int) { return design::Bounds{98, 116, 786, 325}; }},
        {"Backbtn1", [](int, int H) { return design::Bounds{20, H - 100, 80, 80}; }},
        {"SundayToggleButton", [](int, int) { return design::Bounds{118, 229, 100, 100}; }},
        {"Backbtn2", [](int, int H) { return design::Bounds{20, H - 100, 80, 80}; }},
        {"BgmListBox", [](int, int) { return design::Bounds{537, 139, 210, 343}; }},
        {"GenreLabel2", [](int, int) { return design::Bounds{601, 91, 154, 30}; }},
        {"Backbtn3", [](int, int H) { return design::Bounds{20, H - 100, 80, 80}; }},
        // Interface style (15), spinning CD (12), card settings (3), menu editor (13).
        {"JukeboxToggleButton", [](int, int) { return design::Bounds{226, 169, 220, 220}; }},
        {"Backbtn9", [](int, int H) { return design::Bounds{20, H - 100, 80, 80}; }},
        {"CdBackCanvas", [](int W, int H) { return design::Bounds{0, 0, W, H}; }},
        {"CdSpinner1", [](int W, int H) { return design::Bounds{209, 20, W - 417, H - 40}; }},
        {"Backbtn5", [](int, int H) { return design::Bounds{20, H - 100, 80, 80}; }},
        {"NavToggleButton", [](int W, int H) { return design::Bounds{W - 131, H - 70, 111, 50}; }},
        {"Label8", [](int W, int H) { return design::Bounds{W - 119, H - 104, 99, 30}; }},
        {"Canvas3", [](int, int) { return design::Bounds{134, 43, 646, 472}; }},
        {"ShowHomeEnableConfirmButton", [](int, int) { return design::Bounds{375, 423, 88, 35}; }},
        {"Backbtn10", [](int, int H) { return design::Bounds{20, H - 100, 80, 80}; }},
    };
    // The design size comes first, then a smaller and a larger one. The controls are not reset in
    // between, so the last size is reached from the small one and an error gathered on the way
    // would show in it.
    const std::pair<int, int> sizes[] = {{983, 558}, {780, 420}, {1280, 800}};
    for (auto [W, H] : sizes) {
        SizePanel(W, H);
        for (const Expected& e : table) {
            Ref<DesktopUIControl> c = Control(e.name);
            // Ends the test at a missing control, since the lines below dereference it.
            ASSERT_TRUE(c);
            design::Bounds b = e.at(W, H);
            EXPECT_EQ(c->Left(), b.left) << e.name << " at " << W << "x" << H;
            EXPECT_EQ(c->Top(), b.top) << e.name << " at " << W << "x" << H;
            EXPECT_EQ(c->Width(), b.width) << e.name << " at " << W << "x" << H;
            EXPECT_EQ(c->Height(), b.height) << e.name << " at " << W << "x" << H;
        }
    }
}

TEST_F(Groups25Test, ChildrenMoveWithTheirPanels) {
    // A panel and some of the controls inside it, at whatever depth.
    struct Family {
        const char* panel;
        std::vector<const char*> children;
    };
    // Some children in the RightPanel family sit one level deeper: popularTextButton is inside
    // PopularCanvas, and the two volume halves are inside VolumeCanvas. The move has to reach them
    // through their slot, and only once; applied twice it would shift them by 74 instead of 37.
    const Family families[] = {
        {"GenresCanvas", {"AllGenresTickBox", "AddGenreButton", "BgmListBox", "AllBgmListBox",
                          "GenreLabel1", "SelectedGenresTickBox", "RemoveGenreButton",
                          "GenreLabel2"}},
        {"BgmMenuCanvas", {"BgmDaysButton", "MenuButton11", "MenuButton12", "Label10", "Label11",
                           "Label12"}},
        {"BgmDaysCanvas", {"SaturdayToggleButton", "SundayToggleButton"}},
        {"ModeCanvas", {"HomeToggleButton", "JukeboxToggleButton", "Label14", "Label15"}},
        {"Canvas3", {"ShowJukeboxModeButton", "Label24", "ShowHomeEnableConfirmButton"}},
        {"RightPanel", {"PopularCanvas", "popularTextButton", "VolUpCanvas", "VolDownCanvas"}},
        {"BottomPanel", {"RejectButton", "TrackInfoLabel", "Label13"}},
    };
    for (const Family& f : families) {
        Ref<DesktopUIControl> panel = Control(f.panel);
        ASSERT_TRUE(panel);
        std::vector<std::pair<int, int>> before;
        // The positions are noted before the panel moves, because they are the base of the
        // comparison below.
        for (const char* child : f.children) before.push_back({Control(child)->Left(), Control(child)->Top()});
        // The two shifts differ in size and direction, so a mixed-up axis or a lost sign cannot
        // pass. They are made one after the other, and the children must follow each.
        panel->SetLeft(panel->Left() + 37);
        panel->SetTop(panel->Top() - 11);
        for (size_t i = 0; i < f.children.size(); ++i) {
            Ref<DesktopUIControl> c = Control(f.children[i]);
            EXPECT_EQ(c->Left(), before[i].first + 37) << f.children[i];
            EXPECT_EQ(c->Top(), before[i].second - 11) << f.children[i];
        }
    }
    // A child of the menu editor's panel keeps its design offset inside it.
    Ref<DesktopUIControl> canvas3 = Control("Canvas3");
    // Canvas3 has already been moved by the loop above, and Label16 was not in its list. The
    // offset is still the one of the design: 10 across and 50 down.
    Ref<DesktopUIControl> label = Control("Label16");
    EXPECT_EQ(label->Left() - canvas3->Left(), 144 - 134);
    EXPECT_EQ(label->Top() - canvas3->Top(), 93 - 43);
}

TEST_F(Groups25Test, WideningThePanelsWidensTheSlotsAndSplitsTheVolumePair) {
    Ref<DesktopUIControl> panel = Control("RightPanel");
    // The panel grows to the left only: from 807 with width 176 to 787 with width 196, its right
    // edge staying at 983. The arguments are read before the call changes anything, so both use
    // the old bounds.
    panel->SetBounds(panel->Left() - 20, 0, panel->Width() + 20, panel->Height());
    for (const char* slot : {"PopularCanvas", "RejectCanvas", "SearchCanvas", "BackCanvas",
                             "VacantCanvas", "VolumeCanvas"}) {
        Ref<DesktopUIControl> c = Control(slot);
        // The slots keep 3 pixels on each side. From 810 with width 170 they go to 790 with width
        // 190, ending at 980 where the panel ends at 983. Their height does not depend on the
        // panel's width.
        EXPECT_EQ(c->Left(), panel->Left() + 3) << slot;
        EXPECT_EQ(c->Left() + c->Width(), panel->Left() + panel->Width() - 3) << slot;
        EXPECT_EQ(c->Height(), 90) << slot;
    }
    for (auto [caption, slot] : {std::pair{"popularTextButton", "PopularCanvas"},
                                 {"RejectTextButton", "RejectCanvas"},
                                 {"BackTextButton", "BackCanvas"},
                                 {"PauseTextButton", "VacantCanvas"},
                                 {"SearchTextButton", "SearchCanvas"}}) {
        // A caption lies over its slot and must keep exactly the same rectangle, since the caption
        // is what receives the touch. A slot that grew without its caption would have a dead
        // strip.
        Ref<DesktopUIControl> l = Control(caption), c = Control(slot);
        EXPECT_EQ(l->Left(), c->Left()) << caption;
        EXPECT_EQ(l->Width(), c->Width()) << caption;
        EXPECT_EQ(l->Top(), c->Top()) << caption;
        EXPECT_EQ(l->Height(), c->Height()) << caption;
    }
    // The volume slot's right half moves with its right edge, the left half stays.
    Ref<DesktopUIControl> volume = Control("VolumeCanvas");
    Ref<DesktopUIControl> up = Control("VolUpCanvas"), down = Control("VolDownCanvas");
    // Each half holds on to one side of the slot and keeps its width of 85. Together they filled
    // the former 170 exactly; in a slot of 190 a gap of 20 opens between them, from 875 to 895.
    EXPECT_EQ(up->Left() + up->Width(), volume->Left() + volume->Width());
    EXPECT_EQ(down->Left(), volume->Left());
    EXPECT_EQ(up->Width(), 85);
    EXPECT_EQ(down->Width(), 85);
    // Both halves are locked to the top and bottom of the slot, so they take the 6 extra pixels of
    // height while their widths are left alone.
    volume->SetHeight(96);
    EXPECT_EQ(up->Height(), 96);
    EXPECT_EQ(down->Height(), 96);
}

TEST_F(Groups25Test, BuildingWritesNoPreferenceAndKeepsTheDesignValues) {
    MakePrefs();
    int writes = 0;
    // The listener goes in after MakePrefs() and before this test first calls Window(). Writes
    // made while preparing the store are thus not counted, while one made during that call would
    // be.
    PreferencesModule::Preferences()->SetChangeListener([&writes] { ++writes; });
    MainWindow& w = Window();
    EXPECT_EQ(writes, 0);

    // The change events of the design values came before the bindings.
    for (auto [name, value] : {std::pair{"SaturdayToggleButton", true}, {"SundayToggleButton", true},
                               {"AllGenresTickBox", true}, {"SelectedGenresTickBox", false},
                               {"JukeboxToggleButton", true}, {"HomeToggleButton", false}})
        EXPECT_EQ(Control<FlatToggleButton>(name)->Value(), value) << name;
    // The switches are another type than the toggle buttons above, so they need their own loop:
    // Control() looks a control up by name and type.
    for (auto [name, value] :
         {std::pair{"NavToggleButton", false}, {"ShowJukeboxModeButton", true},
          {"ShowHomeFullscreenButton", false}, {"ShowHomeImportButton", false},
          {"ShowHomeTitleCardsButton", false}, {"ShowHomeModeButton", true},
          {"ShowHomeEnableConfirmButton", true}})
        EXPECT_EQ(Control<FlatToggleSwitch>(name)->Value(), value) << name;
    // The bar starts at 1, hidden. The clock likewise starts outside its music time and the disc
    // at rest, so nothing is turning before its page asks for it.
    EXPECT_EQ(w.VolumeBar()->Value(), 1);
    EXPECT_FALSE(w.VolumeBar()->Visible());
    EXPECT_FALSE(w.BgmClock1()->ItsBgmTime());
    EXPECT_FALSE(w.CdSpinner1()->IsRunning());

    // The hidden scroll bar of the tiles.
    platform::DesktopScrollbar& bar = *w.Scrollbar1();
    // The range is checked along with the value, because values outside it are held at its ends. A
    // narrower maximum would silently limit how far the tiles can scroll.
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(bar.MinimumValue(), 0);
    EXPECT_EQ(bar.MaximumValue(), 100000);
    EXPECT_EQ(bar.LineStep(), 1);
    EXPECT_EQ(bar.PageStep(), 20);
    EXPECT_FALSE(bar.Visible());
    // The bar belongs to page 1 although its parent is the page panel itself.
    EXPECT_EQ(bar.PanelIndex(), 1);
    // The field starts in agreement with the bar's own value. After this it is the bar's change
    // handler that keeps the two equal.
    EXPECT_EQ(w.ScrollBarLast, 0);

    // The grid's own values, and its three hidden squares.
    LayoutCanvas& grid = *w.LayoutCanvas1();
    // With AutoSpacing on, the fixed spacing of 14 is held beside the automatic value of 50, and
    // both must survive the building.
    EXPECT_EQ(grid.ButtonSpacing(), 14);
    EXPECT_EQ(grid.ButtonsPerLine(), 5);
    EXPECT_TRUE(grid.AutoSpacing());
    EXPECT_EQ(grid.AutoSpaceValue(), 50);
    // Three squares of the grid start hidden while ImportButton, in the same grid, is visible. The
    // navigation switch and its label on page 3 are hidden as a pair.
    EXPECT_FALSE(w.BgmButton()->Visible());
    EXPECT_FALSE(w.ScanButton()->Visible());
    EXPECT_FALSE(w.FullscreenButton()->Visible());
    EXPECT_TRUE(w.ImportButton()->Visible());
    EXPECT_FALSE(w.NavToggleButton()->Visible());
    EXPECT_FALSE(w.Label8()->Visible());
}

TEST_F(Groups25Test, ScrollBarHoldsItsValueAndReportsOnlyRealChanges) {
    MainWindow& w = Window();
    platform::DesktopScrollbar& bar = *w.Scrollbar1();
    // -5 is held at 0, which the bar already had. ScrollBarLast would read -5 if the handler were
    // handed the value as asked for.
    bar.SetValue(-5);
    EXPECT_EQ(bar.Value(), 0);
    EXPECT_EQ(w.ScrollBarLast, 0);
    // Above the range the value stops at the maximum: 100200 becomes 100000, and that is also what
    // the window records.
    bar.SetValue(100200);
    EXPECT_EQ(bar.Value(), 100000);
    EXPECT_EQ(w.ScrollBarLast, 100000);  // the handler saw the held value
    // A value inside the range passes through unchanged, and coming down from the maximum is
    // reported like any other change.
    bar.SetValue(250);
    EXPECT_EQ(w.ScrollBarLast, 250);
}

TEST_F(Groups25Test, PagesParentsAndBoundEvents) {
    // The parent is the direct one, not the page: popularTextButton belongs to PopularCanvas,
    // which stands in RightPanel. Nested controls carry the page number themselves, so a child
    // given another number than its panel would be caught here.
    struct Row {
        const char* name;
        int page;
        const char* parent;
    };
    const Row rows[] = {
        {"DriveListBox", 8, "PagePanel1"},      {"DeleteUpdatesButton", 8, "PagePanel1"},
        {"BottomPanel", 0, "PagePanel1"},       {"RejectButton", 0, "BottomPanel"},
        {"Label13", 0, "BottomPanel"},          {"RightPanel", 9, "PagePanel1"},
        {"popularTextButton", 9, "PopularCanvas"}, {"VolUpCanvas", 9, "VolumeCanvas"},
        {"SearchTextButton", 9, "SearchCanvas"}, {"Scrollbar1", 1, "PagePanel1"},
        {"TrackInfoLabel2", 9, "PagePanel1"},   {"Label12", 10, "BgmMenuCanvas"},
        {"BgmClock1", 11, "PagePanel1"},        {"FridayToggleButton", 6, "BgmDaysCanvas"},
        {"Backbtn1", 11, "PagePanel1"},         {"Backbtn2", 6, "PagePanel1"},
        {"Backbtn3", 7, "PagePanel1"},          {"AllBgmListBox", 7, "GenresCanvas"},
        {"GenreLabel2", 7, "GenresCanvas"},     {"Backbtn4", 10, "PagePanel1"},
        {"CoinOpButton", 1, "LayoutCanvas1"},   {"Backbtn5", 3, "PagePanel1"},
        {"Backbtn7", 8, "PagePanel1"},          {"VolumeBar", 9, "PagePanel1"},
        {"Label15", 15, "ModeCanvas"},          {"Backbtn10", 13, "PagePanel1"},
        {"CdSpinner1", 12, "CdBackCanvas"},     {"Label8", 3, "PagePanel1"},
        {"Canvas3", 13, "PagePanel1"},          {"Label28", 13, "Canvas3"},
    };
    for (const Row& r : rows) {
        Ref<DesktopUIControl> c = Control(r.name);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->PanelIndex(), r.page) << r.name;
        // The parent must exist before its name is read on the next line.
        ASSERT_TRUE(c->Parent()) << r.name;
        EXPECT_EQ(c->Parent()->Name(), r.parent) << r.name;
    }

    // A caption takes the slot's touch; the slot only paints.
    Ref<DesktopCanvas> slot = Control<DesktopCanvas>("RejectCanvas");
    // If the slot also took presses, a touch on the caption could have two handlers to answer it.
    EXPECT_TRUE(slot->Paint.IsBound());
    EXPECT_FALSE(slot->MouseDown.IsBound());
    EXPECT_TRUE(Control("RejectTextButton")->MouseDown.IsBound());
    // The volume buttons are the panel's only ones with a release.
    EXPECT_TRUE(Control("VolUpCanvas")->MouseUp.IsBound());
    EXPECT_TRUE(Control("VolDownCanvas")->MouseUp.IsBound());
    // RejectButton stands for the buttons that act on the press alone and have nothing to do on
    // the release.
    EXPECT_FALSE(Control("RejectButton")->MouseUp.IsBound());
    // Picture buttons paint and take presses; panels bind nothing.
    for (const char* name : {"SelectDriveButton", "LeftButton", "BgmDaysButton", "Backbtn3",
                             "AddGenreButton", "BgmButton", "ExitButton", "Backbtn9",
                             "CdBackCanvas", "MenuEditorButton"}) {
        // Asking for DesktopCanvas also checks the type: a control of another kind under the name
        // would not be found as one.
        Ref<DesktopCanvas> c = Control<DesktopCanvas>(name);
        EXPECT_TRUE(c->Paint.IsBound()) << name;
        EXPECT_TRUE(c->MouseDown.IsBound()) << name;
    }
    for (const char* name : {"BottomPanel", "RightPanel", "BgmMenuCanvas", "GenresCanvas",
                             "ModeCanvas", "Canvas3", "LayoutCanvas1"}) {
        // A panel only groups and places its children. A paint or press handler on it would be a
        // second one beside those of the controls it holds.
        Ref<DesktopCanvas> c = Control<DesktopCanvas>(name);
        EXPECT_FALSE(c->Paint.IsBound()) << name;
        EXPECT_FALSE(c->MouseDown.IsBound()) << name;
    }
    // The toggles and switches report to the window.
    EXPECT_TRUE(Control<FlatToggleButton>("MondayToggleButton")->ValueChanged.IsBound());
    // The three kinds of toggle report through different events. A day button uses ValueChanged, a
    // genre tick box MouseButtonUp, and a style button MouseUp without ValueChanged. MouseButtonUp
    // and MouseUp are separate members, so binding the wrong one would compile and leave the
    // button without effect.
    EXPECT_FALSE(Control<FlatToggleButton>("MondayToggleButton")->MouseButtonUp.IsBound());
    EXPECT_TRUE(Control<FlatToggleButton>("AllGenresTickBox")->MouseButtonUp.IsBound());
    EXPECT_FALSE(Control<FlatToggleButton>("HomeToggleButton")->ValueChanged.IsBound());
    EXPECT_TRUE(Control<FlatToggleButton>("HomeToggleButton")->MouseUp.IsBound());
    EXPECT_TRUE(Control<FlatToggleSwitch>("ShowHomePinButton")->ValueChanged.IsBound());
    EXPECT_TRUE(Control<DesktopListBox>("BgmListBox")->PaintCellText.IsBound());
    // The drive list binds both cell handlers, which leave the default drawing.
    Ref<DesktopListBox> drives = Control<DesktopListBox>("DriveListBox");
    EXPECT_TRUE(drives->PaintCellBackground.IsBound());
    EXPECT_TRUE(drives->PaintCellText.IsBound());
    // The volume bar has no handler for its change event, so setting its value from code calls
    // nothing in the window through it.
    EXPECT_FALSE(Control<FlatValueBar>("VolumeBar")->ValueChenged.IsBound());
}

TEST_F(Groups25Test, LabelsShowTheirTextsInWhite) {
    // The expected look of a label. The size and alignment are the raw numbers the label holds; a
    // size of 0, as for TrackInfoLabel, is a real expected value and not a gap in the table.
    struct Text {
        const char* name;
        const char* text;
        float size;
        bool bold;
        int alignment;
    };
    const Text texts[] = {
        {"CreditLabel", "0", 40, false, 2},        {"TrackInfoLabel", "Untitled", 0, false, 1},
        {"Label13", "Credit", 20, false, 2},       {"popularTextButton", "POPULAR", 22, true, 2},
        {"RejectTextButton", "NEXT", 22, true, 2}, {"PauseTextButton", "PAUSE", 22, true, 2},
        {"TrackInfoLabel2", "Untitled", 18, false, 1}, {"CreditLabel2", "0", 20, true, 0},
        {"CredLabel", "Credit", 20, true, 0},      {"Label12", "Genre's", 22, false, 2},
        {"GenreLabel1", "Play all genres", 16, false, 1},
        {"GenreLabel2", "Play selected genres", 16, false, 1},
        {"Label14", "Jukebox style", 22, false, 2}, {"Label15", "Home style", 22, false, 2},
        {"Label8", "Navigate by", 18, false, 2},   {"Label16", "Background music", 18, false, 3},
        {"Label24", "Button function", 22, false, 2}, {"Label28", "Enable confirm", 18, false, 3},
    };
    for (const Text& t : texts) {
        Ref<DesktopLabel> l = Control<DesktopLabel>(t.name);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->Text(), t.text) << t.name;
        EXPECT_EQ(l->FontName(), "System") << t.name;
        EXPECT_EQ(l->FontSize(), t.size) << t.name;
        EXPECT_EQ(l->Bold(), t.bold) << t.name;
        EXPECT_EQ(l->TextAlignment(), t.alignment) << t.name;
        // The colour held by the label is resolved to a plain colour before it is compared with
        // white.
        EXPECT_EQ(l->TextColor().Resolve(), Color::White()) << t.name;
        EXPECT_FALSE(l->Multiline()) << t.name;
    }
}

TEST_F(Groups25Test, TogglesHoldTheirPicturesAndTheTickBoxesShareThem) {
    MainWindow& w = Window();
    // The comparisons below are between shared pointers, so they ask for the very same picture
    // object and not just for an equal one. Two tick boxes that each loaded their own copy would
    // look alike and still fail.
    FlatToggleButton& all = *w.AllGenresTickBox();
    FlatToggleButton& selected = *w.SelectedGenresTickBox();
    EXPECT_EQ(all.OffImage().shared(), Pictures::tickno().shared());
    EXPECT_EQ(all.OnImage().shared(), Pictures::tickyes().shared());
    EXPECT_EQ(selected.OffImage().shared(), all.OffImage().shared());
    EXPECT_EQ(selected.OnImage().shared(), all.OnImage().shared());
    // One picture from each of the other groups is enough to show a mix-up of on and off: a day
    // button's off face, the home style's on face and the jukebox style's grey off face.
    EXPECT_EQ(w.WednesdayToggleButton()->OffImage().shared(), Pictures::wednesdayoff().shared());
    EXPECT_EQ(w.HomeToggleButton()->OnImage().shared(), Pictures::House800().shared());
    EXPECT_EQ(w.JukeboxToggleButton()->OffImage().shared(), Pictures::KioskGrey800().shared());
    // Containers keep a white background that they do not paint.
    for (const char* name : {"MondayToggleButton", "VolumeBar", "NavToggleButton", "CdSpinner1",
                             "BgmClock1", "ShowHomeScanButton"}) {
        Ref<platform::DesktopContainer> c = Control<platform::DesktopContainer>(name);
        // Both halves matter: the white is stored, but the flag that it should be painted is off,
        // so the window's background shows through around the control's face.
        EXPECT_EQ(c->BackgroundColor().Resolve(), Color::White()) << name;
        EXPECT_FALSE(c->HasBackgroundColor()) << name;
    }
}

TEST_F(Groups25Test, GenreListsPaintTheirCellsAndRefuseARemovalWithoutARow) {
    MakePrefs();
    MainWindow& w = Window();
    DesktopListBox& all = *w.AllBgmListBox();
    DesktopListBox& chosen = *w.BgmListBox();
    // Adding a row does not select it, which is why the index below is still -1 with one row in
    // the list.
    all.AddRow("Jazz");
    chosen.AddRow("Blues");
    EXPECT_EQ(chosen.SelectedRowIndex(), -1);
    // Removing with the index of no selection throws and leaves the list as it was. A caller that
    // passes SelectedRowIndex() straight on must therefore expect this exception when nothing is
    // chosen.
    EXPECT_THROW(chosen.RemoveRowAt(-1), platform::OutOfBoundsException);
    EXPECT_EQ(chosen.RowCount(), 1);
    // Once the row is selected, the list gives back its text as the selected value.
    chosen.SetSelectedRowIndex(0);
    EXPECT_EQ(chosen.SelectedRowValue(), "Blues");

    // The cells are sampled from the rendered window, so their page has to be the one that shows.
    ShowPage(7);
    // Near the right end of each list's first row, away from the text.
    EXPECT_TRUE(SameColour(PixelAt(all.Left() + all.Width() - 30, all.Top() + 8),
                           Color::RGB(0xDE, 0x2D, 0x25)));
}

// A control and the picture whose colour must stand at its centre.
struct Face {
    const char* control;
    const char* picture;
};

TEST_F(Groups25Test, EveryPictureFaceShowsOnItsPage) {
    MakePrefs();
    MainWindow& w = Window();
    // For toggles the picture also tells the state: the jukebox style is on and shows Kiosk800,
    // while the home style is off and shows its grey face. The tick boxes differ in the same way,
    // tickyes against tickno. A changed starting value therefore fails here as well as in the test
    // of the design values.
    const std::vector<std::pair<int, std::vector<Face>>> pages = {
        {8, {{"SelectDriveButton", "SelectBlue"}, {"RefreshButton", "Refresh"},
             {"ClearDriveButton", "DeselectRed"}, {"DeleteUpdatesButton", "Garbage"},
             {"Backbtn7", "Back800"}}},
        {0, {{"RejectButton", "RejectButtonimage"}, {"PopularButton", "popularbuttonimage"},
             {"LeftButton", "LeftButtonImage"}, {"BackButton", "BackButtonImage"},
             {"RightButton", "RightButtonImage"}, {"SearchButton", "SearchButtonSmall"}}},
        {9, {{"VolUpCanvas", "VolumeUp800"}, {"VolDownCanvas", "VolumeDown800"}}},
        {10, {{"BgmDaysButton", "Days"}, {"MenuButton11", "Clock"}, {"MenuButton12", "List"},
              {"Backbtn4", "Back800"}}},
        {11, {{"Backbtn1", "Back800"}}},
        {6, {{"SundayToggleButton", "sunday"}, {"MondayToggleButton", "monday"},
             {"TuesdayToggleButton", "tuesday"}, {"WednesdayToggleButton", "wednesday"},
             {"ThursdayToggleButton", "thursday"}, {"FridayToggleButton", "friday"},
             {"SaturdayToggleButton", "saturday"}, {"Backbtn2", "Back800"}}},
        {7, {{"AllGenresTickBox", "tickyes"}, {"SelectedGenresTickBox", "tickno"},
             {"AddGenreButton", "ArrowheadRight"}, {"RemoveGenreButton", "ArrowheadLeft"},
             {"Backbtn3", "Back800"}}},
        {1, {{"ImportButton", "FlashDrive800"}, {"TitleCardsButton", "titlecards800"},
             {"ModeButton", "Display800"}, {"ChangePinButton", "Pin800"},
             {"EnablePinButton", "Enable800"}, {"EnableConfirmButton", "Confirm800"},
             {"CoinOpButton", "CoinOp800"}, {"Backbtn6", "Back800"}, {"ExitButton", "power800"},
             {"MenuEditorButton", "menu800"}}},
        {15, {{"JukeboxToggleButton", "Kiosk800"}, {"HomeToggleButton", "HouseGrey800"},
              {"Backbtn9", "Back800"}}},
        {3, {{"Backbtn5", "Back800"}}},
        {13, {{"Backbtn10", "Back800"}}},
    };
    for (const auto& [page, faces] : pages) {
        // Each page is shown once before its faces are read, because a pixel only tells about the
        // page on display. The failure text names the control and the page.
        ShowPage(page);
        for (const Face& f : faces)
            EXPECT_TRUE(SameColour(CentreOf(f.control), FaceColour(f.picture)))
                << f.control << " on page " << page;
    }
    // The slots of the right panel show their flat face around the captions.
    ShowPage(9);
    // The caption covers the whole slot, so the point is taken 4 pixels in from the corner, where
    // its centred text does not reach and the slot's own paint is seen.
    Ref<DesktopUIControl> slot = w.PopularCanvas();
    EXPECT_TRUE(SameColour(PixelAt(slot->Left() + 4, slot->Top() + 4), Color::RGB(38, 46, 53)));
    // The spinning-CD page's background, outside the disc.
    ShowPage(12);
    // At the design size the spinner starts at 209 across, so a point at 100 can only show the
    // canvas behind it.
    EXPECT_TRUE(SameColour(PixelAt(100, 300), FaceColour("CDback")));
    // Hidden squares of the grid and the hidden switch show nothing of their own.
    ShowPage(1);
    // These two checks are negative: the centre of a hidden control must not have the colour that
    // its face would give it. What shows there instead is left open.
    EXPECT_FALSE(SameColour(CentreOf("BgmButton"), FaceColour("Clock800")));
    ShowPage(3);
    EXPECT_FALSE(SameColour(CentreOf("NavToggleButton"), Color::RGB(0xDD, 0xDD, 0xDD)));
}

// With ZELVORA_SHOTS naming a folder (and ZELVORA_ARTWORK the program's resources folder),
// the pages are saved as pictures to be looked at.
TEST_F(Groups25Test, PageShotsWhenAsked) {
    const char* shots = std::getenv("ZELVORA_SHOTS");
    // Without the variable the test is reported as skipped and leaves at once, so an ordinary run
    // writes no pictures.
    if (!shots) GTEST_SKIP() << "ZELVORA_SHOTS is not set";
    // The artwork is optional. Without it the pages are saved with the flat coloured squares that
    // SetUp wrote.
    if (const char* artwork = std::getenv("ZELVORA_ARTWORK")) {
        // Files of the same name replace those squares. The folder should hold plain files only,
        // since copy_file reports a directory as an error.
        for (const auto& entry : fs::directory_iterator(artwork))
            fs::copy_file(entry.path(), resources_ / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        // Forgets the pictures held so far, so that the copied files are the ones drawn and not
        // squares loaded earlier.
        Pictures::ForgetAll();
    }
    MakePrefs();
    MainWindow& w = Window();
    // A few sample rows, so that the lists on the genre and import pages are not saved empty.
    w.AllBgmListBox()->AddRow("Jazz");
    w.AllBgmListBox()->AddRow("Rock");
    w.BgmListBox()->AddRow("Blues");
    w.DriveListBox()->AddRow("/media/usb0");
    // Makes the parent folders too, and an existing folder is no error, so the shots can be taken
    // again into the same place.
    fs::create_directories(shots);
    const std::pair<int, const char*> pages[] = {
        {8, "import"}, {0, "jukebox-browse"}, {9, "home-browse"}, {10, "bgm-menu"},
        {11, "bgm-hours"}, {6, "bgm-days"}, {7, "bgm-genres"}, {1, "settings-menu"},
        {15, "interface-style"}, {12, "cd"}, {3, "card-settings"}, {13, "menu-editor"}};
    for (auto [page, name] : pages) {
        ShowPage(page);
        // The disc turns a few frames, each rendered on its thread and handed back.
        for (int frame = 0; page == 12 && frame < 20; ++frame) {
            // The order matters: the clock step starts a frame, Join() waits until the thread has
            // finished it, and RunPending() then takes over the result. Running the pending work
            // before the join could find nothing there yet. Twenty steps of 70 make 1400 ms on the
            // test clock, and on other pages the loop does not run.
            Driver().Advance(70);
            w.CdSpinner1()->Thread1()->Join();
            Driver().RunPending();
        }
        w.Refresh();
        // A failed save is reported without ending the loop, so the remaining pages are still
        // written. The file takes the page's name from the table, for example import.png.
        EXPECT_TRUE(Driver().SavePng(w, (fs::path(shots) / (std::string(name) + ".png")).string()));
    }
}

}  // namespace
