// The driver's tick: when it queues a background entry, and the now-playing lines.
#include <filesystem>
#include <fstream>

#include "BgmFixture.h"
#include "bgm/BgmClock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Random.h"
#include "platform/media/FakeMediaPlayer.h"
#include "platform/ui/DesktopLabel.h"
#include "player/PlayQueueEntry.h"
#include "player/Player.h"

namespace {

class DriverTest : public bgmtest::BgmWindowTest {
  protected:
    void SetUp() override {
        bgmtest::BgmWindowTest::SetUp();
        MakePrefs();
        Window().BgmClock1()->SetItsBgmTime(true);
    }
    void Tick() { Window().Gx0nSFauaN_Action(nullptr); }
    player::PlayerCore::Queue& Queue() { return Window().Player1()->TrackList(); }
    void Draws(std::vector<int64_t> v) {
        platform::SetRandomSource(std::make_shared<platform::ScriptedRandomSource>(std::move(v)));
    }
};

TEST_F(DriverTest, QueuesOneDrawnTrackIntoAnEmptyQueue) {
    std::string a = Music("a.mp3"), b = Music("b.mp3"), c = Music("c.mp3");
    Window().BgmList = platform::Array<std::string>{a, b, c};
    Draws({2});
    Tick();
    ASSERT_EQ(Queue().Count(), 1);
    EXPECT_EQ(player::EntryPath(*Queue()[0]), c);
    EXPECT_TRUE(player::IsBgmEntry(*Queue()[0]));
    Tick();  // the queue is no longer empty
    EXPECT_EQ(Queue().Count(), 1);
}

TEST_F(DriverTest, DrawsOverTheWholeList) {
    auto source = std::make_shared<platform::SeededRandomSource>(7);
    platform::SetRandomSource(source);
    std::string a = Music("a.mp3"), b = Music("b.mp3");
    Window().BgmList = platform::Array<std::string>{a, b};
    bool sawA = false, sawB = false;
    for (int i = 0; i < 64 && !(sawA && sawB); ++i) {
        Tick();
        ASSERT_EQ(Queue().Count(), 1);
        std::string p = player::EntryPath(*Queue()[0]);
        sawA |= p == a;
        sawB |= p == b;
        Queue().RemoveAll();
    }
    EXPECT_TRUE(sawA && sawB);
}

TEST_F(DriverTest, QueuesNothingWhenAConditionFails) {
    std::string a = Music("a.mp3"), b = Music("b.mp3");
    struct Case {
        const char* what;
        bool due;
        std::vector<std::string> list;
        bool queueHoldsAPick;
    };
    const Case cases[] = {
        {"not due", false, {a, b}, false},
        {"a list of one", true, {a}, false},
        {"an empty list", true, {}, false},
        {"a pick waits", true, {a, b}, true},
        {"the drawn file is gone", true, {a, "/no/such/file.mp3"}, false},
    };
    for (const Case& c : cases) {
        Draws({1});
        Queue().RemoveAll();
        if (c.queueHoldsAPick) Queue().Add(player::MakePickEntry(a, "T", "A", "1"));
        Window().BgmClock1()->SetItsBgmTime(c.due);
        Window().BgmList = platform::Array<std::string>(c.list);
        for (int i = 0; i < 3; ++i) Tick();
        EXPECT_EQ(Queue().Count(), c.queueHoldsAPick ? 1 : 0) << c.what;
        if (c.queueHoldsAPick) { EXPECT_FALSE(player::IsBgmEntry(*Queue()[0])) << c.what; }
    }
}

TEST_F(DriverTest, ALaterTickDrawsAnExistingFile) {
    std::string a = Music("a.mp3");
    Window().BgmList = platform::Array<std::string>{"/no/such/file.mp3", a};
    Draws({0, 1});
    Tick();
    EXPECT_EQ(Queue().Count(), 0);
    Tick();
    ASSERT_EQ(Queue().Count(), 1);
    EXPECT_EQ(player::EntryPath(*Queue()[0]), a);
}

TEST_F(DriverTest, NowPlayingLinesShowOnlyAPick) {
    Window().BgmClock1()->SetItsBgmTime(false);
    EXPECT_EQ(Window().TrackInfoLabel()->Text(), "Untitled");
    Tick();  // nothing plays
    EXPECT_EQ(Window().TrackInfoLabel()->Text(), "");
    EXPECT_EQ(Window().TrackInfoLabel2()->Text(), "");

    // A pick starts playing on the player's next queue tick.
    Queue().Add(player::MakePickEntry(Music("p.mp3"), "Song", "Band", "7"));
    Driver().Advance(1100);
    ASSERT_TRUE(Window().Player1()->TrackIsPlaying());
    Tick();
    EXPECT_EQ(Window().TrackInfoLabel()->Text(), "Song  Band");
    EXPECT_EQ(Window().TrackInfoLabel2()->Text(), "Song  Band");

    // Background music follows: the lines go blank though the player keeps the pick's titles.
    for (platform::FakeMediaPlayer* e : engines_) e->FireStopped();  // the pick has ended
    Window().Player1()->TrackList().Add(player::MakeBgmEntry(Music("b.mp3")));
    Driver().Advance(1100);
    ASSERT_TRUE(Window().Player1()->TrackIsBgm());
    ASSERT_TRUE(Window().Player1()->TrackIsPlaying());
    EXPECT_EQ(Window().Player1()->TrackTitle(), "Song");
    Tick();
    EXPECT_EQ(Window().TrackInfoLabel()->Text(), "");
    EXPECT_EQ(Window().TrackInfoLabel2()->Text(), "");
}

TEST_F(DriverTest, TheWindowsTimerDrivesBackgroundMusicIntoThePlayer) {
    Window().BgmList = platform::Array<std::string>{Music("a.mp3"), Music("b.mp3")};
    auto& p = Prefs();
    for (int d = 1; d <= 7; ++d) p[platform::DateTime::EnglishDayName(d)] = true;
    for (int h = 0; h < 24; ++h) p["Bgm" + std::to_string(h)] = true;
    Window().BgmClock1()->SetItsBgmTime(false);
    Driver().Advance(2000);  // clock tick, driver tick, player tick
    EXPECT_TRUE(Window().Player1()->TrackIsPlaying());
    EXPECT_TRUE(Window().Player1()->TrackIsBgm());
    EXPECT_LE(Queue().Count(), 1);
}

// Loading the catalog leaves its background-music list to the first tick that is due, and
// that list is the one for the genres chosen at the load.
TEST_F(DriverTest, ALoadedCatalogsListIsMadeAtTheFirstDueTick) {
    const std::string a = Music("a.mp3"), b = Music("b.mp3"), c = Music("c.mp3");
    std::filesystem::create_directories(temp_->Program() / "Catalog");
    std::ofstream(temp_->Program() / "Catalog" / "Catalog.xml")
        << "<Catalog><Track Path='" << a << "' Genre='Rock' Title='a' TrackId='1'/>"
        << "<Track Path='" << c << "' Genre='Pop' Title='c' TrackId='3'/>"
        << "<Track Path='" << b << "' Genre='Rock' Title='b' TrackId='2'/></Catalog>";
    Prefs()["AllBgmGenres"] = false;
    Prefs()["BgmGenres"] = "Rock";
    Window().LoadCatalog();
    ASSERT_TRUE(MainWindow::Doc);
    EXPECT_EQ(Window().BgmList.Count(), 0) << "the catalog was walked for it at the load";
    Prefs()["BgmGenres"] = "Pop";  // the list follows a new choice only from the genre page
    Window().BgmClock1()->SetItsBgmTime(false);
    Tick();
    EXPECT_EQ(Window().BgmList.Count(), 0);
    Window().BgmClock1()->SetItsBgmTime(true);
    Draws({1});
    Tick();
    EXPECT_EQ(Window().BgmList.Items(), (std::vector<std::string>{a, b}));
    ASSERT_EQ(Queue().Count(), 1);
    EXPECT_EQ(player::EntryPath(*Queue()[0]), b);
}

}  // namespace
