// Queuing the chosen track from the main window: queued, announced and paid for; a pick whose
// file is gone is neither queued nor paid for.
#include "PlayerWindowFixture.h"
#include "controls/MessageContainer.h"
#include "platform/core/Dictionary.h"

namespace {

using playertest::PlayerWindowTest;

TEST_F(PlayerWindowTest, APickIsQueuedAnnouncedAndPaidFor) {
    window_->Popular = platform::New<platform::Dictionary>();
    Choose(Music("a.mp3"), "5");
    window_->AddTrack();
    driver_->RunPending();  // the look at the file answers
    ASSERT_EQ(player_->TrackList().Count(), 1);
    EXPECT_EQ(player::EntryRight(*player_->TrackList()[0]), "Title5,Artist5,5");
    MessageContainer& banner = *window_->MessageContainer1();
    EXPECT_EQ(banner.Message(), "It's on");
    EXPECT_TRUE(banner.Visible());
    EXPECT_EQ(Credit(), 1);
    EXPECT_EQ(window_->Popular->KeyCount(), 1);
    driver_->Advance(500);
    EXPECT_TRUE(Wmp1().IsPlaying());
}

// A pick whose file went away: nothing queued, no credit taken, "Track not found".
TEST_F(PlayerWindowTest, APickWhoseFileIsGoneCostsNothing) {
    window_->Popular = platform::New<platform::Dictionary>();
    Choose((root_ / "music" / "gone.mp3").string(), "6");
    window_->AddTrack();
    driver_->RunPending();  // the look at the file answers
    EXPECT_EQ(player_->TrackList().Count(), 0);
    EXPECT_EQ(window_->MessageContainer1()->Message(), "Track not found");
    EXPECT_EQ(Credit(), 2);
    EXPECT_EQ(window_->Popular->KeyCount(), 0);
}

// A file named like a track that holds no audio costs nothing either.
TEST_F(PlayerWindowTest, APickThatHoldsNoAudioCostsNothing) {
    window_->Popular = platform::New<platform::Dictionary>();
    const std::string path = (root_ / "music" / "notes.mp3").string();
    support::media::WriteTextFile(path, "not a song");
    Choose(path, "7");
    window_->AddTrack();
    driver_->RunPending();  // the look at the file answers
    EXPECT_EQ(player_->TrackList().Count(), 0);
    EXPECT_EQ(window_->MessageContainer1()->Message(), "Track not found");
    EXPECT_EQ(Credit(), 2);
    EXPECT_EQ(window_->Popular->KeyCount(), 0);
}

}  // namespace
