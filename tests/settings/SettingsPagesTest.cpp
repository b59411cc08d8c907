// The settings pages on the real window after a first-run start: the menu page's buttons, scan,
// full screen and exit, the card settings, the interface style page, the menu editor with the
// menu's visibility and arrangement, the display options and the picture choosers.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "SettingsFixture.h"
#include "app/FileTypes.h"
#include "controls/FlatSelectionButton.h"
#include "controls/FlatToggleButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/FlatValueBar.h"
#include "controls/LayoutCanvas.h"
#include "controls/MessageContainer.h"
#include "platform/core/Exceptions.h"
#include "platform/data/XmlDocument.h"
#include "platform/io/FakeShellRunner.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ShellRunner.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "settings/MenuTable.h"
#include "support/WaitingFifo.h"

namespace fs = std::filesystem;
using platform::DesktopCanvas;
using platform::DesktopUIControl;
using platform::Variant;

namespace settingstest {
namespace {

// Compares the paths as text, so neither folder has to exist and symbolic links are not resolved.
// The added slash evens out a trailing separator: "/a/b" and "/a/b/" both normalise to "/a/b/".
bool SameFolder(const std::string& a, const fs::path& b) {
    return fs::path(a + "/").lexically_normal() == fs::path(b.string() + "/").lexically_normal();
}

// Adds a start of the loader, lookups by name and taps at real coordinates to the base fixture. A
// test calls Start or StartWith first; StartWith has to write the file before GetSettings reads
// it.
class SettingsPagesTest : public SettingsTest {
  protected:
    // A first run: defaults written and applied, as at a real start.
    void Start() { GetSettings(); }
    // A start on a stored file holding these members (terms agreed).
    void StartWith(const std::string& members) {
        // The members are spliced in as raw JSON text, so the caller supplies the quotes. The
        // comma is added for non-empty text only, since a trailing comma would not be valid JSON.
        // "NavStyle": "HoMe" gives {"GameState": true, "NavStyle": "HoMe"}.
        WritePrefFile("{\"GameState\": true" + (members.empty() ? "" : ", " + members) + "}");
        GetSettings();
    }
    template <class T = DesktopUIControl>
    T& Control(const std::string& name) {
        // An empty lookup becomes an exception, so a misspelt or missing control ends the test
        // with its name in the message. The local reference is dropped on return, so the result is
        // good only as long as the window keeps the control.
        auto c = Window().Lookup<T>(name);
        if (!c) throw platform::NilObjectException(name + " is missing");
        return *c;
    }
    int Page() { return Window().PagePanel1()->SelectedPanelIndex(); }
    void ShowPage(int p) { Window().PagePanel1()->SetSelectedPanelIndex(p); }
    // The visible menu buttons, in grid order.
    std::vector<std::string> MenuShown() {
        // Reads each button's own Visible flag, so the answer does not depend on which page is in
        // front.
        std::vector<std::string> out;
        for (const auto& e : settings::MenuGrid())
            if (Control(e.button).Visible()) out.push_back(e.button);
        return out;
    }
    // Taps the centre of a control on the page it lies on.
    void TapCentre(const std::string& name, bool release = true) {
        // Left and Top are handed over as window coordinates, so this fits controls whose parent
        // starts at the window's origin. With release false the press stays down, and
        // ReleaseCentre with the same name has to complete it.
        auto& c = Control(name);
        int x = c.Left() + c.Width() / 2, y = c.Top() + c.Height() / 2;
        Driver().Press(Window(), x, y);
        if (release) Driver().Release(Window(), x, y);
    }
    void ReleaseCentre(const std::string& name) {
        auto& c = Control(name);
        Driver().Release(Window(), c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
    }
};

// ---- settings menu page ----

TEST_F(SettingsPagesTest, PageButtonsGoToTheirPages) {
    Start();
    MainWindow& w = Window();
    struct Case {
        // The handlers share one signature, so a member pointer lets a single loop call them all
        // directly, without a tap at a position.
        bool (MainWindow::*handler)(DesktopUIControl*, int, int);
        int page;
    };
    for (Case c :
         {Case{&MainWindow::ImportButton_MouseDown, 8},
          Case{&MainWindow::TitleCardsButton_MouseDown, 3},
          Case{&MainWindow::ModeButton_MouseDown, 15},
          Case{&MainWindow::CoinOpButton_MouseDown, 17}, Case{&MainWindow::Backbtn7_MouseDown, 1},
          Case{&MainWindow::Backbtn12_MouseDown, 18}, Case{&MainWindow::Backbtn13_MouseDown, 13}}) {
        // Page 4 is the target of none of the cases, so a handler that leaves the page alone
        // cannot pass by accident.
        ShowPage(4);
        EXPECT_TRUE((w.*c.handler)(nullptr, 0, 0));
        EXPECT_EQ(Page(), c.page);
    }
    // Back from the menu goes to the browse page of the style in force at the tap.
    w.HomePage = 9;
    // The browse page is tried with two values of HomePage, and page 1 is shown again in between,
    // so the second result cannot be left over from the first.
    ShowPage(1);
    EXPECT_TRUE(w.Backbtn6_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Page(), 9);
    w.HomePage = 0;
    ShowPage(1);
    w.Backbtn6_MouseDown(nullptr, 0, 0);
    EXPECT_EQ(Page(), 0);
}

TEST_F(SettingsPagesTest, ConfirmButtonTogglesTheBooleanWithABanner) {
    Start();
    // Starts from a nil value instead of a Boolean: nil counts as off, so the first tap gives true
    // and the second false. The type is checked after both taps, because the key has to stay a
    // Boolean and not turn into text.
    Store().Set("ShowConfirmPage", Variant());
    EXPECT_TRUE(Window().EnableConfirmButton_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Stored("ShowConfirmPage").GetType(), Variant::Type::Boolean);
    EXPECT_TRUE(Stored("ShowConfirmPage").BooleanValue());
    EXPECT_EQ(Window().MessageContainer1()->Message(), "Confirm enabled");
    EXPECT_TRUE(Window().MessageContainer1()->Visible());
    Window().EnableConfirmButton_MouseDown(nullptr, 0, 0);
    EXPECT_FALSE(Stored("ShowConfirmPage").BooleanValue());
    EXPECT_EQ(Stored("ShowConfirmPage").GetType(), Variant::Type::Boolean);
    EXPECT_EQ(Window().MessageContainer1()->Message(), "Confirm disabled");
}

// ---- scan, full screen, exit ----

TEST_F(SettingsPagesTest, ScanCancelledChangesNothing) {
    Start();
    Store()["TrackSource"] = "/old/music";
    ShowPage(1);
    // The reply has to be queued before the handler runs, since the handler asks the dialog and
    // gets its answer within the call. A result of -1 with an empty path stands for cancelling.
    Driver().QueueDialogReply({-1, ""});
    EXPECT_FALSE(Window().ScanButton_MouseDown(nullptr, 0, 0));
    // An ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(Driver().DialogRequests().size(), 1u);
    const auto& r = Driver().DialogRequests()[0];
    EXPECT_EQ(r.title, "Select the folder that contains all of your music files");
    EXPECT_EQ(r.actionCaption, "Select");
    EXPECT_EQ(Stored("TrackSource").StringValue(), "/old/music");
    EXPECT_EQ(Page(), 1);
    EXPECT_FALSE(MainWindow::Doc);
}

TEST_F(SettingsPagesTest, ScanOfAChosenFolderBuildsTheCatalog) {
    Start();
    fs::path music = root_ / "music";
    fs::create_directories(music);
    // The Catalog folder is made before the scan, and Catalog.xml is expected inside it. The music
    // folder stays empty, so the catalog gets written even when there is no track to list.
    fs::create_directories(root_ / "program" / "Catalog");
    ShowPage(1);
    Driver().QueueDialogReply({0, music.string()});
    EXPECT_TRUE(Window().ScanButton_MouseDown(nullptr, 0, 0));
    // Looks for the folder's name only, which leaves the exact form of the stored path open.
    EXPECT_NE(Stored("TrackSource").StringValue().find("music"), std::string::npos);
    EXPECT_TRUE(fs::exists(root_ / "program" / "Catalog" / "Catalog.xml"));
    // The scan has to leave its own button usable and the user on the page it was started from.
    EXPECT_TRUE(Control("ScanButton").Enabled());
    EXPECT_EQ(Page(), 1);
}

TEST_F(SettingsPagesTest, FullScreenButtonSwitchesAndStoresTheNewStateAsText) {
    Start();
    ASSERT_FALSE(Window().FullScreen());
    EXPECT_TRUE(Window().FullscreenButton_MouseDown(nullptr, 0, 0));
    EXPECT_TRUE(Window().FullScreen());
    // Unlike ShowConfirmPage, this key holds the words "true" and "false" as a String, so a reader
    // of the key has to expect text.
    EXPECT_EQ(Stored("FullScreen").GetType(), Variant::Type::String);
    EXPECT_EQ(Stored("FullScreen").StringValue(), "true");
    EXPECT_TRUE(Window().FullscreenButton_MouseDown(nullptr, 0, 0));
    EXPECT_FALSE(Window().FullScreen());
    EXPECT_EQ(Stored("FullScreen").StringValue(), "false");
}

TEST_F(SettingsPagesTest, ExitButtonShutsDownOrClosesTheWindow) {
    Start();
    auto shell = std::make_shared<platform::FakeShellRunner>();
    // The fake runner records commands instead of running them, so it must be in place before the
    // first tap; otherwise the test could shut down the machine it runs on.
    platform::SetShellRunner(shell);
    Store()["CloseButtonShutsdown"] = true;
    EXPECT_FALSE(Window().ExitButton_MouseDown(nullptr, 0, 0));
    ASSERT_EQ(shell->Commands().size(), 1u);
    EXPECT_EQ(shell->Commands()[0], "sudo shutdown now");
    EXPECT_FALSE(Window().IsClosed());

    // The setting is read at each tap. The command count staying at 1 shows that closing the
    // window sends no second shutdown, and the window was still open after the first tap.
    Store()["CloseButtonShutsdown"] = false;
    EXPECT_FALSE(Window().ExitButton_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(shell->Commands().size(), 1u);
    EXPECT_TRUE(Window().IsClosed());
    // The runner is global to the program, so it is taken out again before other tests run.
    platform::SetShellRunner(nullptr);
}

TEST_F(SettingsPagesTest, TheFactoryPinOfTheBuildTypedOnTheSearchPageOpensTheMenu) {
    Start();
    // The PIN typed on the search page opens the menu even though RequirePin is false; the ASSERT
    // makes that starting condition explicit. The PIN text itself is a macro supplied by the
    // build.
    ASSERT_FALSE(Stored("RequirePin").BooleanValue());
    Window().OpenSearch();
    Window().SearchText()->SetText(ZELVORA_TEST_FACTORY_PIN);
    Window().Search();
    EXPECT_EQ(Page(), 1);
}

// ---- card settings ----

TEST_F(SettingsPagesTest, StepButtonsStepTheBarsAndStoreIntegers) {
    Start();
    MainWindow& w = Window();
    auto& height = Control<FlatValueBar>("trackHeightBar");
    // The expected numbers below count from this first-run value: one press takes 203 to 204. The
    // width is checked the same way, where 168 is one step below its first-run value.
    ASSERT_EQ(height.Value(), 203);
    EXPECT_TRUE(w.TrackHeightUpButton_MouseDown(nullptr, 0, 0));
    // Each press is paired with its release, because a held button goes on stepping as the
    // driver's time advances.
    w.TrackHeightUpButton_MouseUp(nullptr, 0, 0);
    EXPECT_EQ(height.Value(), 204);
    EXPECT_EQ(Stored("TileSize").GetType(), Variant::Type::Integer);
    EXPECT_EQ(Stored("TileSize").IntegerValue(), 204);
    Driver().Advance(500);  // released: no more steps
    EXPECT_EQ(height.Value(), 204);

    EXPECT_TRUE(w.TrackWidthDownButton_MouseDown(nullptr, 0, 0));
    w.TrackWidthDownButton_MouseUp(nullptr, 0, 0);
    EXPECT_EQ(Stored("TileWidth").IntegerValue(), 168);

    // The spacing stops at 0 and at the bar's maximum.
    auto& spacing = Control<FlatValueBar>("TileSpacingBar");
    // Setting the bar's value also stores it, so each limit can be set up directly. From 0 a step
    // down stays at 0 instead of storing -1, and from 100 a step up stays at 100.
    spacing.SetValue(0);
    w.TrackSpacingDownButton_MouseDown(nullptr, 0, 0);
    w.TrackSpacingDownButton_MouseUp(nullptr, 0, 0);
    EXPECT_EQ(Stored("TileSpacing").IntegerValue(), 0);
    spacing.SetValue(100);
    w.TileSpacingUpButton_MouseDown(nullptr, 0, 0);
    w.TileSpacingUpButton_MouseUp(nullptr, 0, 0);
    EXPECT_EQ(Stored("TileSpacing").IntegerValue(), 100);
    // One step down from the maximum gives 99, so reaching the limit does not block the way back.
    w.TrackSpacingDownButton_MouseDown(nullptr, 0, 0);
    w.TrackSpacingDownButton_MouseUp(nullptr, 0, 0);
    EXPECT_EQ(Stored("TileSpacing").IntegerValue(), 99);
    // A value above the maximum shows and is stored as it is.
    height.SetValue(1200);
    EXPECT_EQ(Stored("TileSize").IntegerValue(), 1200);
    // A step up from 1200 neither raises the value nor pulls it back to the maximum.
    w.TrackHeightUpButton_MouseDown(nullptr, 0, 0);
    w.TrackHeightUpButton_MouseUp(nullptr, 0, 0);
    EXPECT_EQ(height.Value(), 1200);
}

// The press itself takes the first step, 3 to 2. The repeats during the 1000 that follow need to
// make only two more steps to reach 0, and the rest of the hold must not take the value below it.
TEST_F(SettingsPagesTest, HoldingAStepButtonRepeatsUntilTheRelease) {
    Start();
    auto& spacing = Control<FlatValueBar>("TileSpacingBar");
    spacing.SetValue(3);
    Window().TrackSpacingDownButton_MouseDown(nullptr, 0, 0);
    EXPECT_EQ(spacing.Value(), 2);
    Driver().Advance(1000);
    EXPECT_EQ(spacing.Value(), 0);
    EXPECT_EQ(Stored("TileSpacing").IntegerValue(), 0);
    Window().TrackSpacingDownButton_MouseUp(nullptr, 0, 0);
    // After the release more time passes, so a repeat that was still running would have its chance
    // to show up here.
    Driver().Advance(300);
    EXPECT_EQ(spacing.Value(), 0);
}

TEST_F(SettingsPagesTest, RowsSizingModeAndNavigationMethodAreStored) {
    Start();
    MainWindow& w = Window();
    // One change has to arrive in two places: the stored key Lines and the window's own TileLines,
    // which the tile grid is built from.
    w.TileRowsButton()->SetValue(3);
    EXPECT_EQ(Stored("Lines").GetType(), Variant::Type::Integer);
    EXPECT_EQ(Stored("Lines").IntegerValue(), 3);
    EXPECT_EQ(w.TileLines, 3);
    w.TileRowsButton()->SetValue(7);  // no range check: as an edited file would hold it
    EXPECT_EQ(w.TileLines, 7);

    auto& mode = Control<FlatToggleSwitch>("AutoManToggleButton");
    // Both directions are set, so whichever state the switch starts in, at least one of the two
    // calls is a real change.
    mode.SetValue(false);
    EXPECT_EQ(Stored("AutoTitleCards").GetType(), Variant::Type::Boolean);
    EXPECT_FALSE(Stored("AutoTitleCards").BooleanValue());
    mode.SetValue(true);
    EXPECT_TRUE(Stored("AutoTitleCards").BooleanValue());

    // This switch stores a word, not a Boolean: off is "track" and on is "album".
    auto& nav = Control<FlatToggleSwitch>("NavToggleButton");
    nav.SetValue(false);
    EXPECT_EQ(Stored("NavigationMethod").StringValue(), "track");
    nav.SetValue(true);
    EXPECT_EQ(Stored("NavigationMethod").StringValue(), "album");
}

TEST_F(SettingsPagesTest, NavigationMethodAtStartFollowsTheStoredWord) {
    // The file holds the word that belongs to the off position. The start has to turn the switch
    // off, and doing so must not write the other word over the stored one.
    StartWith("\"NavigationMethod\": \"track\"");
    EXPECT_FALSE(Control<FlatToggleSwitch>("NavToggleButton").Value());
    EXPECT_EQ(Stored("NavigationMethod").StringValue(), "track");
}

TEST_F(SettingsPagesTest, CardPageBackButtonShowsTheMenuAndRebuildsTheTiles) {
    Start();
    // Two tracks of different genres, so a tile per genre makes the two tiles counted at the end.
    // The document is assigned before GetGenreList is called, and the tile type is set before the
    // back button builds the grid.
    auto doc = platform::New<platform::XmlDocument>();
    doc->LoadXml(
        "<Catalog><Track Genre=\"Rock\" TrackId=\"1\" Path=\"/x/1.mp3\"/>"
        "<Track Genre=\"Pop\" TrackId=\"2\" Path=\"/x/2.mp3\"/></Catalog>");
    MainWindow::Doc = doc;
    Window().GetGenreList();
    Window().TypeOfTile = "genre";
    Window().TileRowsButton()->SetValue(1);
    ShowPage(3);
    EXPECT_TRUE(Window().Backbtn5_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Page(), 1);
    // The grid was built with the rows just set.
    EXPECT_EQ(Window().Tiles.Count(), 2);
}

// ---- interface style page ----

TEST_F(SettingsPagesTest, EveryCompletedTapSwitchesToTheOtherStyle) {
    Start();
    MainWindow& w = Window();
    ASSERT_EQ(Stored("NavStyle").StringValue(), "jukebox");
    ShowPage(15);
    auto& j = Control<FlatToggleButton>("JukeboxToggleButton");
    auto& h = Control<FlatToggleButton>("HomeToggleButton");
    // Each step starts from the state the one before left, so the order of the table matters. A
    // press flips just the tapped button, and the release settles the other. At first jukebox is
    // on and home off: pressing home shows both on, and releasing it leaves home. Pressing home
    // again shows both off, and releasing it returns to jukebox. So tapping the style already in
    // force also changes the style.
    struct Step {
        const char* tapped;
        bool bothWhileHeld;  // the state both show during the press
        const char* style;
        int homePage;
    };
    for (Step s :
         {Step{"HomeToggleButton", true, "home", 9}, Step{"HomeToggleButton", false, "jukebox", 0},
          Step{"JukeboxToggleButton", false, "home", 9},
          Step{"JukeboxToggleButton", true, "jukebox", 0}}) {
        SCOPED_TRACE(s.tapped);
        // Only the press is sent here, so that the state in between can be checked before the
        // release.
        TapCentre(s.tapped, false);
        EXPECT_EQ(j.Value(), s.bothWhileHeld);
        EXPECT_EQ(h.Value(), s.bothWhileHeld);
        ReleaseCentre(s.tapped);
        EXPECT_EQ(Stored("NavStyle").StringValue(), s.style);
        EXPECT_EQ(w.HomePage, s.homePage);
        EXPECT_EQ(j.Value(), std::string(s.style) == "jukebox");
        // After a completed tap exactly one of the two buttons is on.
        EXPECT_NE(j.Value(), h.Value());
        EXPECT_EQ(Page(), 15);
    }
}

TEST_F(SettingsPagesTest, StyleBackButtonAppliesTheNewStylesMenu) {
    Start();
    ShowPage(15);
    // The two buttons are set by value, without a tap, so both have to be set to reach the state a
    // completed tap would leave.
    Window().JukeboxToggleButton()->SetValue(false);
    Window().HomeToggleButton()->SetValue(true);
    // Not applied until the page is left through its back button.
    EXPECT_EQ(MenuShown().size(), 10u);
    // This handler applies the new style: the menu goes from the ten jukebox buttons to the three
    // that a first run turns on for home.
    EXPECT_TRUE(Window().Backbtn9_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(MenuShown(), (std::vector<std::string>{"BgmButton", "ScanButton", "ModeButton"}));
    // Packed into the first cells of the first row.
    EXPECT_EQ(Control("ModeButton").Left(), Control("BgmButton").Left() + 2 * 141);
    EXPECT_EQ(Control("ModeButton").Top(), Control("BgmButton").Top());
}

TEST_F(SettingsPagesTest, StoredStyleInAnyCaseIsRewrittenAtStart) {
    StartWith("\"NavStyle\": \"HoMe\"");
    EXPECT_EQ(Stored("NavStyle").StringValue(), "home");
    EXPECT_FALSE(Window().JukeboxToggleButton()->Value());
    EXPECT_TRUE(Window().HomeToggleButton()->Value());
    EXPECT_EQ(Window().HomePage, 9);
    // Runs the fixture's own steps by hand, so the second start gets a new temporary home, driver
    // and application. The framework's TearDown at the end then cleans up this second set.
    TearDown();
    SetUp();
    StartWith("\"NavStyle\": \"kiosk\"");
    // A word that is neither style falls back to jukebox, and the fallback is written to the store
    // as well.
    EXPECT_EQ(Stored("NavStyle").StringValue(), "jukebox");
    EXPECT_TRUE(Window().JukeboxToggleButton()->Value());
    EXPECT_EQ(MenuShown().size(), 0u);  // no Show... keys in the file: every button hidden
}

// ---- menu editor, visibility and arrangement ----

TEST_F(SettingsPagesTest, FirstRunSwitchesAndMenu) {
    Start();
    const std::set<std::string> homeOn = {"ShowHomeBgm", "ShowHomeScan", "ShowHomeMode"};
    for (const std::string& key : settings::MenuEditorKeys()) {
        // rfind with position 0 can match only at the start, so it tests for a prefix.
        // "ShowJukeboxFullscreen" is expected on; "ShowHomeCoinOp" lacks the prefix and is not in
        // homeOn, so it is expected off.
        bool expected = key.rfind("ShowJukebox", 0) == 0 || homeOn.count(key);
        // A switch is named after its key with "Button" added. The switch and the stored value are
        // checked apart, since one could be right without the other.
        EXPECT_EQ(Control<FlatToggleSwitch>(key + "Button").Value(), expected) << key;
        EXPECT_EQ(Stored(key).BooleanValue(), expected) << key;
    }
    EXPECT_EQ(MenuShown().size(), 10u);
    EXPECT_TRUE(Control("ExitButton").Visible());
    EXPECT_FALSE(Control<FlatToggleSwitch>("CloseButtonShutsdown").Value());
    EXPECT_FALSE(Control<FlatToggleSwitch>("ShowAdsButton").Value());
    EXPECT_TRUE(Control<FlatToggleSwitch>("ShowBackImageButton").Value());
    EXPECT_TRUE(Control<FlatToggleSwitch>("ShowLogoButton").Value());
}

TEST_F(SettingsPagesTest, MenuGridAtTheDesignSize) {
    Start();
    auto& grid = Control<LayoutCanvas>("LayoutCanvas1");
    // The cell positions below are for this width, so another width ends the test here instead of
    // failing on every button.
    ASSERT_EQ(grid.Width(), 724);
    int i = 0;
    for (const auto& e : settings::MenuGrid()) {
        SCOPED_TRACE(e.button);
        auto& b = Control(e.button);
        // Five buttons to a row, with 127 for the button and 14 for the gap making a step of 141.
        // Index 7 is column 2 of row 1, so its left is 14 + 282 = 296 and its top 14 + 141 = 155
        // from the grid's corner.
        EXPECT_EQ(b.Left(), grid.Left() + 14 + (i % 5) * 141);
        EXPECT_EQ(b.Top(), grid.Top() + 14 + (i / 5) * 141);
        EXPECT_EQ(b.Width(), 127);
        EXPECT_EQ(b.Height(), 127);
        ++i;
    }
}

TEST_F(SettingsPagesTest, EditorSwitchesReachTheMenuThroughTheBackButtonOnly) {
    Start();
    ShowPage(13);
    auto& full = Control<FlatToggleSwitch>("ShowJukeboxFullscreenButton");
    full.SetValue(false);
    EXPECT_FALSE(Stored("ShowJukeboxFullscreen").BooleanValue());
    // The key has changed but the menu has not: the switch writes to the store and leaves the
    // button alone.
    EXPECT_TRUE(Control("FullscreenButton").Visible());
    // Forward to display options and back applies nothing.
    Window().Backbtn12_MouseDown(nullptr, 0, 0);
    Window().Backbtn13_MouseDown(nullptr, 0, 0);
    EXPECT_TRUE(Control("FullscreenButton").Visible());
    // A switch of the other style's column changes only its key.
    Control<FlatToggleSwitch>("ShowHomeCoinOpButton").SetValue(true);
    EXPECT_TRUE(Stored("ShowHomeCoinOp").BooleanValue());

    // Taken before the back button rearranges the menu, since the check below compares against the
    // old place.
    const int importLeft = Control("ImportButton").Left();
    EXPECT_TRUE(Window().Backbtn10_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Page(), 1);
    EXPECT_FALSE(Control("FullscreenButton").Visible());
    // The jukebox style is in force, so turning on the home key for this button has no say in
    // whether it shows.
    EXPECT_TRUE(Control("CoinOpButton").Visible());
    // Every later button moved one place forward.
    EXPECT_EQ(Control("ImportButton").Left(), importLeft - 141);
    auto& grid = Control<LayoutCanvas>("LayoutCanvas1");
    // With one button hidden, ModeButton holds cell 4, the last of the first row. ChangePinButton
    // follows in cell 5, which wraps to column 0 of row 1.
    EXPECT_EQ(Control("ModeButton").Left(), grid.Left() + 14 + 4 * 141);
    EXPECT_EQ(Control("ChangePinButton").Left(), grid.Left() + 14);
    EXPECT_EQ(Control("ChangePinButton").Top(), grid.Top() + 14 + 141);
}

TEST_F(SettingsPagesTest, ArrangementFollowsTheVisibleSet) {
    Start();
    auto& grid = Control<LayoutCanvas>("LayoutCanvas1");
    const int x0 = grid.Left() + 14, y0 = grid.Top() + 14;
    struct Case {
        std::vector<int> shown;  // grid indices made visible
    };
    // The cases cover a gap, a full row running over into the next, the last button alone, no
    // button, and indices out of order. The last case shows that the order follows the grid and
    // not the list: 9 comes sixth there and lands in cell 5.
    for (Case c : {Case{{0, 1, 5}}, Case{{0, 1, 2, 3, 4, 5, 6}}, Case{{9}}, Case{{}},
                   Case{{1, 3, 5, 7, 9, 2}}}) {
        // All keys are cleared first, so no button shown by the case before carries over.
        for (const std::string& key : settings::MenuEditorKeys()) Store()[key] = false;
        for (int i : c.shown) Store()[settings::MenuGrid()[i].jukeboxKey] = true;
        // The order matters: SetMenuButtons turns the keys into visibility, and RefreshMenu1 then
        // places the buttons that are visible.
        Window().SetMenuButtons();
        Window().RefreshMenu1();
        // Counts shown buttons only. For 0, 1 and 5 the cells are 0, 1 and 2, so button 5 closes
        // up to the first row.
        int cell = 0;
        for (int i = 0; i < settings::kMenuButtonCount; ++i) {
            auto& b = Control(settings::MenuGrid()[i].button);
            bool on = std::find(c.shown.begin(), c.shown.end(), i) != c.shown.end();
            EXPECT_EQ(b.Visible(), on);
            // The place of a hidden button is left open, and it must not use up a cell.
            if (!on) continue;
            EXPECT_EQ(b.Left(), x0 + (cell % 5) * 141) << i;
            EXPECT_EQ(b.Top(), y0 + (cell / 5) * 141) << i;
            ++cell;
        }
    }
}

TEST_F(SettingsPagesTest, SetMenuButtonsAppliesExitRejectAndPictureSwitches) {
    Start();
    MainWindow& w = Window();
    Store()["ShowCloseButton"] = false;
    Store()["ShowBackImage"] = false;
    Store()["ShowLogo"] = false;
    Store()["NavStyle"] = "other";
    // Hidden by hand while its key is still on. Had the call applied the jukebox keys, the button
    // would have come back, so its staying hidden shows that the unknown style was left out.
    Control("BgmButton").SetVisible(false);
    w.SetMenuButtons();
    EXPECT_FALSE(Control("ExitButton").Visible());
    EXPECT_FALSE(Control<FlatToggleSwitch>("ShowBackImageButton").Value());
    EXPECT_FALSE(Control<FlatToggleSwitch>("ShowLogoButton").Value());
    // Another style leaves the menu buttons as they were.
    EXPECT_FALSE(Control("BgmButton").Visible());
    EXPECT_TRUE(Control("ScanButton").Visible());
    // A true reject setting is not touched; a false one takes the skip controls out of use.
    w.RejectButton()->SetVisible(false);
    w.SetMenuButtons();
    EXPECT_FALSE(w.RejectButton()->Visible());
    Store()["ShowRejectButton"] = false;
    // Shown again first, so that the false setting has something to change.
    w.RejectButton()->SetVisible(true);
    w.SetMenuButtons();
    EXPECT_FALSE(w.RejectButton()->Visible());
    EXPECT_FALSE(w.RejectTextButton()->Enabled());
    EXPECT_EQ(w.RejectTextButton()->Text(), "");
}

TEST_F(SettingsPagesTest, MissingControlEndsTheArrangementBeforeAnythingMoves) {
    Start();
    const int left = Control("CoinOpButton").Left();
    // Moved 3 off its place, so the arrangement would put it back if it got that far. Finding it
    // still at left + 3 after the exception shows that it was not placed before the missing
    // control was noticed.
    Control("CoinOpButton").SetLeft(left + 3);
    Unregister("BgmButton");
    EXPECT_THROW(Window().RefreshMenu1(), platform::NilObjectException);
    EXPECT_EQ(Control("CoinOpButton").Left(), left + 3);
}

// ---- display options ----

TEST_F(SettingsPagesTest, DisplaySwitchesStoreTheirKeys) {
    Start();
    // The control and its key are listed apart because the names do not always agree:
    // ShowAdsButton stores ShowAds, while ShowCloseButton stores a key of the same name.
    struct Case {
        const char* control;
        const char* key;
    };
    for (Case c :
         {Case{"ShowCloseButton", "ShowCloseButton"},
          Case{"CloseButtonShutsdown", "CloseButtonShutsdown"}, Case{"ShowAdsButton", "ShowAds"},
          Case{"ShowVideoButton", "ShowVideo"}, Case{"ShowBackImageButton", "ShowBackImage"},
          Case{"ShowLogoButton", "ShowLogo"}}) {
        auto& s = Control<FlatToggleSwitch>(c.control);
        // Setting true and then false makes at least one real change, whatever the switch started
        // with.
        for (bool v : {true, false}) {
            s.SetValue(v);
            EXPECT_EQ(Stored(c.key).GetType(), Variant::Type::Boolean) << c.key;
            EXPECT_EQ(Stored(c.key).BooleanValue(), v) << c.key;
        }
    }
    // The exit button follows only at the next SetMenuButtons.
    EXPECT_TRUE(Control("ExitButton").Visible());
}

TEST_F(SettingsPagesTest, RejectSwitchTakesTheSkipControlsOutAndBack) {
    Start();
    MainWindow& w = Window();
    // The text is replaced so that the end of the test can tell restoring from resetting: turning
    // the switch on again writes "NEXT" and does not bring back "SKIP".
    w.RejectTextButton()->SetText("SKIP");  // as a language file would
    auto& s = Control<FlatToggleSwitch>("ShowRejectButton");
    s.SetValue(false);
    EXPECT_FALSE(Stored("ShowRejectButton").BooleanValue());
    EXPECT_FALSE(w.RejectButton()->Visible());
    EXPECT_FALSE(w.RejectTextButton()->Enabled());
    EXPECT_EQ(w.RejectTextButton()->Text(), "");
    // The canvas stays visible; only the button and the text on it are taken out of use.
    EXPECT_TRUE(Control("RejectCanvas").Visible());
    s.SetValue(true);
    EXPECT_TRUE(w.RejectButton()->Visible());
    EXPECT_TRUE(w.RejectTextButton()->Enabled());
    EXPECT_EQ(w.RejectTextButton()->Text(), "NEXT");
}

// ---- picture choosers ----

TEST_F(SettingsPagesTest, PictureChoosersStoreAPngPathUnderTheStylesKey) {
    Start();
    // The PNG type is set up before the chooser is opened, as its filter is checked for image/png
    // below.
    PngFiletype::_Initialize();
    MainWindow& w = Window();
    const std::string program = (root_ / "program").string();
    // The style in force decides which key the chosen path goes to. The other style's key is
    // checked as well, since it has to stay empty.
    Store()["NavStyle"] = "jukebox";
    // The capital ending shows that the extension is matched without regard to case, and that the
    // path is stored just as it was chosen.
    Driver().QueueDialogReply({0, "/pics/Back.PNG"});
    w.SelectBackImageButton_Pressed(nullptr);
    Driver().RunPending();  // the file is looked at on a worker
    EXPECT_EQ(Stored("JukeboxBackImage").StringValue(), "/pics/Back.PNG");
    EXPECT_EQ(Stored("HomeBackImage").StringValue(), "");
    ASSERT_EQ(Driver().DialogRequests().size(), 1u);
    const auto& r = Driver().DialogRequests()[0];
    EXPECT_EQ(r.title, "Select a PNG image");
    EXPECT_NE(r.filter.find("image/png"), std::string::npos);
    EXPECT_TRUE(SameFolder(r.initialFolder, fs::path(program) / "Background images"))
        << r.initialFolder;
    // The dialog is pointed at this folder without the folder being created.
    EXPECT_FALSE(fs::exists(fs::path(program) / "Background images"));

    Store()["NavStyle"] = "home";
    Driver().QueueDialogReply({0, "/pics/logo.png"});
    w.SelectLogoImageButton_Pressed(nullptr);
    Driver().RunPending();  // the file is looked at on a worker
    EXPECT_EQ(Stored("HomeLogoImage").StringValue(), "/pics/logo.png");
    EXPECT_EQ(Stored("JukeboxLogoImage").StringValue(), "");
    EXPECT_TRUE(
        SameFolder(Driver().DialogRequests()[1].initialFolder, fs::path(program) / "Logo images"));

    // Not a PNG name, or cancelled: nothing stored.
    Driver().QueueDialogReply({0, "/pics/logo2.jpg"});
    w.SelectLogoImageButton_Pressed(nullptr);
    // Both refused replies are handled before the pending work is run, so one check covers them.
    // The path stored earlier has to survive.
    Driver().QueueDialogReply({-1, ""});
    w.SelectLogoImageButton_Pressed(nullptr);
    Driver().RunPending();  // the file is looked at on a worker
    EXPECT_EQ(Stored("HomeLogoImage").StringValue(), "/pics/logo.png");
    // Refusing a choice must not leave an error in the driver's list of unhandled ones.
    EXPECT_TRUE(Driver().Unhandled().empty());
}

// All three paths end in .png, so the name alone would let them through; what turns them away is
// the kind or the size of the file behind the name.
TEST_F(SettingsPagesTest, PictureChoosersTakeNoFifoDeviceOrOverlongFile) {
    Start();
    PngFiletype::_Initialize();
    MainWindow& w = Window();
    Store()["NavStyle"] = "jukebox";
    // Opening a FIFO for reading normally waits until a writer appears, so a chooser that simply
    // opened the file could hang.
    test::WaitingFifo fifo((root_ / "fifo.png").string());
    const std::string huge = (root_ / "huge.png").string();
    // The file has to exist before resize_file can stretch it. The new size is a single byte over
    // the limit, which tests the boundary itself.
    std::ofstream(huge) << "png";
    fs::resize_file(huge, platform::Picture::kMaxFileBytes + 1);  // sparse
    const std::string device = (root_ / "null.png").string();
    // The link has a picture's name, but what it leads to is a character device and not a regular
    // file.
    fs::create_symlink("/dev/null", device);
    for (const std::string& path : {fifo.Path(), huge, device}) {
        SCOPED_TRACE(path);
        Driver().QueueDialogReply({0, path});
        w.SelectBackImageButton_Pressed(nullptr);
        Driver().RunPending();  // the file is looked at on a worker
        // Nothing is stored in any round, so the empty value holds for each path without a reset
        // in between.
        EXPECT_EQ(Stored("JukeboxBackImage").StringValue(), "");
    }
    // Stored before, a FIFO is painted as the built-in background without waiting on it.
    Store()["JukeboxBackImage"] = fifo.Path();
    Store()["ShowBackImage"] = true;
    Driver().Render(w);
    // False means that no reader was found waiting on the FIFO after the page was drawn.
    EXPECT_FALSE(fifo.LetAReaderGo());
}

TEST_F(SettingsPagesTest, PictureChooserWithoutAStoreEndsSilently) {
    Start();
    // Preferences() returns a reference that can be assigned, so this drops the store itself.
    // Store() and Stored() would dereference null from here on, which is why nothing but the
    // absence of an exception is checked.
    PreferencesModule::Preferences() = nullptr;
    Driver().QueueDialogReply({0, "/pics/Back.png"});
    EXPECT_NO_THROW(Window().SelectBackImageButton_Pressed(nullptr));
}

// ---- pictures of the pages ----

// Faces of distinct colours with a white frame, so the pictures show each button's place.
void WriteFaces(const fs::path& resources) {
    // File names without their .png ending. The position in the list decides a face's colour, so
    // changing the order changes the colours but not that they differ.
    const char* names[] = {"Back800",       "Forward800", "FlashDrive800", "titlecards800",
                           "Display800",    "Confirm800", "CoinOp800",     "FolderMusic800",
                           "FullScreen800", "power800",   "Clock800",      "Pin800",
                           "Enable800",     "menu800",    "Language800",   "PlusFlatBlue",
                           "MinusFlatBlue"};
    int n = 0;
    for (const char* name : names) {
        platform::Picture p(64, 64);
        auto g = p.Graphics();
        g->SetDrawingColor(platform::Color::RGB(255, 255, 255));
        g->FillRectangle(0, 0, 64, 64);
        // Red rises by 12 with each face, which alone keeps the colours apart. Face 0 is (40, 90,
        // 200) and face 16 is (232, 108, 40). The list can grow by one name; at n = 18 red would
        // be 256 and leave the range of a colour channel.
        g->SetDrawingColor(platform::Color::RGB(40 + 12 * n, 90 + 9 * (n % 7), 200 - 10 * n));
        // Painted over the white square, leaving a frame 4 wide on each side of the 64 by 64
        // picture.
        g->FillRectangle(4, 4, 56, 56);
        p.Save(platform::FolderItem::FromPath((resources / (std::string(name) + ".png")).string()),
               platform::Picture::Formats::PNG);
        ++n;
    }
}

// Drops the top byte, so colours are compared without their alpha: 0xFFFFFFFF and 0x00FFFFFF count
// as the same white.
uint32_t Rgb(const platform::Ref<platform::Picture>& shot, int x, int y) {
    return shot->PixelAt(x, y) & 0xFFFFFF;
}
uint32_t Rgb(platform::Color c) { return c.ToInteger() & 0xFFFFFF; }

// What the shown switches, value bars and selection buttons of the current page draw: a
// switch's knob at the end its value says, a bar's fill up to its value's share, the chosen
// segment in the on colour. Returns the names of the controls looked at.
std::set<std::string> ExpectControlsDrawnAsValues(MainWindow& window,
                                                  const platform::Ref<platform::Picture>& shot) {
    // Starts with the window's own controls, and the loop below appends the children of each
    // entry, so nested controls are reached at any depth. It goes by index and reads the size anew
    // each time, because appending can move the vector's storage and would invalidate iterators.
    std::vector<DesktopUIControl*> all(window.Controls().begin(), window.Controls().end());
    for (size_t i = 0; i < all.size(); ++i)
        all.insert(all.end(), all[i]->Children().begin(), all[i]->Children().end());
    std::set<std::string> seen;
    for (DesktopUIControl* c : all) {
        // Controls that are not on show have no pixels in the picture to compare.
        if (!c->IsShown()) continue;
        // Window coordinates are needed here, as the list holds nested controls whose Left and Top
        // would count from their parent.
        const int x = c->WindowLeft(), y = c->WindowTop() + 3, w = c->Width();
        if (auto* sw = dynamic_cast<FlatToggleSwitch*>(c)) {
            const uint32_t knob = Rgb(sw->ButtonColor());
            // Each end has the knob's colour exactly when the value says so. A switch 60 wide at x
            // = 100 is read at 157 and 103. Checking both ends also catches a knob that is still
            // on its way between them, so the slide has to be over before the picture is taken.
            EXPECT_EQ(Rgb(shot, x + w - 3, y) == knob, sw->Value()) << sw->Name() << " right end";
            EXPECT_EQ(Rgb(shot, x + 3, y) == knob, !sw->Value()) << sw->Name() << " left end";
        } else if (auto* bar = dynamic_cast<FlatValueBar*>(c)) {
            // Multiplies before dividing, since integer division first would give 0 for any value
            // below the maximum. A bar 200 wide at 50 of 100 reaches x + 100, and is read at x +
            // 92 for the fill and x + 104 for the rest. The max and min keep both points inside
            // the bar.
            const int reach = x + w * bar->Value() / bar->Maximum();
            EXPECT_EQ(Rgb(shot, std::max(x + 3, reach - 8), y), Rgb(bar->ForeColor())) << bar->Name();
            EXPECT_EQ(Rgb(shot, std::min(x + w - 4, reach + 4), y), Rgb(bar->BackColor()))
                << bar->Name();
        } else if (auto* sel = dynamic_cast<FlatSelectionButton*>(c)) {
            const platform::Ref<DesktopCanvas> segments[] = {sel->Button1(), sel->Button2(),
                                                             sel->Button3(), sel->Button4()};
            for (int v = 1; v <= 4; ++v) {
                // Values count from 1 and the array from 0. A value outside 1 to 4, such as 7
                // rows, matches no segment, so all four are then expected in the off colour.
                const auto& b = segments[v - 1];
                EXPECT_EQ(Rgb(shot, b->WindowLeft() + b->Width() / 2, b->WindowTop() + 3),
                          Rgb(v == sel->Value() ? sel->OnColor() : sel->OffColor()))
                    << sel->Name() << " segment " << v;
            }
        } else {
            // Other kinds are left out of the result, but their children are already in the list
            // and still get their turn.
            continue;
        }
        // The names let the caller check that controls were really looked at; a page that showed
        // none would otherwise pass without a single comparison.
        seen.insert(c->Name());
    }
    return seen;
}

TEST_F(SettingsPagesTest, MenuAndMenuEditorPagesRender) {
    // The faces are on disk before the window is built, so that its pictures can be taken from
    // them.
    WriteFaces(root_ / "program" / "Resources");
    Start();
    // On the menu editor: one button hidden in the jukebox style, one switch of the home
    // column off; its back button leads to the menu, which follows.
    ShowPage(13);
    Control<FlatToggleSwitch>("ShowJukeboxImportButton").SetValue(false);
    Control<FlatToggleSwitch>("ShowHomeBgmButton").SetValue(false);
    Driver().Advance(1000);  // the switches' knobs slide to their ends
    // Lies outside the fixture's temporary home, so the saved pictures can still be looked at
    // after the test.
    fs::path out = fs::temp_directory_path() / "zelvora-settings-pages";
    fs::create_directories(out);
    TapCentre("Backbtn10");
    ASSERT_EQ(Page(), 1);
    EXPECT_TRUE(Driver().SavePng(Window(), (out / "menu.png").string()));
    // Each shown menu button draws its own face over its whole place (the white frame at its
    // corner, a colour no other button has in its middle); the grid closes the gap of a hidden one.
    auto shot = Driver().Render(Window());
    // A point taken to be clear of the buttons; a button whose middle has this colour has not
    // drawn its face.
    const uint32_t background = Rgb(shot, 500, 400);
    std::set<uint32_t> faces;
    for (const auto& e : settings::MenuGrid()) {
        auto& b = Control(e.button);
        const uint32_t middle = Rgb(shot, b.Left() + b.Width() / 2, b.Top() + b.Height() / 2);
        if (!b.Visible()) continue;  // the grid closes its gap
        // Scaled from 64 to 127, the frame of 4 is about 8 wide, so points 2 in from the corners
        // fall inside it. Reading two opposite corners shows that the face fills the button's
        // whole place.
        EXPECT_EQ(Rgb(shot, b.Left() + 2, b.Top() + 2), 0xFFFFFFu) << e.button;
        EXPECT_EQ(Rgb(shot, b.Left() + b.Width() - 3, b.Top() + b.Height() - 3), 0xFFFFFFu)
            << e.button;
        EXPECT_NE(middle, background) << e.button;
        // insert reports false for a colour that is already in the set, which means that two
        // buttons show the same face.
        EXPECT_TRUE(faces.insert(middle).second) << e.button << " shows another button's face";
    }
    EXPECT_FALSE(Control("ImportButton").Visible());

    ShowPage(13);
    EXPECT_TRUE(Driver().SavePng(Window(), (out / "menu-editor.png").string()));
    // The two columns are independent: the home switch for this button is off while the jukebox
    // one stays on.
    EXPECT_FALSE(Control<FlatToggleSwitch>("ShowHomeBgmButton").Value());
    EXPECT_TRUE(Control<FlatToggleSwitch>("ShowJukeboxBgmButton").Value());
    auto editor = ExpectControlsDrawnAsValues(Window(), Driver().Render(Window()));
    for (const std::string& key : settings::MenuEditorKeys())
        EXPECT_EQ(editor.count(key + "Button"), 1u) << key << " not drawn on the editor page";
    ShowPage(18);
    EXPECT_TRUE(Driver().SavePng(Window(), (out / "display-options.png").string()));
    // This page has no list of expected names, so the check is just that at least one control was
    // compared.
    EXPECT_FALSE(ExpectControlsDrawnAsValues(Window(), Driver().Render(Window())).empty());
    ShowPage(3);
    EXPECT_TRUE(Driver().SavePng(Window(), (out / "card-settings.png").string()));
    EXPECT_FALSE(ExpectControlsDrawnAsValues(Window(), Driver().Render(Window())).empty());
}

}  // namespace
}  // namespace settingstest
