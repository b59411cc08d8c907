// The player's members of the main window on the offscreen backend with fake engines: the
// now-playing display, the video page switching and the pointer over the video, and the volume
// buttons with their bar.
#include <fstream>

#include "PlayerWindowFixture.h"
#include "controls/CdSpinner.h"
#include "controls/FlatValueBar.h"
#include "controls/MessageContainer.h"
#include "platform/data/XmlDocument.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Timer.h"

namespace {

using platform::Timer;
using playertest::PlayerWindowTest;

TEST_F(PlayerWindowTest, TheStartedPickReachesTheSpinningCd) {
    const std::string cover = (root_ / "program" / "Catalog" / "5.jpg").string();
    std::ofstream(cover, std::ios::binary) << support::media::MakeCoverJpeg(24, 12);
    const std::string music = Music("a.mp3");
    MainWindow::Doc = platform::New<platform::XmlDocument>();
    MainWindow::Doc->LoadXml("<Catalog><Track TrackId='5' Path='" + music + "' TrackImage='" +
                             cover + "'/></Catalog>");
    Queue(music, "5");
    driver_->Advance(500);
    CdSpinner& spinner = *window_->CdSpinner1();
    ASSERT_TRUE(spinner.CoverImage());
    EXPECT_EQ(spinner.CoverImage()->Width(), 24);
    EXPECT_EQ(spinner.TrackTitle(), "Title5");
    EXPECT_EQ(spinner.TrackArtist(), "Artist5");
}

// A rescan renumbers the tracks while a pick waits in the queue: the CD shows the cover of the
// file that plays, not of the track that now has the pick's old number; a file no longer
// catalogued shows the fallback cover, with the pick's title and artist on the back face.
TEST_F(PlayerWindowTest, TheCdShowsTheCoverOfThePlayingFileAfterARescan) {
    const auto catalog = root_ / "program" / "Catalog";
    std::ofstream((catalog / "0.jpg").string(), std::ios::binary)
        << support::media::MakeCoverJpeg(24, 12);
    std::ofstream((catalog / "5.jpg").string(), std::ios::binary)
        << support::media::MakeCoverJpeg(50, 12);
    const std::string a = Music("a.mp3"), b = Music("b.mp3"), gone = Music("gone.mp3");
    Queue(a, "5");     // queued before the rescan, with its old number
    Queue(gone, "0");
    MainWindow::Doc = platform::New<platform::XmlDocument>();
    MainWindow::Doc->LoadXml("<Catalog><Track TrackId='0' Path='" + a + "' TrackImage='" +
                             (catalog / "0.jpg").string() + "'/><Track TrackId='5' Path='" + b +
                             "' TrackImage='" + (catalog / "5.jpg").string() + "'/></Catalog>");
    driver_->Advance(500);
    CdSpinner& spinner = *window_->CdSpinner1();
    ASSERT_TRUE(spinner.CoverImage());
    EXPECT_EQ(spinner.CoverImage()->Width(), 24);
    EXPECT_EQ(spinner.TrackTitle(), "Title5");

    player_->Reject();
    driver_->Advance(3000);
    ASSERT_EQ(player_->TrackUrl(), gone);
    if (spinner.CoverImage()) { EXPECT_NE(spinner.CoverImage()->Width(), 24); }
    EXPECT_EQ(spinner.TrackTitle(), "Title0");
    EXPECT_EQ(spinner.TrackArtist(), "Artist0");
}

// Background music after a pick keeps the pick's cover and titles on the CD.
TEST_F(PlayerWindowTest, BackgroundMusicAfterAPickKeepsThePicksCover) {
    const auto catalog = root_ / "program" / "Catalog";
    std::ofstream((catalog / "0.jpg").string(), std::ios::binary)
        << support::media::MakeCoverJpeg(24, 12);
    std::ofstream((catalog / "1.jpg").string(), std::ios::binary)
        << support::media::MakeCoverJpeg(50, 12);
    const std::string a = Music("a.mp3"), b = Music("b.mp3");
    MainWindow::Doc = platform::New<platform::XmlDocument>();
    MainWindow::Doc->LoadXml("<Catalog><Track TrackId='0' Path='" + a + "' TrackImage='" +
                             (catalog / "0.jpg").string() + "'/><Track TrackId='1' Path='" + b +
                             "' TrackImage='" + (catalog / "1.jpg").string() + "'/></Catalog>");
    Queue(a, "0");
    player_->TrackList().Add(player::MakeBgmEntry(b));
    driver_->Advance(500);
    Wmp1().FireStarted();
    Wmp1().FireStopped();  // the pick ends; the background track follows
    driver_->Advance(500);
    ASSERT_EQ(player_->TrackUrl(), b);
    CdSpinner& spinner = *window_->CdSpinner1();
    ASSERT_TRUE(spinner.CoverImage());
    EXPECT_EQ(spinner.CoverImage()->Width(), 24);
    EXPECT_EQ(spinner.TrackTitle(), "Title0");
}

TEST_F(PlayerWindowTest, AVideoTakesTheRestingGuestToTheVideoPageAndBack) {
    Queue(Music("clip.MP4"), "7");
    driver_->Advance(500);  // started
    Wmp1().FireStarted();
    driver_->Advance(1000);  // the driver sees it play, the video timer follows
    EXPECT_EQ(Page(), 2);
    EXPECT_EQ(player_->Height(), window_->PagePanel1()->Height());

    // A movement over the video leads home and holds the video page off while browsing.
    driver_->Move(*window_, 200, 200);
    EXPECT_EQ(Page(), window_->HomePage);
    EXPECT_NE(window_->BrowsingTimer()->RunMode(), Timer::Off);
    driver_->Advance(1000);
    EXPECT_EQ(Page(), window_->HomePage);

    window_->BrowsingTimer()->SetRunMode(Timer::Off);
    driver_->Advance(500);
    EXPECT_EQ(Page(), 2);
    Wmp1().FireStopped();  // the video ends
    driver_->Advance(1000);
    EXPECT_EQ(Page(), window_->HomePage);
}

// No sound output: told once on standard error however often a movie finds it, shown on the
// settings menu, and gone once a track plays with its sound going out.
TEST_F(PlayerWindowTest, NoSoundOutputIsToldOnceAndShownOnTheSettingsMenuUntilATrackSounds) {
    MessageContainer& banner = *window_->MessageContainer1();
    auto settingsMenuShows = [&] {
        window_->PagePanel1()->SetSelectedPanelIndex(1);
        const bool shown = banner.Visible() && banner.Message() == "No sound output";
        window_->PagePanel1()->SetSelectedPanelIndex(window_->HomePage);
        driver_->Advance(1500);  // the banner hides
        return shown;
    };
    Queue(Music("a.mp3"), "1");
    Queue(Music("b.mp3"), "2");
    driver_->Advance(500);  // a.mp3 on Wmp1
    ::testing::internal::CaptureStderr();
    Wmp1().FireNoSoundOutput("no sound server");
    Wmp1().FireStarted();  // plays to nothing
    engines_[0]->FireNoSoundOutput("no sound server");
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "Zelvora: no sound output: no sound server\n");
    EXPECT_TRUE(settingsMenuShows());
    EXPECT_TRUE(settingsMenuShows());  // each time it opens

