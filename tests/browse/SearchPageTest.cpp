// The search page of the real window: keys edit the text, the selector, the search by title
// and by artist, "NOTHING FOUND" and its 0.8 s wipe, the 45 s time-out, and the PIN.
#include "BrowseWindow.h"
#include "app/Prefs.h"
#include "browse/CatalogSearch.h"
#include "browse/TileContainer.h"
#include "platform/data/XmlDocument.h"
#include "platform/ui/DesktopLabel.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopRectangle.h"
#include "platform/ui/Timer.h"

namespace {

using namespace browsetest;
using platform::Color;
using platform::Timer;

const Color kRed = Color::RGB(222, 45, 37);
const Color kBlue = Color::RGB(0, 174, 219);

class SearchPage : public BrowseWindowTest {
  protected:
    void SetUp() override {
        BrowseWindowTest::SetUp();
        std::vector<TrackSpec> tracks = {
            {"Alpha Song", "Zed Band", "One", "Pop", Program().Path() + "m/1.mp3", ""},
            {"alley cat", "Alma", "One", "Pop", Program().Path() + "m/2.mp3", ""},
            {"Beta", "Alan", "Two", "Rock", Program().Path() + "m/3.mp3", ""},
            {"Élan", "Émile", "Two", "Rock", Program().Path() + "m/4.mp3", ""},
        };
        LoadLibrary(tracks);
        Window().OpenSearch();
    }
    std::string Text() { return Window().SearchText()->Text(); }
    std::string Error() { return Window().SearchErrorLabel()->Text(); }
    void TapControl(const platform::Ref<platform::DesktopUIControl>& c) {
        Driver().Tap(Window(), c->WindowLeft() + c->Width() / 2, c->WindowTop() + c->Height() / 2);
    }
    // The search page opened afresh, the text typed and searched among titles or artists.
    void SearchFor(const char* typed, bool titles) {
        Window().OpenSearch();
        if (!titles) TapControl(Window().ArtistLabel());
        PressKey(typed);
        PressKey("search");
    }
    std::vector<std::string> FoundTitles() {
        std::vector<std::string> out;
        for (const auto& t : Window().Tiles) out.push_back(t->TrackTitle());
        return out;
    }
};

TEST_F(SearchPage, KeysEditTheTextInCharacters) {
    for (const char* k : {"A", "B", "space", "C", "backspace"}) PressKey(k);
    EXPECT_EQ(Text(), "AB ");
    PressKey("backspace");
    EXPECT_EQ(Text(), "AB");
    PressKey("é");  // a language file's small letter, appended as it is
    EXPECT_EQ(Text(), "ABé");
    PressKey("BACKSPACE");
    EXPECT_EQ(Text(), "AB");
    for (int i = 0; i < 4; ++i) PressKey("backspace");
    EXPECT_EQ(Text(), "");
}

TEST_F(SearchPage, SearchByTitleFindsPrefixesInAnyCaseOfAToZ) {
    MainWindow& w = Window();
    Type("AL");
    PressKey("search");
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(w.TypeOfTile, "searchtrack");
    EXPECT_EQ(w.ClickPath, "al");
    EXPECT_EQ(FoundTitles(), (std::vector<std::string>{"Alpha Song", "alley cat"}));
    EXPECT_EQ(w.BrowsingTimer()->RunMode(), Timer::Single);
    // Back from the results shows the genres.
    w.Back();
    EXPECT_EQ(w.TypeOfTile, "genre");
    EXPECT_EQ(w.Tiles.Count(), 2);
}

TEST_F(SearchPage, SearchByArtistAfterTheArtistCaption) {
    MainWindow& w = Window();
    EXPECT_EQ(w.TitleButton()->FillColor().Resolve(), kRed);
    TapControl(w.ArtistLabel());
    EXPECT_FALSE(w.SearchForTitle);
    EXPECT_EQ(w.ArtistButton()->FillColor().Resolve(), kRed);
    EXPECT_EQ(w.TitleButton()->FillColor().Resolve(), kBlue);
    PressKey("A");
    PressKey("l");
    PressKey("Search");
    EXPECT_EQ(FoundTitles(), (std::vector<std::string>{"alley cat", "Beta"}));

    // A tap on the title caption swaps the colours back and searches titles.
    w.OpenSearch();
    TapControl(w.ArtistLabel());
    TapControl(w.TitleLabel());
    EXPECT_TRUE(w.SearchForTitle);
    EXPECT_EQ(w.TitleButton()->FillColor().Resolve(), kRed);
    EXPECT_EQ(w.ArtistButton()->FillColor().Resolve(), kBlue);
}

TEST_F(SearchPage, NothingFoundIsShownAndWipedAfterEightHundredMs) {
    Type("Z");
    PressKey("search");  // one character: an error without a query
    EXPECT_EQ(Page(), 4);
    EXPECT_EQ(Error(), "NOTHING FOUND");
    Driver().Advance(400);
    Type("Q");           // typed meanwhile, wiped with the rest
    PressKey("search");  // the second error restarts the 800 ms
    Driver().Advance(799);
    EXPECT_EQ(Error(), "NOTHING FOUND");
    EXPECT_EQ(Text(), "ZQ");
    Driver().Advance(1);
    EXPECT_EQ(Error(), "");
    EXPECT_EQ(Text(), "");

    Type("XY");
    PressKey("search");  // no title starts with xy
    EXPECT_EQ(Error(), "NOTHING FOUND");
    EXPECT_EQ(Page(), 4);
    EXPECT_EQ(Window().TypeOfTile, "genre");
    Type("'S");
    PressKey("search");  // filtered, one letter is left: too short
    EXPECT_EQ(Error(), "NOTHING FOUND");
}

// Titles and artists are stored filtered ("Don't Stop" as "Dont Stop"); a guest types them
// as they are written.
TEST_F(SearchPage, PunctuationTypedAsWrittenFindsTheFilteredTrack) {
    LoadLibrary({
        {"Dont Stop", "OBrien", "A", "Pop", Program().Path() + "m/1.mp3", ""},
        {"Hello Goodbye", "Band", "A", "Pop", Program().Path() + "m/2.mp3", ""},
        {"Svefngenglar", "Sigur", "B", "Rock", Program().Path() + "m/3.mp3", ""},
        {"日本の歌", "CJK", "C", "Pop", Program().Path() + "m/4.mp3", ""},
    });
    struct Case {
        const char* typed;
        bool titles;
        const char* found;  // "": nothing found
    } cases[] = {
        {"DON'T", true, "Dont Stop"},
        {"HELLO,", true, "Hello Goodbye"},
        {"svefn-", true, "Svefngenglar"},
        {"O'B", false, "Dont Stop"},
        {"日本", true, "日本の歌"},
        {"()", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SearchFor(c.typed, c.titles);
        if (!*c.found) {
            EXPECT_EQ(Page(), 4);
            EXPECT_EQ(Error(), "NOTHING FOUND");
            continue;
        }
        EXPECT_EQ(Page(), 0);
        EXPECT_EQ(FoundTitles(), (std::vector<std::string>{c.found}));
    }
}

// Titles and artists as taggers and shops write them, found as a guest types them on the
// keys, which have neither accents nor typographic apostrophes.
TEST_F(SearchPage, AccentsAndTypographicApostrophesAreFoldedOnBothSides) {
    const std::string m = Program().Path() + "m/";
    LoadLibrary({
        {"Don\u2019t Look Back", "Someone\u2019s Band", "A", "Pop", m + "1.mp3", ""},
        {"Café Noir", "Ösel", "A", "Pop", m + "2.mp3", ""},
        {"Cafe\u0301 Noir", "Ösel", "A", "Pop", m + "3.mp3", ""},
        {"Élan Vital", "Straße", "B", "Rock", m + "4.mp3", ""},
        {"UTF16 BOM Ünïcødé", "Œuvre", "B", "Rock", m + "5.mp3", ""},
    });
    struct Case {
        const char* typed;
        bool titles;
        std::vector<std::string> found;
    } cases[] = {
        {"DONT", true, {"Don\u2019t Look Back"}},
        {"DON'T", true, {"Don\u2019t Look Back"}},
        {"CAFE", true, {"Café Noir", "Cafe\u0301 Noir"}},
        {"café", true, {"Café Noir", "Cafe\u0301 Noir"}},
        {"ELAN", true, {"Élan Vital"}},
        {"élan", true, {"Élan Vital"}},
        {"UTF16 BOM Ü", true, {"UTF16 BOM Ünïcødé"}},
        {"SOMEONES", false, {"Don\u2019t Look Back"}},
        {"ösel", false, {"Café Noir", "Cafe\u0301 Noir"}},
        {"STRASSE", false, {"Élan Vital"}},
        {"OEU", false, {"UTF16 BOM Ünïcødé"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SearchFor(c.typed, c.titles);
        EXPECT_EQ(Page(), 0);
        EXPECT_EQ(FoundTitles(), c.found);
    }
}

// What guests type on the A to Z keys (or on a Greek keyboard) finds the titles of other
// scripts and of typesetting: sigma in any form, stroked and dotless letters, ligatures and
// full-width letters, a dash between spaces, a mark left on a dropped hyphen.
TEST_F(SearchPage, TextOfEveryScriptIsFoldedOnBothSides) {
    const std::string m = Program().Path() + "m/";
    LoadLibrary({
        {"Οδυσσέας", "ΟΔΥΣΣΕΑΣ ΕΛΥΤΗΣ", "A", "Pop", m + "1.mp3", ""},
        {"Ερως", "Đà Nẵng Band", "A", "Pop", m + "2.mp3", ""},
        {"Wait \u2014 Now", "\uFF26\uFF55\uFF4C\uFF4C Moon", "A", "Pop", m + "3.mp3", ""},
        {"L-\u0300ete", "D\u0131ran", "B", "Rock", m + "4.mp3", ""},
        {"\uFB01re Walk", "Someone", "B", "Rock", m + "5.mp3", ""},
    });
    struct Case {
        const char* typed;
        bool titles;
        std::vector<std::string> found;
    } cases[] = {
        {"ΟΔΥΣ", true, {"Οδυσσέας"}},         // a last capital sigma, a middle small one
        {"ΟΔΥΣ", false, {"Οδυσσέας"}},        // both written in capitals
        {"ερωσ", true, {"Ερως"}},             // a middle small sigma, a final one
        {"DA NANG", false, {"Ερως"}},
        {"DIRAN", false, {"L-\u0300ete"}},
        {"FULL", false, {"Wait \u2014 Now"}},
        {"FIRE", true, {"\uFB01re Walk"}},
        {"WAIT NOW", true, {"Wait \u2014 Now"}},
        {"LETE", true, {"L-\u0300ete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        SearchFor(c.typed, c.titles);
        EXPECT_EQ(Page(), 0);
        EXPECT_EQ(FoundTitles(), c.found);
    }
}

TEST_F(SearchPage, TwoSpacesFindEveryTrack) {
    Type("  ");
    PressKey("search");
    EXPECT_EQ(Window().Tiles.Count(), 4);
}

TEST_F(SearchPage, IdlePageReturnsHomeAfterFortyFiveSeconds) {
    Driver().Advance(30000);
    PressKey("A");  // every on-screen key restarts the count
    Driver().Advance(44999);
    EXPECT_EQ(Page(), 4);
    Driver().Advance(1);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Text(), "A");  // left as it was until the page opens again
    Window().OpenSearch();
    EXPECT_EQ(Text(), "");
    // "Exit" goes home at once and no time-out follows.
    PressKey("Exit");
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Window().SearchTimeOut()->RunMode(), Timer::Off);
}

TEST_F(SearchPage, PinOpensTheMenuEvenWithoutACatalog) {
    (*PreferencesModule::Preferences())["Pin"] = browse::PinDigest("12345");
    MainWindow::Doc = nullptr;
    Type("12345");
    PressKey("search");
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(Text(), "12345");
    Window().OpenSearch();
    Type("54321");
    PressKey("search");  // any other text needs the catalog
    EXPECT_EQ(Page(), 4);
    EXPECT_EQ(Error(), "NOTHING FOUND");
}

}  // namespace
