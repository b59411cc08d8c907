// The Player container on the offscreen backend with fake engines: its design, its timers
// driving the queue and the fade, the shown movie player, and the pointer over the video.
#include <gtest/gtest.h>

#include <vector>

#include "platform/media/FakeMediaPlayer.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopWindow.h"
#include "player/PlayQueueEntry.h"
#include "player/Player.h"
#include "support/MediaFixtures.h"
#include "support/OffscreenDriver.h"

namespace {

using platform::FakeMediaPlayer;
using platform::Ref;
using platform::Timer;

// Runs one Player in a window and checks it through its timers, engines and queue. SetUp installs
// a factory for fake engines and only then builds the window, so the fixture can steer both decks.
// Pick just queues an entry; it starts when driver.Advance carries the clock over a 500 ms tick.
// During a fade the same clock fires a step every 10 ms, so an Advance stands for an exact number
// of steps.
class PlayerWindow : public platform::DesktopWindow {
  public:
    Ref<Player> player;

  protected:
    // Larger than the Player's 582 by 380, which leaves the pointer test a spot inside the window
    // but off the Player.
    void Layout() override { SetSize(800, 480); }
    void CreateControls() override { player = Add<Player>("Player1"); }
};

class PlayerContainerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must be set before Build, since the list fills as engines are made, and at() in E1 and
        // E2 throws when it is short. It holds bare pointers, good only while something else keeps
        // the engines alive.
        platform::SetMediaPlayerFactory([this] {
            auto p = std::make_shared<FakeMediaPlayer>();
            p->SetDuration(60);
            engines.push_back(p.get());
            return p;
        });
        window = platform::New<PlayerWindow>();
        window->Build();
        player = window->player;
        player->TrackChanged.Bind([this](Player* sender) {
            EXPECT_EQ(sender, player.get());
            ++changes;
        });
        // The files have to exist, because the queue drops an entry whose file is missing; their
        // content does not matter to a fake engine.
        for (const char* n : {"a.mp3", "b.mp4"})
            support::media::WriteTextFile(scratch.Path(n), "x");
    }
    // The factory lambda captures this fixture, so it must not outlive the test.
    void TearDown() override { platform::SetMediaPlayerFactory(nullptr); }

    // Engines in creation order: Wmp2, then Wmp1.
    FakeMediaPlayer& E1() { return *engines.at(1); }
    FakeMediaPlayer& E2() { return *engines.at(0); }
    void Pick(const std::string& name, const std::string& id) {
        player->TrackList().Add(player::MakePickEntry(scratch.Path(name), "T", "A", id));
    }

    test::OffscreenDriver driver;
    support::media::MediaScratch scratch;
    std::vector<FakeMediaPlayer*> engines;
    Ref<PlayerWindow> window;
    Ref<Player> player;
    int changes = 0;
};

TEST_F(PlayerContainerTest, DesignAndRestState) {
    EXPECT_EQ(player->Width(), 582);
    EXPECT_EQ(player->Height(), 380);
    ASSERT_EQ(engines.size(), 2u);
    EXPECT_TRUE(player->Wmp1()->Visible());
    EXPECT_FALSE(player->Wmp2()->Visible());
    EXPECT_EQ(player->Wmp1()->Volume(), 0);
    EXPECT_EQ(player->Wmp2()->Volume(), 0);
    EXPECT_EQ(player->WmpTimer()->RunMode(), Timer::Multiple);
    EXPECT_EQ(player->WmpTimer()->Period(), 500);
    EXPECT_EQ(player->FadeTimer()->RunMode(), Timer::Off);
    EXPECT_EQ(player->FadeTimer()->Period(), 10);
    EXPECT_EQ(player->Volume(), 150);
    EXPECT_EQ(player->CrossFadeSeconds(), 20);
    EXPECT_FALSE(player->TrackIsPlaying());
    EXPECT_EQ(player->TrackUrl(), "");
}

TEST_F(PlayerContainerTest, MoviePlayersFollowTheContainersSize) {
    player->SetBounds(0, 0, 800, 480);
    EXPECT_EQ(player->Wmp1()->Width(), 800);
    EXPECT_EQ(player->Wmp2()->Height(), 480);
}

TEST_F(PlayerContainerTest, TimersDriveTheQueueAndAWholeFade) {
    Pick("a.mp3", "1");
    driver.Advance(500);
    EXPECT_TRUE(E1().IsPlaying());
    EXPECT_EQ(changes, 1);
    E1().FireStarted();
    player->SetCrossFadeSeconds(3);
    Pick("b.mp4", "2");
    // 58 of 60 seconds leaves 2, under the lead of 3, so the next tick starts the fade.
    E1().SetPosition(58);
    driver.Advance(500);
    EXPECT_EQ(player->FadeTimer()->RunMode(), Timer::Multiple);
    EXPECT_TRUE(E2().IsPlaying());
    EXPECT_EQ(changes, 2);
    // 1280 ms is 128 steps; 10 ms more make step 129, where the shown player changes, and the last
    // 1260 ms complete 2550 ms, or 255 steps.
    driver.Advance(1280);
    EXPECT_TRUE(player->Wmp1()->Visible());  // 128 steps: not yet over the middle
    driver.Advance(10);
    EXPECT_FALSE(player->Wmp1()->Visible());
    EXPECT_TRUE(player->Wmp2()->Visible());
    driver.Advance(1260);  // step 255
    EXPECT_EQ(player->FadeTimer()->RunMode(), Timer::Off);
    EXPECT_EQ(player->Core().ActivePlayer(), "wmp2");
    EXPECT_EQ(E1().Volume(), 0);
    EXPECT_EQ(E2().Volume(), 150);
    driver.Advance(500);
    EXPECT_EQ(player->TrackUrl(), scratch.Path("b.mp4"));
    EXPECT_TRUE(driver.Unhandled().empty());
}

TEST_F(PlayerContainerTest, StopHaltsTheDriverAndStartResumesIt) {
    player->Stop();
    Pick("a.mp3", "1");
    // Time enough for three ticks, yet the entry must stay queued while the timer is stopped.
    driver.Advance(1500);
    EXPECT_EQ(player->TrackList().Count(), 1);
    player->Start();
    driver.Advance(500);
    EXPECT_EQ(player->TrackList().Count(), 0);
}

TEST_F(PlayerContainerTest, PointerOverTheVideoHidesTheCursor) {
    driver.Activate(*window);
    driver.Move(*window, 100, 100);
    EXPECT_TRUE(platform::DesktopApplication::Current()->MouseCursorHidden());
    driver.Move(*window, 700, 400);  // off the player
    EXPECT_FALSE(platform::DesktopApplication::Current()->MouseCursorHidden());
    EXPECT_TRUE(driver.Unhandled().empty());  // outside the main window a move does nothing else
}

}  // namespace
