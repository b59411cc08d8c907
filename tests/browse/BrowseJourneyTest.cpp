// The real window as a guest uses it: genre, album and track tiles on the tile canvas, the tap
// rule, drag scrolling, the pick, Back with the scroll positions, and the browse buttons.
#include <filesystem>
#include <fstream>

#include "BrowseWindow.h"
#include "app/Prefs.h"
#include "browse/TileContainer.h"
#include "controls/MessageContainer.h"
#include "mainwindow/AttractMode.h"
#include "player/Player.h"
#include "platform/core/Clock.h"
#include "platform/core/Dictionary.h"
#include "platform/data/XmlDocument.h"
#include "platform/data/XmlNodeList.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopScrollbar.h"
#include "platform/ui/Timer.h"
#include "support/MediaFixtures.h"

namespace {

using namespace browsetest;
using platform::Timer;

PreferencesModule::Prefs& Prefs() { return *PreferencesModule::Preferences(); }

class BrowseJourney : public BrowseWindowTest {};

TEST_F(BrowseJourney, GenresAlbumsTracksConfirmAndBack) {
    LoadLibrary(Library(3, 2, 3));
    MainWindow& w = Window();
    ASSERT_EQ(w.Tiles.Count(), 3);
    EXPECT_EQ(CanvasChildren(), 3);
    // Automatic size on the 447 px canvas, two rows, spacing 10; the canvas stands at top -1.
    const int lefts[] = {0, 0, 179}, tops[] = {9, 222, 9};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Tile(i)->Title(), "Genre" + std::to_string(i));
        EXPECT_EQ(Tile(i)->Height(), 203);
        EXPECT_EQ(Tile(i)->Width(), 169);
        EXPECT_EQ(Tile(i)->WindowLeft(), lefts[i]);
        EXPECT_EQ(Tile(i)->WindowTop(), tops[i]);
    }

    TapTile(1);
    EXPECT_EQ(w.ClickPath, "Genre1");
    EXPECT_EQ(w.TypeOfTile, "album");
    EXPECT_EQ(w.LastAlbum, "Genre1");
    ASSERT_EQ(w.Tiles.Count(), 2);
    EXPECT_EQ(CanvasChildren(), 2);  // the genre tiles are gone
    EXPECT_EQ(Tile(0)->Title(), "Album 1.0");
    EXPECT_EQ(Tile(1)->Title(), "Album 1.1");

    TapTile(1);
    EXPECT_EQ(w.TypeOfTile, "albumtrack");
    EXPECT_EQ(w.ClickPath, "Album 1.1");
    ASSERT_EQ(w.Tiles.Count(), 3);
    EXPECT_EQ(Tile(2)->TrackLabel()->Text(), "Song 1-1-2\nArtist 1");

    Prefs()["Credit"] = 1;
    Prefs()["ShowConfirmPage"] = true;
    TapTile(2);
    EXPECT_EQ(Page(), 16);
    EXPECT_EQ(w.TrackTitle, "Song 1-1-2");
    EXPECT_EQ(w.TrackArtist, "Artist 1");
    EXPECT_EQ(w.TrackId, "11");
    EXPECT_EQ(w.TrackPath, Program().Path() + "music/Album 1.1/1-1-2.mp3");
    ASSERT_TRUE(w.TrackImage);
    EXPECT_TRUE(w.TrackImage == Tile(2)->TrackImageCanvas()->Picture());
    EXPECT_TRUE(w.ConfirmNoButton_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(w.TypeOfTile, "albumtrack");  // the same tiles as before the pick
    EXPECT_EQ(w.Tiles.Count(), 3);

    w.Back();
    EXPECT_EQ(w.TypeOfTile, "album");
    EXPECT_EQ(w.ClickPath, "Genre1");
    EXPECT_EQ(w.Tiles.Count(), 2);
    w.Back();
    EXPECT_EQ(w.TypeOfTile, "genre");
    EXPECT_EQ(w.Tiles.Count(), 3);
}

