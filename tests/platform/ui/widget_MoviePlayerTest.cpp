// The movie player control over a fake engine: calls reach the engine, its events reach the
// owner with the control as sender, and the latest frame is drawn aspect-fit and centred.
#include <gtest/gtest.h>

#include "platform/io/FolderItem.h"
#include "platform/media/FakeMediaPlayer.h"
#include "platform/media/VideoFrame.h"
#include "platform/ui/DesktopMoviePlayer.h"
#include "support/MediaFixtures.h"
#include "tree_support.h"

using namespace platform;
using namespace treetest;

namespace {

// Puts fake engines in place of real ones for as long as a test runs. A player built in a test
// gets its engine from the factory, and the test steers that same engine through the list to play
// the part of the media side.
class MoviePlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetMediaPlayerFactory([this] {
            auto p = std::make_shared<FakeMediaPlayer>();
            // The caller gets the shared pointer, and the list only a plain one. An entry is
            // therefore valid only as long as the player holds its engine.
            engines.push_back(p.get());
            return p;
        });
    }
    // The factory captures this fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { SetMediaPlayerFactory(nullptr); }

    std::vector<FakeMediaPlayer*> engines;
    test::OffscreenDriver driver;
};

std::shared_ptr<const VideoFrame> SolidFrame(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> bgrx;
    // The bytes of a pixel go blue, green, red and a zero: plain red becomes 0, 0, 255, 0. A frame
    // of 160 by 90 takes 57600 bytes.
    for (int i = 0; i < w * h; ++i) bgrx.insert(bgrx.end(), {b, g, r, 0});
    return VideoFrame::FromBytes(w, h, std::move(bgrx), 1);
}

TEST_F(MoviePlayerTest, CallsReachTheEngineAndEventsReachTheOwner) {
    Ref<DesktopMoviePlayer> player;
    auto win = OpenWindow([&](TestWindow& w) {
        player = w.Make<DesktopMoviePlayer>("Wmp1", 0, 0, 582, 380);
        player->SetAutoResize(false);
    });
    // Opening the window with one player must have asked the factory exactly once; the line after
    // it relies on that entry.
    ASSERT_EQ(engines.size(), 1u);
    FakeMediaPlayer& fake = *engines[0];
    std::vector<std::string> events;
    player->MovieStarted.Bind(
        [&](DesktopMoviePlayer* p) { events.push_back("started " + p->Name()); });
    player->MovieStopped.Bind(
        [&](DesktopMoviePlayer* p) { events.push_back("stopped " + p->Name()); });

    Ref<Movie> movie = New<Movie>("/tmp/song.mp3");
    player->SetMovie(movie);
    EXPECT_TRUE(player->Movie() == movie);
    fake.SetDuration(180);
    player->Play();
    player->SetPosition(42);
    player->Stop();
    EXPECT_EQ(fake.PlayCount(), 1);
    EXPECT_EQ(fake.StopCount(), 1);
    // The position set before Stop is still reported after it.
    EXPECT_DOUBLE_EQ(player->Position(), 42);
    EXPECT_DOUBLE_EQ(player->Duration(), 180);

    player->SetVolume(300);
    // Volumes above 256 are cut to 256, while 150 goes through to the engine unchanged.
    EXPECT_EQ(player->Volume(), 256);
    player->SetVolume(150);
    EXPECT_EQ(fake.Volumes().back(), 150);

    fake.FireStarted();
    fake.FireStopped();
    // The whole list is compared, so Play and Stop themselves must not have reported anything: the
    // two events come from the engine alone.
    EXPECT_EQ(events, (std::vector<std::string>{"started Wmp1", "stopped Wmp1"}));

    // The old handler has to go first to make room for the one that throws.
    player->MovieStopped.Unbind();
    player->MovieStopped.Bind([](DesktopMoviePlayer*) { throw NilObjectException("gone"); });
    fake.FireStopped();  // the barrier takes it; the program goes on
    ASSERT_EQ(driver.Unhandled().size(), 1u);
    EXPECT_EQ(driver.Unhandled()[0], "NilObjectException: gone");
}

