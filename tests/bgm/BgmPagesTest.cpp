// The background-music pages: the page buttons, the weekday switches and the genre page.
#include "BgmFixture.h"
#include "bgm/BgmClock.h"
#include "bgm/BgmClockSettings.h"
#include "controls/FlatToggleButton.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopListBox.h"
#include "platform/ui/DesktopPagePanel.h"

namespace {

// Makes the preference store before anything calls Window(), so the window is built with an empty
// store in place. Handlers are mostly called directly as members; only the tests that use
// Driver().Tap go through hit testing.
class PagesTest : public bgmtest::BgmWindowTest {
  protected:
    void SetUp() override {
        bgmtest::BgmWindowTest::SetUp();
        MakePrefs();
    }
    int Page() { return Window().PagePanel1()->SelectedPanelIndex(); }
    std::vector<std::string> Rows(const platform::Ref<platform::DesktopListBox>& l) {
        std::vector<std::string> rows;
        for (int i = 0; i < l->RowCount(); ++i) rows.push_back(l->CellTextAt(i, 0));
        return rows;
    }
};
using V = std::vector<std::string>;

TEST_F(PagesTest, PageButtonsLeadWhereTheyShould) {
    MainWindow& w = Window();
    struct Case {
        const char* what;
        bool (MainWindow::*press)(platform::DesktopUIControl*, int, int);
        int from, to;
    };
    // The page numbers are panel indexes of PagePanel1. In each row from and to differ, so a
    // handler that leaves the page alone fails its row.
    const Case cases[] = {
        {"BgmButton", &MainWindow::BgmButton_MouseDown, 1, 10},
        {"BgmDaysButton", &MainWindow::BgmDaysButton_MouseDown, 10, 6},
        {"MenuButton11", &MainWindow::MenuButton11_MouseDown, 10, 11},
        {"Backbtn4", &MainWindow::Backbtn4_MouseDown, 10, 1},
        {"Backbtn2", &MainWindow::Backbtn2_MouseDown, 6, 10},
        {"Backbtn1", &MainWindow::Backbtn1_MouseDown, 11, 10},
    };
    int writes = 0;
    // The listener holds a reference to the local writes, so it has to be taken off again before
    // this test returns.
    Prefs().SetChangeListener([&writes] { ++writes; });
    for (const Case& c : cases) {
        w.PagePanel1()->SetSelectedPanelIndex(c.from);
        EXPECT_TRUE((w.*c.press)(nullptr, 1, 1)) << c.what;
        EXPECT_EQ(Page(), c.to) << c.what;
    }
    Prefs().SetChangeListener(nullptr);
    EXPECT_EQ(writes, 0);  // the page buttons store nothing
}

TEST_F(PagesTest, WeekdaySwitchesWriteTheirDay) {
    MainWindow& w = Window();
    const std::pair<const char*, platform::Ref<FlatToggleButton>> days[] = {
        {"Sunday", w.SundayToggleButton()},     {"Monday", w.MondayToggleButton()},
        {"Tuesday", w.TuesdayToggleButton()},   {"Wednesday", w.WednesdayToggleButton()},
        {"Thursday", w.ThursdayToggleButton()}, {"Friday", w.FridayToggleButton()},
        {"Saturday", w.SaturdayToggleButton()},
    };
    for (const auto& [key, toggle] : days) {
        // Each key is read before its own switch is touched but after the earlier ones were. At
        // Tuesday, Sunday and Monday have already been switched, so a switch that wrote a later
        // day's key would show here too.
        EXPECT_TRUE(Prefs().Get(key).IsNil()) << key;  // building wrote nothing
        toggle->SetValue(false);
        EXPECT_EQ(Prefs().Get(key).GetType(), platform::Variant::Type::Boolean) << key;
        EXPECT_FALSE(Prefs()[key].BooleanValue()) << key;
        toggle->SetValue(true);
        EXPECT_TRUE(Prefs()[key].BooleanValue()) << key;
    }
    // A touch on the days page flips Wednesday and its key.
    w.PagePanel1()->SetSelectedPanelIndex(6);
    // The loop left Wednesday on, so a single tap must turn it off. Page 6 is selected first
    // because the tap goes to window coordinates, 50 px inside the switch.
    auto wed = w.WednesdayToggleButton();
    Driver().Tap(w, wed->WindowLeft() + 50, wed->WindowTop() + 50);
    EXPECT_FALSE(wed->Value());
    EXPECT_FALSE(Prefs()["Wednesday"].BooleanValue());
}

TEST_F(PagesTest, StartStepSwitchesOffTheClocksHours) {
    // Only hour 7 is stored as false, so the two checks below tell a loaded value from one default
    // shared by all hours.
    for (int h = 0; h < 24; ++h) Prefs()["Bgm" + std::to_string(h)] = h != 7;
    bgm::LoadClockSettings(Window());
    EXPECT_FALSE(Window().BgmClock1()->ToggleButton7()->Value());
    EXPECT_TRUE(Window().BgmClock1()->ToggleButton8()->Value());
}

// Adds a catalog to the pages: three genre names, of which Jazz has no track, and a stored choice
// of 70s, 80s and 90s that shares no name with them. Rows from the choice and rows from the
// catalog can therefore not be mistaken for each other.
class GenrePageTest : public PagesTest {
  protected:
    void SetUp() override {
        PagesTest::SetUp();
        auto genres = platform::New<platform::Dictionary>();
        // Only the keys matter to the page; the values stay nil. The keys appear in the list box
        // in the order they are set here, so row 0 is Rock, 1 is Pop and 2 is Jazz.
        for (const char* g : {"Rock", "Pop", "Jazz"}) genres->SetValue(g, platform::Variant());
        Window().GenreList = genres;
        MainWindow::Doc = platform::New<platform::XmlDocument>();
        MainWindow::Doc->LoadXml(
            std::string("<Catalog><Track Genre=\"Rock\" Path=\"/r.mp3\"/><Track Genre=\"Pop\" "
                        "Path=\"/p.mp3\"/></Catalog>"));
        Prefs()["BgmGenres"] = "70s,80s,90s";
        Prefs()["AllBgmGenres"] = false;
    }
    void Open() { EXPECT_TRUE(Window().MenuButton12_MouseDown(nullptr, 1, 1)); }
    void Back() { EXPECT_TRUE(Window().Backbtn3_MouseDown(nullptr, 1, 1)); }
    // Add and Remove expect false from their handlers, whereas Open and Back expect true.
    void Add() { EXPECT_FALSE(Window().AddGenreButton_MouseDown(nullptr, 1, 1)); }
    void Remove() { EXPECT_FALSE(Window().RemoveGenreButton_MouseDown(nullptr, 1, 1)); }
};

TEST_F(GenrePageTest, OpeningShowsTheChoiceAndTheCatalog) {
    Open();
    EXPECT_EQ(Page(), 7);
    EXPECT_EQ(Rows(Window().BgmListBox()), (V{"70s", "80s", "90s"}));
    EXPECT_EQ(Rows(Window().AllBgmListBox()), (V{"Rock", "Pop", "Jazz"}));
    // Changing the store alone does not touch the rows; opening the page again reads it. The
    // catalog side must still have 3 rows, not 6.
    Prefs()["BgmGenres"] = "";
    Open();  // rebuilt, not extended
    EXPECT_TRUE(Rows(Window().BgmListBox()).empty());
    EXPECT_EQ(Rows(Window().AllBgmListBox()).size(), 3u);
}

TEST_F(GenrePageTest, AddRemoveAndBackStoreTheList) {
    Prefs()["BgmGenres"] = "";
    Open();
    auto all = Window().AllBgmListBox();
    auto chosen = Window().BgmListBox();
    all->SetSelectedRowIndex(0);
    Add();
    all->SetSelectedRowIndex(1);
    Add();
    Add();  // already there
    EXPECT_EQ(Rows(chosen), (V{"Rock", "Pop"}));
    // Puts the row in directly, past the check in the add handler, to get a spelling the catalog
    // does not have.
    chosen->AddRow("JAZZ");
    all->SetSelectedRowIndex(2);
    Add();  // Jazz matches JAZZ whatever the case
    EXPECT_EQ(Rows(chosen), (V{"Rock", "Pop", "JAZZ"}));

    // Removing works on the selection in the chosen list, not on the one in the catalog list,
    // which still stands at row 2.
    chosen->SetSelectedRowIndex(2);
    Remove();
    chosen->SetSelectedRowIndex(-1);
    Remove();  // nothing chosen: nothing happens
    EXPECT_EQ(Rows(chosen), (V{"Rock", "Pop"}));

    Back();
    EXPECT_EQ(Page(), 10);
    // Back joins the rows with commas in row order and then rebuilds BgmList from the catalog, so
    // Rock's /r.mp3 comes before Pop's /p.mp3.
    EXPECT_EQ(Prefs()["BgmGenres"].StringValue(), "Rock,Pop");
    EXPECT_EQ(Window().BgmList.Items(), (V{"/r.mp3", "/p.mp3"}));  // rebuilt at once
}

TEST_F(GenrePageTest, StoredTexts) {
    struct Case {
        V rows;
        const char* stored;
    };
    // A list with one empty row is stored as the same text as a list without rows. Emptying the
    // key and opening the page before each case clears the rows left by the case before.
    const Case cases[] = {{{}, ""}, {{"Rock"}, "Rock"}, {{"Rock", "Pop"}, "Rock,Pop"}, {{""}, ""}};
    for (const Case& c : cases) {
        Prefs()["BgmGenres"] = "";
        Open();
        for (const std::string& r : c.rows) Window().BgmListBox()->AddRow(r);
        Back();
        EXPECT_EQ(Prefs()["BgmGenres"].StringValue(), c.stored);
    }
}

// An empty row would be stored as an empty genre name ("80s,90s,,Rock").
TEST_F(GenrePageTest, AddWithNothingChosenAddsNothing) {
    Open();
    // Row -1 means no selection. Two presses must leave both the rows and the text stored by Back
    // as they were.
    Window().AllBgmListBox()->SetSelectedRowIndex(-1);
    Add();
    Add();
    EXPECT_EQ(Rows(Window().BgmListBox()), (V{"70s", "80s", "90s"}));
    Back();
    EXPECT_EQ(Prefs()["BgmGenres"].StringValue(), "70s,80s,90s");
}

TEST_F(GenrePageTest, TheTickPairSwitchesTheModeOnEveryTap) {
    MainWindow& w = Window();
    auto allBox = w.AllGenresTickBox();
    auto selBox = w.SelectedGenresTickBox();
    // The pair is set by hand to match the stored AllBgmGenres = false, so the first tap starts
    // from a consistent state. The two boxes must stay opposite: a tap on either one turns both
    // over, and the chosen list with its two buttons is enabled only while selected genres are in
    // use.
    allBox->SetValue(false);
    selBox->SetValue(true);
    Open();
    // A tap on the selected box, already on: all genres from now on.
    Driver().Tap(w, selBox->WindowLeft() + 30, selBox->WindowTop() + 30);
    EXPECT_FALSE(selBox->Value());
    EXPECT_TRUE(allBox->Value());
    EXPECT_TRUE(Prefs()["AllBgmGenres"].BooleanValue());
    EXPECT_FALSE(w.BgmListBox()->Enabled());
    EXPECT_FALSE(w.AddGenreButton()->Enabled());
    EXPECT_FALSE(w.RemoveGenreButton()->Enabled());
    // A tap on the all-genres box: the chosen list again, editable.
    Driver().Tap(w, allBox->WindowLeft() + 30, allBox->WindowTop() + 30);
    EXPECT_FALSE(allBox->Value());
    EXPECT_TRUE(selBox->Value());
    EXPECT_FALSE(Prefs()["AllBgmGenres"].BooleanValue());
    EXPECT_TRUE(w.BgmListBox()->Enabled());
    EXPECT_TRUE(w.AddGenreButton()->Enabled());
    EXPECT_TRUE(w.RemoveGenreButton()->Enabled());
}

TEST_F(GenrePageTest, OpeningWithoutACatalogFailsAfterTheChoice) {
    Window().GenreList = nullptr;
    // Calls the handler directly because Open() expects a normal return. The checks after it fix
    // the order of the handler's steps: the page is switched and the chosen rows are filled before
    // the missing GenreList throws, so only the catalog list stays empty.
    EXPECT_THROW(Window().MenuButton12_MouseDown(nullptr, 1, 1), platform::NilObjectException);
    EXPECT_EQ(Page(), 7);
    EXPECT_EQ(Rows(Window().BgmListBox()), (V{"70s", "80s", "90s"}));
    EXPECT_TRUE(Rows(Window().AllBgmListBox()).empty());
}

}  // namespace