// "Jazz" and "jazz" make one genre tile and "Live" and "LIVE" one album tile: each reaches all
// of its tracks. An album of the same name in another genre is another album.
TEST_F(BrowseJourney, MergedTilesReachEveryTrackAndAlbumsStayInTheirGenre) {
    const std::string m = Program().Path() + "music/";
    LoadLibrary({
        {"One", "A", "Live", "Jazz", m + "j1/1.mp3", ""},
        {"Two", "B", "LIVE", "jazz", m + "j2/2.mp3", ""},
        {"Three", "C", "Live", "Pop", m + "p/3.mp3", ""},
        {"Four", "D", "Kind of Blue", "jazz", m + "j3/4.mp3", ""},
    });
    MainWindow& w = Window();
    ASSERT_EQ(w.Tiles.Count(), 2);  // Jazz, Pop
    TapTile(0);
    ASSERT_EQ(w.TypeOfTile, "album");
    ASSERT_EQ(w.Tiles.Count(), 2);
    EXPECT_EQ(Tile(0)->Title(), "Live");
    EXPECT_EQ(Tile(1)->Title(), "Kind of Blue");
    TapTile(0);
    ASSERT_EQ(w.TypeOfTile, "albumtrack");
    std::vector<std::string> titles;
    for (const auto& t : w.Tiles) titles.push_back(t->TrackTitle());
    EXPECT_EQ(titles, (std::vector<std::string>{"One", "Two"}));  // not Pop's "Three"

    Prefs()["NavigationMethod"] = "track";
    w.TypeOfTile = "genre";
    w.MakeTiles();
    TapTile(0);
    titles.clear();
    for (const auto& t : w.Tiles) titles.push_back(t->TrackTitle());
    EXPECT_EQ(titles, (std::vector<std::string>{"One", "Two", "Four"}));
}

TEST_F(BrowseJourney, TrackNavigationOpensTheGenresTracks) {
    LoadLibrary(Library(2, 2, 2));
    MainWindow& w = Window();
    for (const char* method : {"track", "", "Albums"}) {
        SCOPED_TRACE(method);
        Prefs()["NavigationMethod"] = method;
        w.TypeOfTile = "genre";
        w.MakeTiles();
        TapTile(0);
        EXPECT_EQ(w.TypeOfTile, "track");
        ASSERT_EQ(w.Tiles.Count(), 4);
        EXPECT_EQ(Tile(3)->TrackTitle(), "Song 0-1-1");
    }
    Prefs()["NavigationMethod"] = "ALBUM";
    w.TypeOfTile = "genre";
    w.MakeTiles();
    TapTile(0);
    EXPECT_EQ(w.TypeOfTile, "album");
}

TEST_F(BrowseJourney, TapWithinThirtyTicksOnlyAnd64BitTicks) {
    LoadLibrary(Library(2, 1, 1));
    MainWindow& w = Window();
    TapTile(0, 31);
    EXPECT_EQ(w.TypeOfTile, "genre");  // held too long: no tap
    EXPECT_EQ(w.ClickPath, "Genre0");  // but the press was recorded
    TapTile(0, 15);                    // a 250 ms tap
    EXPECT_EQ(w.TypeOfTile, "album");
    w.TypeOfTile = "genre";
    w.MakeTiles();
    TapTile(0, 30);
    EXPECT_EQ(w.TypeOfTile, "album");

    // Far beyond 32 bits of ticks.
    w.TypeOfTile = "genre";
    w.MakeTiles();
    Driver().Clock().AdvanceMicroseconds(int64_t(50000) << 31);  // 3.4 years: 3 * 2^31 ticks
    TapTile(0, 30);
    EXPECT_EQ(w.TypeOfTile, "album");
    EXPECT_GT(w.ClickTime, int64_t(1) << 32);
}

TEST_F(BrowseJourney, TouchBetweenTilesIsNeverATap) {
    LoadLibrary(Library(2, 1, 1));
    MainWindow& w = Window();
    TapTile(0, 31);  // no tap, but ClickTime and ClickPath set
    TapCanvas(900, 300, 0);
    EXPECT_EQ(w.TypeOfTile, "genre");
    // Right after a tile press, a touch between tiles is still no tap on that tile.
    w.ClickTime = platform::System::Ticks();
    TapCanvas(900, 300, 3);
    EXPECT_EQ(w.TypeOfTile, "genre");
    // Nor is a touch that went down between tiles and came up on one.
    const int x = Tile(0)->WindowLeft() + 60, y = Tile(0)->WindowTop() + 60;
    Driver().Press(w, 900, 300);
    Driver().Release(w, x, y);
    EXPECT_EQ(w.TypeOfTile, "genre");
}

