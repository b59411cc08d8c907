// The driver's tick: when it queues a background entry, and the now-playing lines.
#include <filesystem>
#include <fstream>

#include <algorithm>
#include <string>
#include <vector>

#include "BgmFixture.h"
#include "bgm/BgmList.h"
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
    // The player's queue driver alone (the schedule's clock stays as set), its open answered.
    void PlayerTick() {
        Window().Player1()->Core().QueueTick();
        Driver().RunPending();
    }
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

// A background track that does not play (its file is gone, or it is no media: it stops before
// it ever starts, as /etc/passwd does) is left out for the rest of the run, named once on
// standard error: later draws of it take the next track. The file is never looked at on the
// main thread: the player's open finds it gone.
TEST_F(DriverTest, ATrackThatDoesNotPlayIsLeftOutOfTheRotation) {
    const std::string a = Music("a.mp3");
    struct Case {
        const char* what;
        std::string path;
        bool stopsBeforeItStarts;
    };
    const Case cases[] = {{"gone", (root_ / "music" / "gone.mp3").string(), false},
                          {"no media", Music("passwd.mp3"), true}};
    platform::FakeMediaPlayer& wmp1 = *engines_[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window().BgmList = platform::Array<std::string>{a, c.path};
        Draws({1, 1, 1, 1, 1, 1, 1, 1});
        testing::internal::CaptureStderr();
        for (int round = 0; round < 3; ++round) {
            Tick();
            ASSERT_EQ(Queue().Count(), 1);
            const std::string drawn = player::EntryPath(*Queue()[0]);
            EXPECT_EQ(drawn, round == 0 ? c.path : a) << round;
            PlayerTick();  // the player starts it, or drops it
            if (wmp1.Movie() && wmp1.Movie()->NativePath() == c.path && c.stopsBeforeItStarts)
                wmp1.FireStopped();
            if (wmp1.Movie() && wmp1.Movie()->NativePath() == a) {
                // a plays to its end; the queue is empty again.
                wmp1.FireStarted();
                wmp1.FireStopped();
            }
            PlayerTick();
        }
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string told = c.path + " does not play; left out until the next start";
        const size_t first = said.find(told);
        EXPECT_NE(first, std::string::npos) << said;
        EXPECT_EQ(said.find(told, first + 1), std::string::npos) << said;
        EXPECT_FALSE(Window().Player1()->Core().BgmLeftOut(a));
    }
}

TEST(FirstPlayable, TheDrawnTrackOrTheFirstPlayableAfterItGoingRound) {
    auto outOf = [](std::vector<int> out) {
        return [out](int i) { return std::find(out.begin(), out.end(), i) != out.end(); };
    };
    EXPECT_EQ(bgm::FirstPlayable(4, 2, outOf({})), 2);
    EXPECT_EQ(bgm::FirstPlayable(4, 2, outOf({2})), 3);
    EXPECT_EQ(bgm::FirstPlayable(4, 3, outOf({3})), 0);
    EXPECT_EQ(bgm::FirstPlayable(4, 1, outOf({1, 2, 3})), 0);
    EXPECT_EQ(bgm::FirstPlayable(3, 0, outOf({0, 1, 2})), -1);
    EXPECT_EQ(bgm::FirstPlayable(0, 0, outOf({})), -1);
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
