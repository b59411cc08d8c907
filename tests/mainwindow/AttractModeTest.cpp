// Attract mode on a test clock: the home page gives way to the CD or advert page when nobody
// touches the screen, and those pages return home with new tiles.
#include "WindowFixture.h"
#include "app/Prefs.h"
#include "platform/core/Dictionary.h"
#include "platform/core/Dispatch.h"
#include "platform/media/FakeMediaPlayer.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Timer.h"
#include "player/PlayQueueEntry.h"
#include "player/Player.h"
#include "support/MediaFixtures.h"

using namespace windowtest;
using platform::Timer;

namespace {

// The player plays on fake engines: a queued entry starts at the next queue tick.
class AttractTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        platform::SetMediaPlayerFactory([this] {
            auto e = std::make_shared<platform::FakeMediaPlayer>();
            e->SetDuration(100000);
            engines_.push_back(e.get());
            return e;
        });
        MakePrefs();
        Window().Popular = platform::New<platform::Dictionary>();
        // An empty catalog: the genre tiles are rebuilt from an empty genre list.
        Window().GenreList = platform::New<platform::Dictionary>();
        Window().SetNavStyle("jukebox", true);
    }
    void TearDown() override {
        WindowTest::TearDown();
        platform::SetMediaPlayerFactory(nullptr);
    }
    // Queues an entry and lets the player start it (its engines are Wmp2's, then Wmp1's).
    void Play(const std::string& name, bool bgm = false) {
        support::media::WriteTextFile(scratch_.Path(name), "x");
        Player& p = *Window().Player1();
        p.TrackList().Add(bgm ? player::MakeBgmEntry(scratch_.Path(name))
                              : player::MakePickEntry(scratch_.Path(name), "Title", "Artist", "7"));
        Driver().Advance(500);
        engines_.at(1)->FireStarted();
        Driver().Advance(500);
        ASSERT_TRUE(p.TrackIsPlaying());
        ASSERT_EQ(p.TrackIsBgm(), bgm);
    }
    void Ads(bool on) { (*PreferencesModule::Preferences())["ShowAds"] = on; }
    // One action of the attract timer, inside the barrier as the timer runs it.
    void Tick() {
        platform::Dispatch("AttractTimer.Action", [this] {
            Window().AttractTimer()->Action.Raise(Window().AttractTimer().get());
        });
    }
    void Touch() { Window().BrowsingTimer()->SetRunMode(Timer::Single); }
    // With no pick playing: the advert page when adverts are on, else nothing.
    void ExpectNoPick() {
        ShowPage(0);
        Ads(false);
        Window().CdPageShownLast = true;
        Tick();
        EXPECT_EQ(Page(), 0);
        Ads(true);
        Tick();
        EXPECT_EQ(Page(), 5);
        EXPECT_TRUE(Window().CdPageShownLast);
    }

    support::media::MediaScratch scratch_;
    std::vector<platform::FakeMediaPlayer*> engines_;
};

TEST_F(AttractTest, TheCycleWithAPickPlayingAndAdvertsOn) {
    Play("song.mp3");
    Ads(true);
    Driver().Advance(59000);
    EXPECT_EQ(Page(), 12);
    EXPECT_TRUE(Window().CdPageShownLast);
    Driver().Advance(20000);
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Window().TypeOfTile, "genre");
    Driver().Advance(60000);
    EXPECT_EQ(Page(), 5);
    EXPECT_FALSE(Window().CdPageShownLast);
    Driver().Advance(45000);
    EXPECT_EQ(Page(), 0);
    Driver().Advance(60000);
    EXPECT_EQ(Page(), 12);
}

TEST_F(AttractTest, APickAlternatesTheCdAndAdvertPages) {
    Play("song.MP3");
    struct Step {
        bool ads, cdBefore;
        int page;
        bool cdAfter;
    } steps[] = {{true, false, 12, true},
                 {true, true, 5, false},
                 {false, true, 12, true},
                 {false, false, 12, true}};
    for (const Step& s : steps) {
        ShowPage(0);
        Ads(s.ads);
        Window().CdPageShownLast = s.cdBefore;
        Tick();
        EXPECT_EQ(Page(), s.page) << s.ads << s.cdBefore;
        EXPECT_EQ(Window().CdPageShownLast, s.cdAfter) << s.ads << s.cdBefore;
    }
}

TEST_F(AttractTest, BackgroundMusicCountsAsNoPick) {
    Play("music.mp3", true);
    ExpectNoPick();
}

TEST_F(AttractTest, AVideoCountsAsNoPick) {
    Play("clip.mp4");
    ExpectNoPick();
}

TEST_F(AttractTest, NothingPlayingAndNoAdvertsStaysHome) {
    Ads(false);
    Driver().Advance(180000);
    EXPECT_EQ(Page(), 0);
}

TEST_F(AttractTest, ATouchJustBeforeATickKeepsThePage) {
    Play("song.mp3");
    Ads(true);
    Driver().Advance(58000);
    Touch();
    Driver().Advance(1000);
    EXPECT_EQ(Page(), 0);
    // The next chance comes one attract period later, once the touch has worn off.
    Driver().Advance(60000);
    EXPECT_EQ(Page(), 12);
    Driver().Advance(19000);
    Touch();
    Driver().Advance(1000);
    EXPECT_EQ(Page(), 12);
}

TEST_F(AttractTest, OtherPagesAreNeverLeft) {
    Play("song.mp3");
    Ads(true);
    for (int page : {1, 3, 4, 9, 16}) {
        ShowPage(page);
        Tick();
        EXPECT_EQ(Page(), page);
    }
}

TEST_F(AttractTest, TheReturnHomeShowsGenresUntilSevenTracksArePopular) {
    for (int i = 0; i < 6; ++i) Window().Popular->SetValue(std::to_string(i), 1);
    ShowPage(12);
    Window().TypeOfTile = "albumtrack";
    Tick();
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Window().TypeOfTile, "genre");

    Window().Popular->SetValue("6", 1);
    ShowPage(5);
    Window().TypeOfTile = "album";
    Tick();
    // GetPopular found none of them in the catalog: the page stays and nothing changes.
    EXPECT_EQ(Page(), 5);
    EXPECT_EQ(Window().TypeOfTile, "album");
}

TEST_F(AttractTest, WithoutAPopularListTheAdvertPageStillReturnsHome) {
    Window().Popular = nullptr;
    ShowPage(5);
    Window().TypeOfTile = "album";
    Tick();
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Window().TypeOfTile, "genre");
    EXPECT_TRUE(Driver().Unhandled().empty());
}

TEST_F(AttractTest, WithoutAStoreTheTickFailsAndTheNextRunsNormally) {
    PreferencesModule::Preferences() = nullptr;
    Driver().Advance(60000);
    EXPECT_EQ(Page(), 0);
    EXPECT_FALSE(Driver().Unhandled().empty());
    EXPECT_EQ(Window().AttractTimer()->RunMode(), Timer::Multiple);
}

}  // namespace