TEST_F(MoviePlayerTest, TheLatestFrameIsDrawnAspectFitAndCentred) {
    Ref<DesktopMoviePlayer> player;
    auto win = OpenWindow(
        [&](TestWindow& w) { player = w.Make<DesktopMoviePlayer>("Wmp1", 100, 50, 400, 300); });
    FakeMediaPlayer& fake = *engines[0];
    Ref<Picture> before = driver.Render(*win);
    EXPECT_EQ(Rgb(before, 300, 200), 0xF2F1F0u);  // no frame: nothing drawn

    fake.SetLatestFrame(SolidFrame(160, 90, 255, 0, 0));  // 16:9 in a 4:3 box
    // Setting the frame only stores it in the fake; this call is what tells the control that there
    // is one to show.
    fake.FireFrameReady();
    Ref<Picture> p = driver.Render(*win);
    // The scale is the smaller of 400 / 160 = 2.5 and 300 / 90 = 3.33, so the picture becomes 400
    // by 225.
    EXPECT_EQ(Rgb(p, 300, 200), 0xFF0000u);  // centre
    EXPECT_EQ(Rgb(p, 102, 200), 0xFF0000u);  // full width
    // 400 wide gives 225 high, centred: rows 37.5 .. 262.5 of the box.
    EXPECT_EQ(Rgb(p, 300, 50 + 30), 0xF2F1F0u);
    EXPECT_EQ(Rgb(p, 300, 50 + 45), 0xFF0000u);
    EXPECT_EQ(Rgb(p, 300, 50 + 255), 0xFF0000u);
    EXPECT_EQ(Rgb(p, 300, 50 + 270), 0xF2F1F0u);

    player->SetVisible(false);
    p = driver.Render(*win);
    // The engine still has its frame, but a hidden control must not draw it.
    EXPECT_EQ(Rgb(p, 300, 200), 0xF2F1F0u);
}

TEST_F(MoviePlayerTest, KeepsThePressAndGoesSilentWhenClosed) {
    Ref<DesktopMoviePlayer> player;
    TouchLog log;
    auto win = OpenWindow([&](TestWindow& w) {
        auto canvas = w.Make<ColorCanvas>("Canvas", 0, 0, 600, 400);
        canvas->MouseDown.Bind([&](DesktopUIControl*, int x, int y) {
            log.Add("Canvas", "Down", x, y);
            return true;
        });
        player = w.Make<DesktopMoviePlayer>("Wmp1", 0, 0, 582, 380, canvas);
    });
    driver.Tap(*win, 100, 100);
    // The canvas would have logged the press. Unlike a label without a handler, the player lets
    // nothing through.
    EXPECT_TRUE(log.lines.empty());

    player->SetMovie(New<Movie>("/tmp/song.mp3"));
    player->Play();
    player->Close();
    // The engine is read after Close, so the control must still hold it then: stopped and without
    // its movie, but not destroyed.
    EXPECT_FALSE(engines[0]->IsPlaying());
    EXPECT_FALSE(engines[0]->Movie());
}

// The real engine: a short video plays in the control, its picture shows, and the end of
// the movie reaches the owner.
TEST(MoviePlayerGStreamer, AVideoShowsAndItsEndIsReported) {
    // The final 0 keeps a value that is already in the environment. It has to be set before the
    // player makes its engine.
    setenv("ZELVORA_AUDIO_SINK", "fakesink", 0);
    support::media::MediaScratch scratch;
    support::media::MakeMp4(scratch.Path("clip.mp4"), 1.0);
    test::OffscreenDriver driver;
    Ref<DesktopMoviePlayer> player;
    auto win = OpenWindow(
        [&](TestWindow& w) { player = w.Make<DesktopMoviePlayer>("Wmp1", 0, 0, 320, 240); });
    std::vector<std::string> events;
    player->MovieStarted.Bind([&](DesktopMoviePlayer*) { events.push_back("started"); });
    player->MovieStopped.Bind(
        [&](DesktopMoviePlayer* p) { events.push_back("stopped " + p->Name()); });
    player->SetMovie(Movie::Open(FolderItem::FromPath(scratch.Path("clip.mp4"))));
    player->SetVolume(128);
    player->Play();
    ASSERT_TRUE(support::media::RunMainLoopUntil(
        [&] { return player->Engine().LatestFrame() != nullptr; }, 20000));
    support::media::RunMainLoopFor(200);  // the frame's report follows the frame itself
    Ref<Picture> p = driver.Render(*win);
    // Looks at every fourth pixel both ways, 80 by 60 = 4800 samples, so 3000 is well over half
    // the box.
    int painted = 0;
    for (int y = 0; y < 240; y += 4)
        for (int x = 0; x < 320; x += 4) painted += Rgb(p, x, y) != 0xF2F1F0u;
    EXPECT_GT(painted, 3000);  // 160x120 scaled to fill the 320x240 box
    // Waits for both events before comparing. The test never calls Stop, so the second one can
    // only come from the movie reaching its end.
    ASSERT_TRUE(support::media::RunMainLoopUntil([&] { return events.size() >= 2; }, 20000));
    EXPECT_EQ(events, (std::vector<std::string>{"started", "stopped Wmp1"}));
}

}  // namespace