    Wmp1().FireStopped();
    driver_->Advance(500);  // b.mp3 on Wmp1, its sound going out
    ASSERT_EQ(player_->TrackUrl(), root_ / "music" / "b.mp3");
    Wmp1().FireStarted();
    EXPECT_FALSE(settingsMenuShows());
}

TEST_F(PlayerWindowTest, ATapOnTheCdPageLeadsHome) {
    window_->PagePanel1()->SetSelectedPanelIndex(12);
    EXPECT_TRUE(window_->CdBackCanvas_MouseDown(nullptr, 10, 10));
    EXPECT_EQ(Page(), window_->HomePage);
}

TEST_F(PlayerWindowTest, VolumeButtonsStepRepeatAndShowTheBar) {
    FlatValueBar& bar = *window_->VolumeBar();
    EXPECT_TRUE(window_->VolUpCanvas_MouseDown(nullptr, 0, 0));
    EXPECT_EQ(player_->Volume(), 155);
    EXPECT_TRUE(bar.Visible());
    EXPECT_EQ(bar.Value(), 60);
    driver_->Advance(80 * 3);  // three repeats while held
    EXPECT_EQ(player_->Volume(), 170);
    EXPECT_EQ(bar.Value(), 66);
    window_->VolUpCanvas_MouseUp(nullptr, 0, 0);
    driver_->Advance(400);
    EXPECT_EQ(player_->Volume(), 170);  // no step after the release
    EXPECT_TRUE(bar.Visible());
    driver_->Activate(*window_);
    driver_->Type(*window_, "a");  // any key release moves the hide on
    driver_->Advance(500);
    EXPECT_TRUE(bar.Visible());
    driver_->Advance(200);
    EXPECT_FALSE(bar.Visible());

    EXPECT_TRUE(window_->VolDownCanvas_MouseDown(nullptr, 0, 0));
    window_->VolDownCanvas_MouseUp(nullptr, 0, 0);
    EXPECT_EQ(player_->Volume(), 165);
    EXPECT_EQ(window_->VolKey, "down");
}

}  // namespace