TEST_F(BrowseJourney, DragScrollsTheTilesOneToOne) {
    LoadLibrary(Library(20, 1, 1));
    MainWindow& w = Window();
    const int startLeft = Tile(4)->WindowLeft();
    Driver().Press(w, 500, 100);
    Driver().Drag(w, 400, 100);
    EXPECT_EQ(ScrollValue(), 100);
    EXPECT_EQ(w.ScrollBarLast, 100);
    EXPECT_EQ(Tile(4)->WindowLeft(), startLeft - 100);
    Driver().Drag(w, 700, 100);  // past the start: the tiles stop at 0
    EXPECT_EQ(ScrollValue(), 0);
    EXPECT_EQ(Tile(4)->WindowLeft(), startLeft);
    Driver().Drag(w, 650, 100);  // turning back moves them at once
    EXPECT_EQ(ScrollValue(), 50);
    AdvanceTicks(30);
    Driver().Release(w, 650, 100);
    EXPECT_EQ(w.TypeOfTile, "genre");

    // A quick swipe that starts on a tile scrolls the grid and opens nothing.
    int x = Tile(0)->WindowLeft() + 60;
    Driver().Press(w, x, 100);
    Driver().Drag(w, x - 40, 100);
    AdvanceTicks(5);
    Driver().Release(w, x - 40, 100);
    EXPECT_EQ(w.TypeOfTile, "genre");
    EXPECT_EQ(ScrollValue(), 90);
    // A finger that wobbles by 10 px still taps; the scroll it made is kept for Back.
    x = Tile(2)->WindowLeft() + 60;
    Driver().Press(w, x, 100);
    Driver().Drag(w, x - 10, 110);
    AdvanceTicks(5);
    Driver().Release(w, x - 10, 110);
    EXPECT_EQ(w.TypeOfTile, "album");
    EXPECT_EQ(w.ClickPath, "Genre2");
    EXPECT_EQ(w.GenreScrollBackValue, 100);
    EXPECT_EQ(ScrollValue(), 0);  // the new grid starts at 0
    w.Back();
    EXPECT_EQ(ScrollValue(), 100);
    EXPECT_EQ(Tile(0)->WindowLeft(), -100);
}

// A swipe across the track grid buys nothing, wherever it starts and however quick it is.
TEST_F(BrowseJourney, SwipeOverTracksBuysNothing) {
    LoadLibrary(Library(1, 1, 12));
    MainWindow& w = Window();
    w.TypeOfTile = "track";
    w.ClickPath = "Genre0";
    w.MakeTiles();
    Prefs()["Credit"] = 3;
    for (int ticks : {1, 8}) {
        const int x = Tile(2)->WindowLeft() + 80, y = Tile(2)->WindowTop() + 60;
        Driver().Press(w, x, y);
        Driver().Drag(w, x - 30, y + 2);
        Driver().Drag(w, x - 120, y + 4);
        AdvanceTicks(ticks);
        Driver().Release(w, x - 120, y + 4);
        w.Lookup<platform::DesktopScrollbar>("Scrollbar1")->SetValue(0);
    }
    EXPECT_EQ(Prefs()["Credit"].IntegerValue(), 3);
    EXPECT_EQ(w.Player1()->TrackList().Count(), 0);
    EXPECT_EQ(Page(), 0);
    // These files hold no audio, so a pick would be refused anyway: no pick may even be tried.
    EXPECT_EQ(w.Lookup<MessageContainer>("MessageContainer1")->Message(), "")
        << "a swipe was taken as a pick";
    Prefs()["ShowConfirmPage"] = true;
    TapTile(2);  // a still finger does pick
    EXPECT_EQ(Page(), 16);
    EXPECT_EQ(w.TrackTitle, "Song 0-0-2");
}

TEST_F(BrowseJourney, BackOnTheGenreGridOnlyReturnsToTheStart) {
    LoadLibrary(Library(20, 1, 1));
    MainWindow& w = Window();
    auto first = Tile(0);
    w.Lookup<platform::DesktopScrollbar>("Scrollbar1")->SetValue(640);
    EXPECT_EQ(first->WindowLeft(), -640);
    w.Back();
    EXPECT_EQ(ScrollValue(), 0);
    EXPECT_TRUE(Tile(0) == first);  // nothing rebuilt
    EXPECT_EQ(first->WindowLeft(), 0);
}

