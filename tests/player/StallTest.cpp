// A source that stops answering is skipped: the stall rule over position samples, and the
// player's logic stopping a stalled deck as at its end so that the queue goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerCoreRig.h"
#include "player/StallWatch.h"

namespace {

using player::kStallMilliseconds;
using player::StallWatch;
using playertest::FakeRig;

struct Sample {
    int64_t ms;
    bool playing;
    double position;
};

// Whether the last sample of the row finds the deck stalled.
bool StalledAtTheEnd(const std::vector<Sample>& samples) {
    StallWatch watch;
    bool stalled = false;
    for (const Sample& s : samples) stalled = watch.Sample(s.ms, s.playing, s.position);
    return stalled;
}

TEST(StallWatch, OnlyAPositionThatStoodStillForTheWholeTimeWhilePlayingIsAStall) {
    const int64_t T = kStallMilliseconds;
    struct Case {
        const char* what;
        std::vector<Sample> samples;
        bool stalled;
    };
    const Case cases[] = {
        {"still for the whole time", {{0, true, 3.0}, {T, true, 3.0}}, true},
        {"still, a moment short", {{0, true, 3.0}, {T - 1, true, 3.0}}, false},
        {"still at the start (never prerolled)", {{0, true, 0.0}, {T + 500, true, 0.0}}, true},
        {"moving", {{0, true, 1.0}, {T / 2, true, 8.5}, {T, true, 16.0}}, false},
        {"moved late, then still", {{0, true, 1.0}, {T - 500, true, 1.5}, {T, true, 1.5}}, false},
        {"moved, then still for the whole time",
         {{0, true, 1.0}, {500, true, 1.5}, {T + 500, true, 1.5}},
         true},
        {"paused all the while", {{0, false, 3.0}, {T, false, 3.0}, {2 * T, false, 3.0}}, false},
        {"paused in between: the pause does not count",
         {{0, true, 3.0}, {T / 2, false, 3.0}, {T + 1, true, 3.0}, {T + 2, true, 3.0}},
         false},
        {"paused, then still for the whole time after",
         {{0, false, 3.0}, {1000, true, 3.0}, {1000 + T, true, 3.0}},
         true},
        {"a seek back counts as a move", {{0, true, 9.0}, {T - 1, true, 2.0}, {T, true, 2.0}},
         false},
    };
    for (const Case& c : cases) EXPECT_EQ(StalledAtTheEnd(c.samples), c.stalled) << c.what;

    // Reset forgets what was seen: a new track starts the time again.
    StallWatch watch;
    watch.Sample(0, true, 3.0);
    watch.Reset();
    EXPECT_FALSE(watch.Sample(T, true, 3.0));
    EXPECT_TRUE(watch.Sample(2 * T, true, 3.0));
}

// a.mp3 plays on Wmp1 and its position stands still: 15 s on, a queue tick stops it as at its
// end (named on standard error), and the queue goes on with the next pick.
TEST(PlayerCoreStall, AStalledTrackIsStoppedAndTheNextPickPlays) {
    FakeRig r;
    r.PlayingA();
    r.Pick("b.mp3", "2");
    testing::internal::CaptureStderr();
    // The first tick after the start sees it at 0.5 s; 15 s after that it is stalled.
    for (int i = 0; i < 30; ++i) {
        r.nowMs += 500;
        r.core.QueueTick();
    }
    EXPECT_TRUE(r.core.Wmp1Playing());  // 14.5 s seen still: not yet
    r.nowMs += 500;
    r.core.QueueTick();  // stops it, and the same tick starts the next pick
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(r.Path("a.mp3") + " has not moved for 15 s; skipped"), std::string::npos)
        << said;
    EXPECT_EQ(FakeRig::Loaded(*r.e1), r.Path("b.mp3"));
    EXPECT_TRUE(r.e1->IsPlaying());
    EXPECT_EQ(r.core.TrackId(), "2");
    EXPECT_EQ(r.core.TrackList().Count(), 0);
}

// A paused track stands still as long as the guest likes; one that moves is never skipped; a
// track fading in that stalls is given up, and the current track goes on.
TEST(PlayerCoreStall, APausedOrMovingTrackIsNeverSkippedAndAStalledFadeInIsGivenUp) {
    FakeRig paused;
    paused.PlayingA();
    paused.core.Pause();
    for (int i = 0; i < 120; ++i) {
        paused.nowMs += 500;
        paused.core.QueueTick();
    }
    EXPECT_TRUE(paused.core.Wmp1Playing());
    EXPECT_EQ(FakeRig::Loaded(*paused.e1), paused.Path("a.mp3"));
    // Resumed, its pause counts for nothing.
    paused.core.Pause();
    paused.nowMs += 14000;
    paused.core.QueueTick();
    EXPECT_TRUE(paused.core.Wmp1Playing());

    FakeRig moving;
    moving.PlayingA();
    for (int i = 0; i < 120; ++i) {
        moving.e1->SetPosition(moving.e1->Position() + 0.5);
        moving.nowMs += 500;
        moving.core.QueueTick();
    }
    EXPECT_TRUE(moving.core.Wmp1Playing());

    FakeRig fading;
    fading.FadingAToB();
    ASSERT_TRUE(fading.core.Wmp2Playing());
    testing::internal::CaptureStderr();
    for (int i = 0; i < 31; ++i) {
        fading.e1->SetPosition(fading.e1->Position() + 0.5);
        fading.nowMs += 500;
        fading.core.QueueTick();
    }
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fading.core.Wmp2Playing());
    EXPECT_FALSE(fading.core.Fading());
    EXPECT_TRUE(fading.core.Wmp1Playing());
    EXPECT_EQ(fading.core.ActivePlayer(), "wmp1");
    EXPECT_EQ(fading.core.TrackId(), "1");
}

}  // namespace
