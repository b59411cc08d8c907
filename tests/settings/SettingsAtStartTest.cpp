// The stored settings carried into the window at start, on the offscreen backend: the window,
// credit and row settings, the style and card settings, the player and background-music
// settings, the popular list and the language file, and how a failing step ends the loader.
#include <functional>
#include <string>

#include "SettingsFixture.h"
#include "controls/FlatSelectionButton.h"
#include "controls/FlatToggleButton.h"
#include "controls/FlatToggleSwitch.h"
#include "controls/FlatValueBar.h"
#include "keyboard/Keyboard.h"
#include "language/LanguageLines.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Pair.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "player/Player.h"

using platform::DesktopLabel;
using platform::DesktopUIControl;

namespace settingstest {
namespace {

class SettingsAtStartTest : public SettingsTest {
  protected:
    // Starts on a stored file (the terms agreed) holding the given members.
    void StartWith(const std::string& members) {
        // The comma is added only when there are members, which keeps the JSON valid: "Lines": 3
        // gives {"GameState": true, "Lines": 3}, and no members give {"GameState": true}. Keys
        // left out stay absent, since the defaults are not filled in for a stored file.
        WritePrefFile("{\"GameState\": true" + (members.empty() ? "" : ", " + members) + "}");
        GetSettings();
    }
    // Finds a control of the window by name. A name that is not found throws with that name in the
    // message, so the test reports it and does not go through a null pointer.
    template <class T>
    T& Control(const std::string& name) {
        auto c = Window().Lookup<T>(name);
        if (!c) throw platform::NilObjectException(name + " is missing");
        return *c;
    }
    std::string LabelText(const std::string& name) { return Control<DesktopLabel>(name).Text(); }
    bool Toggle(const std::string& name) { return Control<FlatToggleButton>(name).Value(); }
    bool Switch(const std::string& name) { return Control<FlatToggleSwitch>(name).Value(); }
    bool Enabled(const std::string& name) { return Control<DesktopUIControl>(name).Enabled(); }
    int Page() { return Window().PagePanel1()->SelectedPanelIndex(); }
};

// ---- window, credits and tile rows ----

TEST_F(SettingsAtStartTest, FirstRunWindowCreditsAndRows) {
    GetSettings();
    MainWindow& w = Window();
    EXPECT_EQ(w.MinimumWidth(), 898);
    EXPECT_FALSE(w.FullScreen());
    EXPECT_EQ(LabelText("CreditLabel"), "0");
    EXPECT_EQ(LabelText("CreditLabel2"), "0");
    EXPECT_EQ(w.TileLines, 2);
    EXPECT_EQ(w.TileRowsButton()->Value(), 2);
}

TEST_F(SettingsAtStartTest, MinimumWidthFollowsTheStoredStyleOnly) {
    struct Case {
        const char* members;
        int width;
    };
    // Only jukebox, in any case, gives 898. The last case has no style at all and gets 780, unlike
    // a first run, where the default style is jukebox.
    for (Case c : {Case{"\"NavStyle\": \"JukeBox\"", 898}, Case{"\"NavStyle\": \"home\"", 780},
                   Case{"\"NavStyle\": \"kiosk\"", 780}, Case{"", 780}}) {
        SCOPED_TRACE(c.members);
        // The framework sets the fixture up once per test, so each case takes the window down and
        // builds a fresh one, or settings from the case before would carry over. The last SetUp is
        // matched by the framework's own TearDown.
        TearDown();
        SetUp();
        StartWith(c.members);
        EXPECT_EQ(Window().MinimumWidth(), c.width);
    }
}

TEST_F(SettingsAtStartTest, FullScreenOnlyForTheWordTrue) {
    struct Case {
        const char* members;
        bool full;
    };
    // The value is compared as text without regard to case, so the boolean true and the string
    // "TRUE" both count, while the number 1 does not.
    for (Case c :
         {Case{"\"FullScreen\": \"TRUE\"", true}, Case{"\"FullScreen\": \"false\"", false},
          Case{"\"FullScreen\": 1", false}, Case{"\"FullScreen\": true", true}, Case{"", false}}) {
        SCOPED_TRACE(c.members);
        TearDown();
        SetUp();
        StartWith(c.members);
        EXPECT_EQ(Window().FullScreen(), c.full);
    }
}

TEST_F(SettingsAtStartTest, CreditsAndRowsAsStored) {
    StartWith("\"Credit\": 12, \"Lines\": 3");
    EXPECT_EQ(LabelText("CreditLabel"), "12");
    EXPECT_EQ(LabelText("CreditLabel2"), "12");
    EXPECT_EQ(Window().TileLines, 3);
    EXPECT_EQ(Window().TileRowsButton()->Value(), 3);
}

TEST_F(SettingsAtStartTest, MissingCreditLabelSkipsBothLabelsOnly) {
    // Controls are looked up while the settings load, so this has to come before StartWith.
    Unregister("CreditLabel");
    StartWith("\"Credit\": 12, \"Lines\": 4");
    EXPECT_EQ(LabelText("CreditLabel2"), "0") << "the second label is not reached";
    EXPECT_EQ(Window().TileLines, 4) << "the loader goes on";
}

// A damaged or hand-edited file: each number reaches its control held to the control's range,
// and the store holds what is in use, so that what is saved reads back the same. An absent
// number reads as 0: absent rows are held to the selector's first segment, an absent credit
// shows nothing.
TEST_F(SettingsAtStartTest, NumbersAreHeldToTheRangesOfTheirControls) {
    using Used = std::function<std::string()>;
    // Returns a reader, not a value: the control is looked up when the reader is called, after the
    // window has been rebuilt for its case.
    auto bar = [this](const char* name) {
        return [this, name] { return std::to_string(Control<FlatValueBar>(name).Value()); };
    };
    // Gives the window's row count and the selector's value together, as in "4 4", so a limit
    // applied to only one of them shows.
    const Used rows = [this] {
        return std::to_string(Window().TileLines) + " " +
               std::to_string(Window().TileRowsButton()->Value());
    };
    const Used credit = [this] { return LabelText("CreditLabel") + " " + LabelText("CreditLabel2"); };
    // One coin at input 1: the worth it shows, then the credit after it.
    const Used coin = [this] {
        // Read before the coin goes in, so the text pairs the worth shown with the credit it
        // produced: from credit 0, a stored worth of 250 gives "100 100".
        const std::string shown = LabelText("CreditValueLabel1");
        Driver().Type(Window(), "\u00BE");
        return shown + " " + Stored("Credit").StringValue();
    };
    const Used volume = [this] {
        // The player's volume, then the bar's value, which run on different scales: a stored 300
        // gives 256 in the player and 100 on the bar.
        return std::to_string(Window().Player1()->Volume()) + " " +
               std::to_string(Control<FlatValueBar>("VolumeBar").Value());
    };
    // The list after one pick of track 7.
    const Used pick = [this] {
        // The pick adds one to the count of track 7. A count already at 2147483647 has to stay
        // there and not wrap round to a negative number.
        Window().AddToPopular("7");
        return std::to_string(Window().Popular->Value("7").IntegerValue());
    };
    struct Case {
        std::string members;
        const char* key;
        Used used;
        // The text the reader should return, and the text the store should hold afterwards. They
        // differ where the stored form does, as with Volume.
        std::string inUse, stored;
    };
    const Case cases[] = {
        {"\"TileSpacing\": 2147483647", "TileSpacing", bar("TileSpacingBar"), "100", "100"},
        {"\"TileSpacing\": -2147483648", "TileSpacing", bar("TileSpacingBar"), "0", "0"},
        {"\"TileSize\": 1500", "TileSize", bar("trackHeightBar"), "1000", "1000"},
        {"\"TileSize\": 1000", "TileSize", bar("trackHeightBar"), "1000", "1000"},
        {"\"TileSize\": 1001", "TileSize", bar("trackHeightBar"), "1000", "1000"},
        {"\"TileWidth\": -1", "TileWidth", bar("TrackWidthBar"), "0", "0"},
        {"\"TileWidth\": 1000", "TileWidth", bar("TrackWidthBar"), "1000", "1000"},
        {"\"TileWidth\": 1001", "TileWidth", bar("TrackWidthBar"), "1000", "1000"},
        {"\"Lines\": 5", "Lines", rows, "4 4", "4"},
        {"\"Lines\": -1", "Lines", rows, "1 1", "1"},
        {"", "Lines", rows, "1 1", "1"},
        {"", "Credit", credit, " ", ""},
        {"\"Credit\": -3", "Credit", credit, "0 0", "0"},
        {"\"Credit\": 1.2e29", "Credit", credit, "2147483647 2147483647", "2147483647"},
        {"\"Credit\": 0, \"CoinVal1\": -5", "CoinVal1", coin, "0 0", "0"},
        {"\"Credit\": 0, \"CoinVal1\": 250", "CoinVal1", coin, "100 100", "100"},
        {"\"CoinVal6\": -1", "CoinVal6", [this] { return LabelText("CreditValueLabel6"); }, "0",
         "0"},
        {"\"ScrollAmount\": 1e12", "ScrollAmount", [] { return std::string(); }, "", "100000"},
        {"\"ScrollAmount\": -9", "ScrollAmount", [] { return std::string(); }, "", "0"},
        {"\"Volume\": 300", "Volume", volume, "256 100", "300"},
        {"\"Volume\": -7", "Volume", volume, "2 0", "-7"},
        {"\"Popular\": \"7,2147483647\"", "Popular", pick, "2147483647", "7,2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        TearDown();
        SetUp();
        StartWith(c.members);
        // The reader runs before the store is checked because the coin and pick readers change
        // settings themselves, so the stored text is the one left after their action.
        EXPECT_EQ(c.used(), c.inUse);
        EXPECT_EQ(Stored(c.key).StringValue(), c.stored);
    }
    // What the pick stored reads back at the next start.
    TearDown();
    SetUp();
    StartWith("\"Popular\": \"7,2147483647\"");
    EXPECT_EQ(pick(), "2147483647");
    // The text written by the pick is fed to another start, which shows that the largest count can
    // be both saved and parsed again.
    const std::string saved = Stored("Popular").StringValue();
    TearDown();
    SetUp();
    StartWith("\"Popular\": \"" + saved + "\"");
    EXPECT_EQ(Window().Popular->Value("7").IntegerValue(), 2147483647);
}

// ---- style, cards and navigation ----

TEST_F(SettingsAtStartTest, FirstRunStyleCardsAndNavigation) {
    GetSettings();
    MainWindow& w = Window();
    // The jukebox style uses page 0 and the home style page 9, and HomePage is set to the same
    // number as the selected panel.
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(w.HomePage, 0);
    EXPECT_EQ(w.Canvas1()->Height(), w.PagePanel1()->Height() - w.BottomPanel()->Height());
    EXPECT_TRUE(w.AutoManToggleButton()->Value());
    EXPECT_EQ(w.trackHeightBar()->Value(), 203);
    EXPECT_EQ(w.TrackWidthBar()->Value(), 169);
    EXPECT_EQ(w.TileSpacingBar()->Value(), 10);
    EXPECT_TRUE(Switch("NavToggleButton"));
}

TEST_F(SettingsAtStartTest, HomeStyleInAnyCaseShowsPageNine) {
    StartWith("\"NavStyle\": \"Home\"");
    MainWindow& w = Window();
    EXPECT_EQ(Page(), 9);
    EXPECT_EQ(w.HomePage, 9);
    // The window's layout fits the tile canvas to the right panel it lays out (a fifth of
    // the page), so the tiles end where the panel begins.
    EXPECT_EQ(w.Canvas1()->Width(), w.PagePanel1()->Width() - w.PagePanel1()->Width() / 5);
    EXPECT_EQ(w.Canvas1()->Left() + w.Canvas1()->Width(), w.RightPanel()->Left());
}

TEST_F(SettingsAtStartTest, CardSettingsGoInHeldToTheBarsAndOffSwitchesAreLeft) {
    StartWith(
        "\"AutoTitleCards\": false, \"TileSize\": 1500, \"TileWidth\": 10, "
        "\"NavigationMethod\": \"track\"");
    MainWindow& w = Window();
    EXPECT_FALSE(w.AutoManToggleButton()->Value());
    EXPECT_EQ(w.trackHeightBar()->Value(), 1000) << "above the bar's maximum: held to it";
    EXPECT_EQ(w.TrackWidthBar()->Value(), 10);
    EXPECT_EQ(w.TileSpacingBar()->Value(), 0) << "absent reads as 0";
    EXPECT_FALSE(Switch("NavToggleButton"));
    // Turning the switch off during the start must not rewrite the stored method.
    EXPECT_EQ(Stored("NavigationMethod").StringValue(), "track");
}

TEST_F(SettingsAtStartTest, EveryBarRaisesItsEventOnceEvenWhenTheValueStays) {
    int raised = 0;
    auto& event = Window().TrackWidthBar()->ValueChenged;
    // The present handler is dropped and a counting one bound before the start, since the event is
    // raised while the settings load.
    event.Unbind();
    event.Bind([&](FlatValueBar*) { ++raised; });
    StartWith("\"TileWidth\": 10");
    EXPECT_EQ(raised, 1);
}

TEST_F(SettingsAtStartTest, AlbumNavigationInAnyCaseTurnsTheSwitchOn) {
    StartWith("\"NavigationMethod\": \"ALBUM\"");
    EXPECT_TRUE(Switch("NavToggleButton"));
}

// ---- volume, player and background music ----

TEST_F(SettingsAtStartTest, FirstRunPlayerAndBackgroundMusic) {
    GetSettings();
    MainWindow& w = Window();
    EXPECT_EQ(w.Player1()->Volume(), 254);
    EXPECT_EQ(Control<FlatValueBar>("VolumeBar").Value(), 99);
    // The two tick boxes are opposites, and the genre list with its two buttons is enabled only
    // when selected genres are in use.
    EXPECT_TRUE(Toggle("AllGenresTickBox"));
    EXPECT_FALSE(Toggle("SelectedGenresTickBox"));
    for (const char* name : {"BgmListBox", "AddGenreButton", "RemoveGenreButton"})
        EXPECT_FALSE(Enabled(name)) << name;
    for (const char* day :
         {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"})
        EXPECT_TRUE(Toggle(std::string(day) + "ToggleButton")) << day;
}

TEST_F(SettingsAtStartTest, LowVolumeIsRaisedInThePlayerOnly) {
    // The player gets at least 2, so a stored 1 plays at 2 and shows 0 on the bar. The store keeps
    // 1, so loading alone does not alter the setting.
    StartWith("\"Volume\": 1");
    EXPECT_EQ(Window().Player1()->Volume(), 2);
    EXPECT_EQ(Control<FlatValueBar>("VolumeBar").Value(), 0);
    EXPECT_EQ(Stored("Volume").IntegerValue(), 1);
}

TEST_F(SettingsAtStartTest, SelectedGenresWhenNotAllGenres) {
    StartWith("\"AllBgmGenres\": false");
    EXPECT_FALSE(Toggle("AllGenresTickBox"));
    EXPECT_TRUE(Toggle("SelectedGenresTickBox"));
    for (const char* name : {"BgmListBox", "AddGenreButton", "RemoveGenreButton"})
        EXPECT_TRUE(Enabled(name)) << name;
}

TEST_F(SettingsAtStartTest, OnlyDaysOffOrAbsentSwitchTheirToggleOff) {
    // Friday is left out on purpose, to tell an absent day from Wednesday, which is stored as off.
    StartWith(
        "\"Monday\": true, \"Tuesday\": true, \"Wednesday\": false, \"Thursday\": true, "
        "\"Saturday\": true, \"Sunday\": true");
    for (const char* day : {"Monday", "Tuesday", "Thursday", "Saturday", "Sunday"})
        EXPECT_TRUE(Toggle(std::string(day) + "ToggleButton")) << day;
    EXPECT_FALSE(Toggle("WednesdayToggleButton"));
    EXPECT_FALSE(Toggle("FridayToggleButton")) << "an absent day reads as off";
}

// ---- popular list, menus and language ----

TEST_F(SettingsAtStartTest, FirstRunPopularHoldsTheSampleEntry) {
    GetSettings();
    auto& popular = Window().Popular;
    ASSERT_TRUE(popular);
    // The default text "10,3" is one pair, id 10 with count 3, and not two entries.
    ASSERT_EQ(popular->Count(), 1);
    EXPECT_EQ(popular->Value("10").IntegerValue(), 3);
}

TEST_F(SettingsAtStartTest, PopularLoadsEveryPairAndTheLastCountOfARepeatedId) {
    // Ids and counts alternate: 3 has 1, 5 has 7, 4 has 2, and 10 has first 3 and then 5. Five
    // pairs with one id repeated leave four entries.
    StartWith("\"Popular\": \"3,1,5,7,4,2,10,3,10,5\"");
    auto& popular = Window().Popular;
    ASSERT_TRUE(popular);
    EXPECT_EQ(popular->Count(), 4);
    EXPECT_EQ(popular->Value("5").IntegerValue(), 7);
    EXPECT_EQ(popular->Value("10").IntegerValue(), 5);
    EXPECT_EQ(popular->Value("3").GetType(), platform::Variant::Type::Integer);
}

TEST_F(SettingsAtStartTest, AbsentPopularGivesAnEmptyList) {
    StartWith("");
    // The list must exist even when it is empty, because later picks are added to it.
    ASSERT_TRUE(Window().Popular);
    EXPECT_EQ(Window().Popular->Count(), 0);
}

// An ill-formed stored list no longer leaves the window without one: the well-formed pairs are
// kept, the stored text rewritten from them, and the next pick is counted.
TEST_F(SettingsAtStartTest, PopularKeepsItsWellFormedPairsAndCountsTheNextPick) {
    struct Case {
        const char* members;
        std::vector<std::pair<std::string, int>> list;  // in memory after the start
        const char* stored;                             // after the start
        const char* afterPick;                          // after one pick of "42"
    };
    // A pair is dropped when its id or count is not a number, when the count is missing or when it
    // does not fit an int: "10,3,7" keeps 10 with 3 and loses the lone 7. After a pick the text
    // runs from the lowest count to the highest, so a new 42 with count 1 goes before 10 with 3
    // but after 8 with -2.
    const Case cases[] = {
        {"\"Popular\": \"\"", {}, "", "42,1"},
        {"", {}, "", "42,1"},
        {"\"Popular\": \"10,3\"", {{"10", 3}}, "10,3", "42,1,10,3"},
        {"\"Popular\": \"5,2,5,7\"", {{"5", 7}}, "5,7", "42,1,5,7"},
        {"\"Popular\": \"8,-2,9,1\"", {{"9", 1}, {"8", -2}}, "8,-2,9,1", "8,-2,9,1,42,1"},
        {"\"Popular\": \"10,3,7\"", {{"10", 3}}, "10,3", "42,1,10,3"},
        {"\"Popular\": \"10,x\"", {}, "", "42,1"},
        {"\"Popular\": \"10,3,\"", {{"10", 3}}, "10,3", "42,1,10,3"},
        {"\"Popular\": \"x1,2\"", {}, "", "42,1"},
        {"\"Popular\": \"10,99999999999\"", {}, "", "42,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.members);
        TearDown();
        SetUp();
        EXPECT_NO_THROW(StartWith(c.members));
        auto& popular = Window().Popular;
        ASSERT_TRUE(popular);
        std::vector<std::pair<std::string, int>> list;
        // Walks the keys by position, so the comparison covers their order in memory as well as
        // the counts. That order can differ from the stored text: "8,-2,9,1" lists 9 before 8.
        for (int i = 0; i < popular->KeyCount(); ++i)
            list.emplace_back(popular->Key(i).StringValue(),
                              popular->Value(popular->Key(i)).IntegerValue());
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(Stored("Popular").StringValue(), c.stored);
        Window().AddToPopular("42");
        EXPECT_EQ(Stored("Popular").StringValue(), c.afterPick);
    }
}

TEST_F(SettingsAtStartTest, LanguageFileThatIsMissingOrNoPathDoesNotStopTheStart) {
    EXPECT_NO_THROW(StartWith("\"LanguageFile\": \"/nowhere/Deutsch.txt\""));
    EXPECT_EQ(Stored("LanguageFile").StringValue(), "/nowhere/Deutsch.txt");
    TearDown();
    SetUp();
    // The doubled backslash puts the JSON escape itself into the file, so the null character
    // appears only when the file is parsed.
    EXPECT_NO_THROW(StartWith("\"LanguageFile\": \"\\u0000\""));
}

// ---- a step that fails ----

TEST_F(SettingsAtStartTest, MissingControlEndsTheLoaderWhereItFails) {
    Unregister("VolumeBar");
    // The file is written directly and not through StartWith, so that GetSettings alone stands
    // inside the check for the exception.
    WritePrefFile("{\"Volume\": 200, \"AllBgmGenres\": false, \"Wednesday\": false}");
    EXPECT_THROW(GetSettings(), platform::NilObjectException);
    // The player's volume is set before the bar is looked up, so 200 has arrived even though the
    // step then throws.
    EXPECT_EQ(Window().Player1()->Volume(), 200) << "the step before it stays done";
    // The file turns this and Wednesday off, but both toggles are on before loading and keep that
    // state, because the loader ended first.
    EXPECT_TRUE(Toggle("AllGenresTickBox")) << "later steps do not run";
    EXPECT_TRUE(Toggle("WednesdayToggleButton"));
    // The list is made in a later step, so the pointer is still null here.
    EXPECT_FALSE(Window().Popular);
}

TEST_F(SettingsAtStartTest, AFailingMenuStepSkipsNeitherTheOtherMenuStepsNorTheLanguageFile) {
    struct Case {
        const char* step;
        const char* missing;  // a control only that step uses
    };
    // Each case takes away one control, so one step fails and the others must still do their work.
    // No exception may leave the loader, unlike with the volume bar above.
    for (const Case& c :
         {Case{"SetMenuSwitches", "ShowCloseButton"}, Case{"SetMenuButtons", "BgmButton"},
          Case{"RefreshMenu1", "LayoutCanvas1"}, Case{"SetPercentLabels", "PercentLabel1"}}) {
        SCOPED_TRACE(c.step);
        TearDown();
        SetUp();
        const std::string language = (root_ / "Deutsch.txt").string();
        languagetest::WriteLines(language, languagetest::GoodLines());
        // Done after SetUp, which builds the window anew with all of its controls.
        Unregister(c.missing);
        EXPECT_NO_THROW(
            StartWith("\"LanguageFile\": \"" + language +
                      "\", \"ShowCloseButton\": false, \"CloseButtonShutsdown\": true"));
        Driver().RunPending();  // the language file is read on a worker
        // "k1" comes from the language file, so finding it on the first key shows that the file
        // was read and applied despite the failed step.
        EXPECT_EQ((*Window().Keyboard1()->Keys())[0]->Left().StringValue(), "k1");
        // The result of a step is checked only when that step is not the one made to fail. With
        // LayoutCanvas1 taken away, all three results below are checked.
        if (std::string(c.missing) != "ShowCloseButton") {
            EXPECT_TRUE(Switch("CloseButtonShutsdown")) << "the switches were set";
        }
        if (std::string(c.missing) != "BgmButton") {
            // The exit button is hidden because the stored file sets ShowCloseButton to false.
            EXPECT_FALSE(Control<platform::DesktopCanvas>("ExitButton").Visible())
                << "the buttons were set";
        }
        if (std::string(c.missing) != "PercentLabel1") {
            EXPECT_EQ(LabelText("PercentLabel2"), "Credit/s") << "the labels were set";
        }
    }
}

TEST_F(SettingsAtStartTest, MissingWeekdayToggleMattersOnlyWhenItsDayIsOff) {
    // The toggles start on, so the loader looks one up only to switch it off, and with Friday
    // stored as on the absent control is not noticed.
    Unregister("FridayToggleButton");
    StartWith(
        "\"Monday\": true, \"Tuesday\": true, \"Wednesday\": true, \"Thursday\": true, "
        "\"Friday\": true, \"Saturday\": true, \"Sunday\": true");
    EXPECT_TRUE(Window().Popular) << "the loader went on";
    TearDown();
    SetUp();
    Unregister("FridayToggleButton");
    // Friday is off now, so its toggle is needed and the loader throws. Saturday is stored as off
    // too, but comes after Friday, so its toggle is still on.
    WritePrefFile("{\"Friday\": false, \"Saturday\": false}");
    EXPECT_THROW(GetSettings(), platform::NilObjectException);
    EXPECT_TRUE(Toggle("SaturdayToggleButton"));
}

}  // namespace
}  // namespace settingstest