TEST_F(BrowseJourney, InsertCreditWithoutCreditsOrFreePlay) {
    LoadLibrary(Library(1, 1, 2));
    MainWindow& w = Window();
    w.TypeOfTile = "track";
    w.ClickPath = "Genre0";
    w.MakeTiles();
    auto banner = w.Lookup<MessageContainer>("MessageContainer1");
    TapTile(1);
    EXPECT_TRUE(banner->Visible());
    EXPECT_EQ(banner->Message(), "Insert credit");
    EXPECT_EQ(Page(), 0);
    Driver().Advance(1000);
    EXPECT_FALSE(banner->Visible());

    // Free play lets the pick through; with the confirm page on it waits there.
    Prefs()["FreePlay"] = true;
    Prefs()["ShowConfirmPage"] = true;
    TapTile(0);
    EXPECT_EQ(Page(), 16);
    EXPECT_EQ(w.TrackTitle, "Song 0-0-0");
    EXPECT_FALSE(banner->Visible());
}

TEST_F(BrowseJourney, PopularTilesCanBePickedRightAfterStart) {
    LoadLibrary(Library(1, 1, 3));
    MainWindow& w = Window();
    ASSERT_EQ(w.ClickPath, "");
    w.SearchNodes = MainWindow::Doc->Xql("//Track[@TrackId='2' or @TrackId='0']");
    w.TypeOfTile = "searchtrack";
    w.MakeTiles();
    ASSERT_EQ(w.Tiles.Count(), 2);
    EXPECT_EQ(Tile(0)->TrackId(), "0");  // catalog order
    Prefs()["Credit"] = 2;
    Prefs()["ShowConfirmPage"] = true;
    TapTile(1);
    EXPECT_EQ(w.ClickPath, "");
    EXPECT_EQ(w.TrackId, "2");
    EXPECT_EQ(Page(), 16);
}

TEST_F(BrowseJourney, RowCountOutsideOneToFourLaysOutTwoRows) {
    LoadLibrary(Library(5, 1, 1));
    MainWindow& w = Window();
    for (int lines : {0, 7, -1}) {
        SCOPED_TRACE(lines);
        w.TileLines = lines;
        w.MakeTiles();
        ASSERT_EQ(w.Tiles.Count(), 5);
        EXPECT_EQ(Tile(1)->Height(), 203);
        EXPECT_EQ(Tile(1)->WindowTop(), 222);
        EXPECT_EQ(Tile(4)->WindowLeft(), 2 * 179);
        EXPECT_TRUE(Tile(4)->TrackImageCanvas()->Picture());
        EXPECT_EQ(w.TileLines, lines);  // the stored value is left as it is
    }
    w.TileLines = 4;
    w.MakeTiles();
    EXPECT_EQ(Tile(1)->Height(), 97);  // trunc(447 / 4.6)
    EXPECT_EQ(Tile(3)->WindowTop(), -1 + 4 * 10 + 3 * 97);
}

TEST_F(BrowseJourney, ManualSizesAndEmptyManualSizes) {
    LoadLibrary(Library(3, 1, 1));
    MainWindow& w = Window();
    Prefs()["AutoTitleCards"] = false;
    w.MakeTiles();
    EXPECT_EQ(Tile(0)->Height(), 250);
    EXPECT_EQ(Tile(0)->Width(), 200);
    EXPECT_EQ(Tile(2)->WindowLeft(), 210);
    Prefs()["TileSize"] = 0;
    Prefs()["TileWidth"] = 0;
    w.MakeTiles();
    ASSERT_EQ(w.Tiles.Count(), 3);  // every tile made, at least a pixel each way
    EXPECT_EQ(Tile(2)->Width(), 1);
    EXPECT_EQ(Tile(2)->WindowLeft(), 11);
}

TEST_F(BrowseJourney, UnknownKindLeavesTheGridEmptyAtScrollZero) {
    LoadLibrary(Library(12, 1, 1));
    MainWindow& w = Window();
    w.Lookup<platform::DesktopScrollbar>("Scrollbar1")->SetValue(300);
    w.TypeOfTile = "nothing";
    w.MakeTiles();
    EXPECT_EQ(w.Tiles.Count(), 0);
    EXPECT_EQ(CanvasChildren(), 0);
    EXPECT_EQ(ScrollValue(), 0);
}

