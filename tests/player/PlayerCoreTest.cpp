// The player's logic over fake engines: idle and cross-fade starts, the fade's steps and end,
// the decks' reports, reject, pause, mute and volume, and the mends to skip, unplayable files
// and volume steps.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "PlayerCoreRig.h"
#include "platform/media/MovieOpening.h"

namespace {

using playertest::FakeRig;

TEST(PlayerCore, StartsInItsRestState) {
    FakeRig r;
    EXPECT_EQ(r.core.ActivePlayer(), "wmp1");
    EXPECT_EQ(r.core.Volume(), 150);
    EXPECT_EQ(r.core.CrossFadeSeconds(), 20);
    EXPECT_EQ(r.core.FadeValue(), 0);
    EXPECT_EQ(r.core.ShownPage(), 0);
    EXPECT_TRUE(r.d1.Shown());
    EXPECT_FALSE(r.d2.Shown());
    r.core.QueueTick();
    EXPECT_FALSE(r.core.TrackIsPlaying());
    EXPECT_EQ(r.core.TrackUrl(), "");
    EXPECT_EQ(r.core.TrackPosition(), 0);
}

TEST(PlayerCore, IdleStartPlaysTheHeadAtOnceAtVolume) {
    FakeRig r;
    r.core.SetVolume(120);
    r.Pick("a.mp3", "7");
    r.core.QueueTick();
    EXPECT_EQ(FakeRig::Loaded(*r.e1), r.Path("a.mp3"));
    EXPECT_TRUE(r.e1->IsPlaying());
    EXPECT_TRUE(r.core.Wmp1Playing());
    EXPECT_EQ(r.e1->Volume(), 120);
    EXPECT_EQ(r.core.ShownPage(), 0);
    EXPECT_EQ(r.core.TrackUrl(), r.Path("a.mp3"));
    EXPECT_FALSE(r.core.TrackIsBgm());
    EXPECT_EQ(r.core.TrackTitle(), "T7");
    EXPECT_EQ(r.core.TrackArtist(), "A7");
    EXPECT_EQ(r.core.TrackId(), "7");
    // TrackChanged came while the entry still headed the queue.
    ASSERT_EQ(r.queueAtChange, std::vector<int>{1});
    EXPECT_EQ(r.headAtChange[0], r.Path("a.mp3"));
    EXPECT_EQ(r.core.TrackList().Count(), 0);
    EXPECT_FALSE(r.core.TrackIsPlaying());  // until the next tick
    r.core.QueueTick();
    EXPECT_TRUE(r.core.TrackIsPlaying());
    EXPECT_EQ(r.core.TrackPosition(), 60);
}

TEST(PlayerCore, CrossFadeStartsOnlyInsideTheLead) {
    FakeRig r;
    r.PlayingA();
    r.Pick("b.mp3", "2");
    for (double left : {20.0, 20.9, 0.5}) {
        FakeRig::Leave(*r.e1, left);
        r.core.QueueTick();
        EXPECT_FALSE(r.core.Fading()) << left;
        EXPECT_EQ(r.core.TrackList().Count(), 1) << left;
    }
    FakeRig::Leave(*r.e1, 19.9);
    r.core.QueueTick();
    EXPECT_TRUE(r.core.Fading());
    EXPECT_TRUE(r.fadeTimerOn);
    EXPECT_EQ(r.core.FadeToValue(), 255);
    EXPECT_EQ(FakeRig::Loaded(*r.e2), r.Path("b.mp3"));
    EXPECT_TRUE(r.e2->IsPlaying());
    EXPECT_TRUE(r.core.Wmp2Playing());
    EXPECT_EQ(r.e2->Volume(), 0);  // rises with the fade
    EXPECT_EQ(r.core.TrackId(), "2");
    EXPECT_EQ(r.core.TrackList().Count(), 0);
    EXPECT_EQ(r.queueAtChange.back(), 1);
}

TEST(PlayerCore, FadeStepsFollowTheMixAndEndOnTheIncomingDeck) {
    FakeRig r;
    r.FadingAToB();
    r.core.FadeStep();
    EXPECT_EQ(r.e1->Volume(), 149);
    EXPECT_EQ(r.e2->Volume(), 0);
    for (int i = 2; i <= 68; ++i) r.core.FadeStep();
    EXPECT_EQ(r.e1->Volume(), 109);
    EXPECT_EQ(r.e2->Volume(), 40);
    for (int i = 69; i <= 128; ++i) r.core.FadeStep();
    EXPECT_EQ(r.core.ShownPage(), 0);
    r.core.FadeStep();  // 129
    EXPECT_EQ(r.core.ShownPage(), 1);
    EXPECT_FALSE(r.d1.Shown());
    EXPECT_TRUE(r.d2.Shown());
    for (int i = 130; i <= 187; ++i) r.core.FadeStep();
    EXPECT_EQ(r.e1->Volume(), 40);
    EXPECT_EQ(r.e2->Volume(), 109);
    // The whole fade is 255 steps; the ticks meanwhile only refresh the seconds left.
    const bool wasPlaying = r.core.TrackIsPlaying();
    r.core.QueueTick();
    EXPECT_EQ(r.core.TrackIsPlaying(), wasPlaying);
    EXPECT_EQ(r.RunFade(), 255 - 187);
    EXPECT_EQ(r.e1->Volume(), 0);
    EXPECT_EQ(r.e2->Volume(), 150);
    EXPECT_EQ(r.e1->Seeks().back(), 60.0);  // the outgoing deck is run out
    EXPECT_FALSE(r.core.Wmp1Playing());
    EXPECT_EQ(r.core.ActivePlayer(), "wmp2");
    EXPECT_FALSE(r.core.Fading());
    EXPECT_FALSE(r.fadeTimerOn);
}

TEST(PlayerCore, VolumeZeroStaysSilentThroughAFade) {
    FakeRig r;
    r.core.SetVolume(0);
    r.FadingAToB();
    r.RunFade();
    for (int v : r.e1->Volumes()) EXPECT_EQ(v, 0);
    for (int v : r.e2->Volumes()) EXPECT_EQ(v, 0);
    EXPECT_EQ(r.core.ShownPage(), 1);
}

TEST(PlayerCore, AfterAFadeToWmp2TheNextIdleStartIsOnWmp2) {
    FakeRig r;
    r.FadingAToB();
    r.RunFade();
    r.core.MovieStopped(0);
    r.core.MovieStopped(1);  // b ends too, queue empty
    r.core.QueueTick();
    EXPECT_FALSE(r.core.TrackIsPlaying());
    r.Pick("c.mp3", "3");
    r.core.QueueTick();
    EXPECT_EQ(FakeRig::Loaded(*r.e2), r.Path("c.mp3"));
    EXPECT_EQ(r.core.ShownPage(), 1);
    EXPECT_EQ(r.e2->Volume(), 150);
}

TEST(PlayerCore, BackgroundEntryKeepsThePicksTitlesAndStillAnnounces) {
    FakeRig r;
    r.PlayingA();
    r.core.MovieStopped(0);
    r.Bgm("b.mp3");
    r.core.QueueTick();
    EXPECT_TRUE(r.core.TrackIsBgm());
    EXPECT_EQ(r.core.TrackTitle(), "T1");
    EXPECT_EQ(r.core.TrackId(), "1");
    EXPECT_EQ(r.queueAtChange.size(), 2u);
}

TEST(PlayerCore, MissingFilesAreDroppedOneATick) {
    FakeRig r;
    r.core.TrackList().Add(player::MakePickEntry(r.Path("gone1.mp3"), "x", "y", "8"));
    r.core.TrackList().Add(player::MakePickEntry(r.Path("gone2.mp3"), "x", "y", "9"));
    r.Pick("a.mp3");
    r.core.QueueTick();
    EXPECT_EQ(r.core.TrackList().Count(), 2);
    r.core.QueueTick();
    EXPECT_EQ(r.core.TrackList().Count(), 1);
    EXPECT_TRUE(r.queueAtChange.empty());
    r.core.QueueTick();
    EXPECT_EQ(FakeRig::Loaded(*r.e1), r.Path("a.mp3"));

    // At a cross-fade start: dropped, and the current track plays on.
    r.core.MovieStarted(0);
    r.core.TrackList().Add(player::MakePickEntry(r.Path("gone3.mp3"), "x", "y", "10"));
    FakeRig::Leave(*r.e1, 5);
    r.core.QueueTick();
    EXPECT_FALSE(r.core.Fading());
    EXPECT_EQ(r.core.TrackList().Count(), 0);
    EXPECT_TRUE(r.e1->IsPlaying());
}

TEST(PlayerCore, AnIdleStartWhoseAnnouncementFailsDropsTheEntry) {
    support::media::MediaScratch scratch;
    support::media::WriteTextFile(scratch.Path("a.mp3"), "fake");
    auto e1 = std::make_shared<platform::FakeMediaPlayer>();
    auto e2 = std::make_shared<platform::FakeMediaPlayer>();
    player::EngineDeck d1{e1}, d2{e2};
    player::PlayerCore core{d1, d2,
                            {nullptr, [] { throw platform::NilObjectException("gone"); },
                             [](const std::string& path, auto done) {
                                 done(platform::OpenMovieAt(path));
                             },
                             nullptr}};
    core.TrackList().Add(player::MakePickEntry(scratch.Path("a.mp3"), "t", "a", "1"));
    EXPECT_NO_THROW(core.QueueTick());
    EXPECT_EQ(core.TrackList().Count(), 0);
    EXPECT_TRUE(core.Wmp1Playing());  // what began plays on
}

TEST(PlayerCore, DeckReportsKeepTheFlags) {
    FakeRig r;
    r.core.MovieStarted(1);
    EXPECT_TRUE(r.core.Wmp2Playing());
    r.core.MovieStopped(1);
    EXPECT_FALSE(r.core.Wmp2Playing());
    r.FadingAToB();
    r.core.MovieStarted(1);
    EXPECT_TRUE(r.core.Wmp1Playing());
    EXPECT_TRUE(r.core.Wmp2Playing());  // both during a fade
}

// --- reject ---

TEST(PlayerCore, RejectWithNothingPlayingChangesNothing) {
    FakeRig r;
    r.Bgm("b.mp3");
    r.core.Reject();
    EXPECT_EQ(r.core.TrackList().Count(), 1);
    EXPECT_FALSE(r.core.Fading());
}

TEST(PlayerCore, RejectOnAnEmptyQueueFadesIntoSilence) {
    FakeRig r;
    r.PlayingA();
    r.core.Reject();
    EXPECT_TRUE(r.core.Fading());
    EXPECT_EQ(r.e2->StopCount(), 1);
    EXPECT_EQ(r.RunFade(), 255);
    EXPECT_FALSE(r.core.Wmp1Playing());
    EXPECT_FALSE(r.core.Wmp2Playing());
    EXPECT_EQ(r.core.ActivePlayer(), "wmp2");
}

TEST(PlayerCore, RejectDropsAWaitingBackgroundEntryAndStartsThePick) {
    FakeRig r;
    r.PlayingA();
    r.Bgm("c.mp3");
    r.Pick("b.mp3", "2");
    r.core.Reject();
    EXPECT_EQ(FakeRig::Loaded(*r.e2), r.Path("b.mp3"));
    EXPECT_TRUE(r.core.Wmp2Playing());
    EXPECT_FALSE(r.core.TrackIsBgm());
    EXPECT_EQ(r.core.TrackId(), "2");
    EXPECT_EQ(r.core.TrackUrl(), r.Path("b.mp3"));
    EXPECT_EQ(r.core.TrackList().Count(), 0);
    EXPECT_EQ(r.queueAtChange.back(), 1);
    EXPECT_TRUE(r.core.Fading());
    r.RunFade();
    EXPECT_EQ(r.core.ActivePlayer(), "wmp2");
}

TEST(PlayerCore, RejectOfAPausedTrackResumesItFirst) {
    FakeRig r;
    r.PlayingA();
    r.core.Pause();
    EXPECT_TRUE(r.core.Paused());
    r.core.Reject();
    EXPECT_FALSE(r.core.Paused());
    EXPECT_EQ(r.e1->PlayCount(), 2);
}

TEST(PlayerCore, RejectIntoAMissingFileDropsItAndFadesOut) {
    FakeRig r;
    r.PlayingA();
    r.core.TrackList().Add(player::MakePickEntry(r.Path("gone.mp3"), "x", "y", "5"));
    r.Pick("c.mp3", "3");
    r.core.Reject();
    EXPECT_EQ(r.core.TrackList().Count(), 1);  // the next entry waits for the driver
    EXPECT_EQ(r.core.TrackId(), "1");
    r.RunFade();
    EXPECT_FALSE(r.core.Wmp1Playing());
}

// --- pause, mute, volume ---

TEST(PlayerCore, PauseHaltsAndResumesTheActiveDeck) {
    FakeRig r;
    r.core.Pause();  // nothing plays
    EXPECT_FALSE(r.core.Paused());
    r.PlayingA();
    r.core.Pause();
    EXPECT_TRUE(r.core.Paused());
    EXPECT_FALSE(r.e1->IsPlaying());
    EXPECT_TRUE(r.core.Wmp1Playing());  // halting is no stop
    r.core.Pause();
    EXPECT_FALSE(r.core.Paused());
    EXPECT_TRUE(r.e1->IsPlaying());
}

TEST(PlayerCore, MuteTogglesTheShownDeckAndKeepsVolume) {
    FakeRig r;
    r.PlayingA();
    r.core.Mute();
    EXPECT_EQ(r.e1->Volume(), 0);
    r.core.Mute();
    EXPECT_EQ(r.e1->Volume(), 150);
    EXPECT_EQ(r.core.Volume(), 150);
}

TEST(PlayerCore, VolumeStepsMoveVolumeAndTheDeck) {
    FakeRig r;
    r.PlayingA();
    r.core.VolPlus();
    EXPECT_EQ(r.core.Volume(), 155);
    EXPECT_EQ(r.e1->Volume(), 155);
    EXPECT_EQ(r.e2->Volume(), 0);
    for (int i = 0; i < 30; ++i) r.core.VolPlus();
    EXPECT_EQ(r.core.Volume(), 256);
    for (int i = 0; i < 60; ++i) r.core.VolMinus();
    EXPECT_EQ(r.core.Volume(), 0);
    EXPECT_EQ(r.e1->Volume(), 0);
}

// --- mends ---

// A skip during a fade finishes it: nothing new is loaded over the track fading in.
TEST(PlayerCoreMends, SkipDuringAFadeFinishesItAndKeepsTheIncomingTrack) {
    FakeRig r;
    r.FadingAToB();
    r.Pick("c.mp3", "3");  // a paid pick waiting
    for (int i = 0; i < 100; ++i) r.core.FadeStep();
    r.core.Reject();
    EXPECT_FALSE(r.core.Fading());
    EXPECT_FALSE(r.fadeTimerOn);
    EXPECT_EQ(r.core.ActivePlayer(), "wmp2");
    EXPECT_EQ(FakeRig::Loaded(*r.e2), r.Path("b.mp3"));
    EXPECT_TRUE(r.e2->IsPlaying());
    EXPECT_EQ(r.e2->Volume(), 150);
    EXPECT_EQ(r.e1->Volume(), 0);
    EXPECT_EQ(r.e1->Seeks().back(), 60.0);
    EXPECT_FALSE(r.core.Wmp1Playing());
    EXPECT_EQ(r.core.ShownPage(), 1);
    ASSERT_EQ(r.core.TrackList().Count(), 1);  // the waiting pick is kept for its turn
    EXPECT_EQ(player::EntryPath(*r.core.TrackList()[0]), r.Path("c.mp3"));
    EXPECT_EQ(r.core.TrackId(), "2");
}

// A pick's cut of background music asked for during a fade is carried out at its end.
TEST(PlayerCoreMends, PickSkipDuringAFadeWaitsForItsEnd) {
    FakeRig r;
    r.FadingAToB(/*bgm=*/true);
    ASSERT_TRUE(r.core.TrackIsBgm());
    r.Pick("c.mp3", "3");
    r.core.RejectForPick();
    EXPECT_TRUE(r.core.PickSkipPending());
    EXPECT_EQ(FakeRig::Loaded(*r.e2), r.Path("b.mp3"));  // the fade runs on untouched
    EXPECT_EQ(r.core.TrackList().Count(), 1);
    for (int i = 0; i < 255; ++i) r.core.FadeStep();
    // The fade to b ended and the pick fades in on Wmp1 at once.
    EXPECT_FALSE(r.core.PickSkipPending());
    EXPECT_EQ(FakeRig::Loaded(*r.e1), r.Path("c.mp3"));
    EXPECT_TRUE(r.core.Fading());
    EXPECT_EQ(r.core.TrackId(), "3");
    EXPECT_EQ(r.core.TrackList().Count(), 0);
    r.RunFade();
    EXPECT_EQ(r.core.ActivePlayer(), "wmp1");
    EXPECT_EQ(r.e1->Volume(), 150);
}

// The deck fading in reports stopped (it cannot play the file): the current track stays.
TEST(PlayerCoreMends, AnIncomingTrackThatStopsDuringTheFadeIsDropped) {
    FakeRig r;
    r.FadingAToB();
    r.Pick("c.mp3", "3");
    for (int i = 0; i < 40; ++i) r.core.FadeStep();
    r.core.MovieStopped(1);
    EXPECT_FALSE(r.core.Fading());
    EXPECT_FALSE(r.fadeTimerOn);
    EXPECT_EQ(r.core.ActivePlayer(), "wmp1");
    EXPECT_EQ(r.core.FadeValue(), 0);
    EXPECT_EQ(r.core.FadeToValue(), 0);
    EXPECT_EQ(r.e1->Volume(), 150);
    EXPECT_EQ(r.e2->Volume(), 0);
    EXPECT_TRUE(r.e1->IsPlaying());
    EXPECT_EQ(r.core.TrackUrl(), r.Path("a.mp3"));
    EXPECT_EQ(r.core.TrackId(), "1");
    // The queue goes on with the next entry at the next tick.
    r.core.QueueTick();
    EXPECT_TRUE(r.core.Fading());
    EXPECT_EQ(FakeRig::Loaded(*r.e2), r.Path("c.mp3"));
}

// A file that exists but cannot be opened as a movie: dropped, and the driver is not blocked.
TEST(PlayerCoreMends, AFileThatCannotBeOpenedIsDroppedWithoutBlockingTheQueue) {
    FakeRig r;
    const std::string folder = r.Path("folder.mp3");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    r.PlayingA();
    r.core.TrackList().Add(player::MakePickEntry(folder, "x", "y", "5"));
    r.Pick("c.mp3", "3");
    FakeRig::Leave(*r.e1, 8);
    EXPECT_NO_THROW(r.core.QueueTick());
    EXPECT_FALSE(r.core.Fading());
    EXPECT_EQ(r.core.TrackList().Count(), 1);
    EXPECT_TRUE(r.e1->IsPlaying());
    r.core.QueueTick();
    EXPECT_EQ(FakeRig::Loaded(*r.e2), r.Path("c.mp3"));

    // The same through a skip: the current track plays on at Volume.
    FakeRig s;
    ASSERT_EQ(::mkdir(s.Path("dir.mp3").c_str(), 0755), 0);
    s.PlayingA();
    s.core.TrackList().Add(player::MakePickEntry(s.Path("dir.mp3"), "x", "y", "5"));
    EXPECT_NO_THROW(s.core.Reject());
    EXPECT_FALSE(s.core.Fading());
    EXPECT_FALSE(s.fadeTimerOn);
    EXPECT_EQ(s.core.TrackList().Count(), 0);
    EXPECT_TRUE(s.e1->IsPlaying());
    EXPECT_EQ(s.e1->Volume(), 150);
}

// Volume steps change Volume itself, never a momentary fade level, and un-mute.
TEST(PlayerCoreMends, VolumeStepsDuringAFadeAndWhileMuted) {
    FakeRig r;
    r.FadingAToB();
    for (int i = 0; i < 200; ++i) r.core.FadeStep();  // Wmp2 shown at 117
    ASSERT_EQ(r.e2->Volume(), 117);
    r.core.VolPlus();
    EXPECT_EQ(r.core.Volume(), 155);
    EXPECT_EQ(r.e2->Volume(), 121);  // 200/255 of 155
    EXPECT_EQ(r.e1->Volume(), 33);
    r.RunFade();
    EXPECT_EQ(r.e2->Volume(), 155);

    r.core.Mute();
    EXPECT_EQ(r.e2->Volume(), 0);
    r.core.VolMinus();
    EXPECT_EQ(r.core.Volume(), 150);
    EXPECT_EQ(r.e2->Volume(), 150);  // sounding again, at the new level
}

}  // namespace
