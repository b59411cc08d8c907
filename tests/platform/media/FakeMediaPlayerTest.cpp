// The fake engine that tests of the layers above put in place of GStreamer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/FakeMediaPlayer.h"
#include "platform/media/MediaPlayer.h"

namespace {

using platform::FakeMediaPlayer;

TEST(FakeMediaPlayerTest, StandsInThroughTheFactoryAndRecordsWhatItIsGiven) {
    std::vector<std::shared_ptr<FakeMediaPlayer>> made;
    // Keeps a second pointer to the player handed out, so the test can steer the same object that
    // Create returns.
    platform::SetMediaPlayerFactory([&] {
        made.push_back(std::make_shared<FakeMediaPlayer>());
        return made.back();
    });
    auto player = platform::MediaPlayer::Create();
    // Reset before the first ASSERT can leave the test, because the factory holds a reference to
    // the local vector.
    platform::SetMediaPlayerFactory(nullptr);
    ASSERT_EQ(made.size(), 1u);
    ASSERT_EQ(player.get(), made[0].get());
    FakeMediaPlayer& fake = *made[0];

    player->SetVolume(300);
    player->SetVolume(-1);
    player->SetVolume(109);
    // The record holds clamped values: 300 becomes 256, -1 becomes 0, and 109 is unchanged.
    EXPECT_EQ(fake.Volumes(), (std::vector<int>{256, 0, 109}));
    EXPECT_EQ(player->Volume(), 109);

    fake.SetMovie(platform::New<platform::Movie>("/music/a.mp3"));
    fake.SetDuration(180);
    // Lies beyond the duration of 180 set just before, so the position stops at 180.
    player->SetPosition(999);
    EXPECT_EQ(player->Position(), 180.0);
    player->Play();
    EXPECT_TRUE(fake.IsPlaying());

    std::vector<std::string> events;
    player->Started.Bind([&] { events.push_back("started"); });
    player->Stopped.Bind([&] { events.push_back("stopped"); });
    // The test raises the events itself, so no main loop is needed.
    fake.FireStarted();
    fake.FireStopped();
    EXPECT_EQ(events, (std::vector<std::string>{"started", "stopped"}));
}

}  // namespace