TEST_F(BrowseJourney, BrowseButtonsScrollAndMark) {
    LoadLibrary(Library(20, 1, 1));
    MainWindow& w = Window();
    auto scroll = w.Lookup<platform::DesktopScrollbar>("Scrollbar1");
    Timer& browsing = *w.BrowsingTimer();
    scroll->SetValue(450);
    EXPECT_TRUE(w.LeftButton_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(scroll->Value(), 250);
    EXPECT_EQ(browsing.RunMode(), Timer::Single);
    w.LeftButton_MouseDown(nullptr, 0, 0);
    w.LeftButton_MouseDown(nullptr, 0, 0);
    EXPECT_EQ(scroll->Value(), 0);
    scroll->SetValue(99900);
    EXPECT_TRUE(w.RightButton_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(scroll->Value(), 100000);
    Prefs()["ScrollAmount"] = platform::Variant();
    scroll->SetValue(450);
    w.LeftButton_MouseDown(nullptr, 0, 0);
    w.RightButton_MouseDown(nullptr, 0, 0);
    EXPECT_EQ(scroll->Value(), 450);

    // BACK on the right panel goes back without marking; BACK on the bottom bar marks first.
    Driver().Advance(mainwindow::kBrowsingPeriod + 1);
    ASSERT_EQ(browsing.RunMode(), Timer::Off);
    w.TypeOfTile = "album";
    w.ClickPath = "Genre0";
    EXPECT_FALSE(w.BackTextButton_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(w.TypeOfTile, "genre");
    EXPECT_EQ(browsing.RunMode(), Timer::Off);
    w.TypeOfTile = "album";
    EXPECT_TRUE(w.BackButton_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(w.TypeOfTile, "genre");
    EXPECT_EQ(browsing.RunMode(), Timer::Single);
}

}  // namespace

namespace {

TEST_F(BrowseJourney, ConfirmPageShowsThePickAndGoesHomeByButtonOrAfterFifteenSeconds) {
    std::vector<TrackSpec> tracks = {{"Wide", "A", "Al", "Pop", Program().Path() + "m/1.mp3", ""},
                                     {"Other", "B", "Al", "Pop", Program().Path() + "m/2.mp3", ""}};
    Program().PutPicture("Catalog/0.jpg", kCoverRed, 90, 30);  // a wide cover, stretched
    Program().PutPicture("Catalog/zvc.jpg", kFallbackGreen);
    LoadLibrary(tracks);
    MainWindow& w = Window();
    w.TypeOfTile = "track";
    w.ClickPath = "Pop";
    w.MakeTiles();
    Prefs()["Credit"] = 1;
    Prefs()["ShowConfirmPage"] = true;

    TapTile(0);
    ASSERT_EQ(Page(), 16);
    auto shot = Driver().Render(w);
    auto picture = w.Lookup<platform::DesktopCanvas>("TrackImageCanvas");
    ASSERT_TRUE(picture);
    const int px = picture->WindowLeft(), py = picture->WindowTop();
    EXPECT_TRUE(Near(RgbAt(shot, px + 3, py + 3), kCoverRed));
    EXPECT_TRUE(
        Near(RgbAt(shot, px + picture->Width() - 3, py + picture->Height() - 3), kCoverRed));

    Driver().Advance(14000);
    EXPECT_EQ(Page(), 16);
    EXPECT_TRUE(w.ConfirmNoButton_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Page(), 0);
    Driver().Advance(1500);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Prefs()["Credit"].IntegerValue(), 1);  // nothing taken by going back

    // A second pick starts a fresh 15 s; left alone, the page goes home by itself.
    TapTile(1);
    ASSERT_EQ(Page(), 16);
    EXPECT_EQ(w.TrackTitle, "Other");
    Driver().Advance(14999);
    EXPECT_EQ(Page(), 16);
    Driver().Advance(1);
    EXPECT_EQ(Page(), 0);

    TapTile(0);
    ASSERT_EQ(Page(), 16);
    EXPECT_TRUE(w.ConfirmYesButton_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(w.Tiles.Count(), 2);  // the same grid as before the pick
}

TEST_F(BrowseJourney, ConfirmedPickIsQueuedPaidAndCounted) {
    std::vector<TrackSpec> tracks = {{"Wide", "A", "Al", "Pop", Program().Path() + "m/1.mp3", ""}};
    LoadLibrary(tracks);
    std::filesystem::create_directories(Program().Path() + "m");
    support::media::WriteShortMp3(Program().Path() + "m/1.mp3");  // a pick must hold audio
    MainWindow& w = Window();
    w.TypeOfTile = "track";
    w.ClickPath = "Pop";
    w.MakeTiles();
    w.Popular = platform::New<platform::Dictionary>();  // as the settings loader leaves it
    Prefs()["Credit"] = 2;
    Prefs()["FreePlay"] = false;
    Prefs()["ShowConfirmPage"] = true;
    TapTile(0);
    ASSERT_EQ(Page(), 16);
    EXPECT_TRUE(w.ConfirmYesButton_MouseDown(nullptr, 0, 0));
    Driver().RunPending();  // the pick's look at its file answers
    EXPECT_EQ(w.Player1()->TrackList().Count(), 1);
    EXPECT_EQ(Prefs()["Credit"].IntegerValue(), 1);
    EXPECT_TRUE(w.Popular->HasKey(w.TrackId));
}

TEST_F(BrowseJourney, TwoBuildsLeaveOnlyTheSecondsTiles) {
    LoadLibrary(Library(6, 1, 1));
    MainWindow& w = Window();
    auto old = Tile(0);
    w.MakeTiles();
    EXPECT_EQ(w.Tiles.Count(), 6);
    EXPECT_EQ(CanvasChildren(), 6);
    EXPECT_TRUE(old->IsClosed());
    for (const auto& t : w.Tiles) EXPECT_FALSE(t == old);
}

// A result of hundreds of tracks has tiles only near the view; scrolling to its far end makes
// the tiles there, in their places, and a tap on the last picks it.
TEST_F(BrowseJourney, LongResultHasTilesOnlyNearTheViewAndItsLastIsPicked) {
    std::vector<TrackSpec> tracks;
    for (int i = 0; i < 600; ++i)
        tracks.push_back({"Song " + std::to_string(i), "Artist", "Album", "Pop",
                          Program().Path() + "m/" + std::to_string(i) + ".mp3", ""});
    LoadLibrary(tracks);
    MainWindow& w = Window();
    w.SearchNodes = MainWindow::Doc->Xql("//Track");
    w.ClickPath = "so";
    w.TypeOfTile = "searchtrack";
    w.MakeTiles();
    ASSERT_EQ(w.Tiles.Count(), 600);
    const int view = w.Canvas1()->Width();
    auto expectTilesNearTheView = [&] {
        for (platform::DesktopUIControl* c : w.Canvas1()->Children()) {
            const int left = c->WindowLeft() - w.Canvas1()->WindowLeft();
            EXPECT_GT(left, -3 * view);
            EXPECT_LT(left, 3 * view);
        }
    };
    expectTilesNearTheView();

    const int step = Tile(2)->Left() - Tile(0)->Left();
    const int lastColumn = 599 / 2;
    w.Lookup<platform::DesktopScrollbar>("Scrollbar1")->SetValue(lastColumn * step - 400);
    expectTilesNearTheView();
    EXPECT_EQ(Tile(599)->WindowLeft(), w.Canvas1()->WindowLeft() + 400);
    EXPECT_EQ(Tile(599)->TrackLabel()->Text(), "Song 599\nArtist");
    Prefs()["FreePlay"] = true;
    Prefs()["ShowConfirmPage"] = true;
    TapTile(599);
    EXPECT_EQ(Page(), 16);
    EXPECT_EQ(w.TrackTitle, "Song 599");

    // Back at the start, the first tiles are made again where they were.
    w.Lookup<platform::DesktopScrollbar>("Scrollbar1")->SetValue(0);
    expectTilesNearTheView();
    EXPECT_EQ(Tile(0)->WindowLeft(), w.Canvas1()->WindowLeft());
    EXPECT_EQ(Tile(0)->TrackTitle(), "Song 0");
}

}  // namespace
