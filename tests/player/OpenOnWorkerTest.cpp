// The queue driver's opens answer later, as their worker does: the start waits for the answer
// and nothing else starts meanwhile; a file that never answers is given up after 15 s.
#include <gtest/gtest.h>

#include <string>

#include "PlayerCoreRig.h"

namespace {

using playertest::FakeRig;

TEST(PlayerCoreOpen, AnIdleStartPlaysWhenItsOpenAnswersAndNothingElseStartsMeanwhile) {
    FakeRig r;
    r.deferOpens = true;
    r.Pick("a.mp3", "1");
    r.Pick("b.mp3", "2");
    r.core.QueueTick();
    ASSERT_EQ(r.opens.size(), 1u);
    EXPECT_TRUE(r.core.Opening());
    EXPECT_EQ(FakeRig::Loaded(*r.e1), "");
    for (int i = 0; i < 5; ++i) r.core.QueueTick();
    EXPECT_EQ(r.opens.size(), 1u);  // no second open while the first waits
    EXPECT_TRUE(r.queueAtChange.empty());
    r.Answer();
    EXPECT_FALSE(r.core.Opening());
    EXPECT_EQ(FakeRig::Loaded(*r.e1), r.Path("a.mp3"));
    EXPECT_TRUE(r.e1->IsPlaying());
    EXPECT_EQ(r.e1->Volume(), r.core.Volume());
    EXPECT_EQ(r.core.TrackId(), "1");
    EXPECT_EQ(r.queueAtChange, (std::vector<int>{2}));  // announced with its entry at the head
    EXPECT_EQ(r.core.TrackList().Count(), 1);
}

TEST(PlayerCoreOpen, ACrossFadeStartsWhenItsOpenAnswersAndAFailedOpenDropsTheEntry) {
    FakeRig r;
    r.PlayingA();
    r.deferOpens = true;
    r.Pick("b.mp3", "2");
    r.Pick("gone.mp3", "3");
    r.Pick("c.mp3", "4");
    FakeRig::Leave(*r.e1, 10.5);
    r.core.SetCrossFadeSeconds(15);
    r.core.QueueTick();
    ASSERT_EQ(r.opens.size(), 1u);
    EXPECT_TRUE(r.core.Fading());
    EXPECT_FALSE(r.fadeTimerOn);  // the fade begins with the answer
    r.Answer();
    EXPECT_TRUE(r.fadeTimerOn);
    EXPECT_EQ(FakeRig::Loaded(*r.e2), r.Path("b.mp3"));
    EXPECT_TRUE(r.core.Wmp2Playing());
    r.RunFade();
    // b plays on Wmp2; the missing file's open answers "missing": dropped, b plays on.
    FakeRig::Leave(*r.e2, 10.5);
    r.core.QueueTick();
    ASSERT_EQ(r.opens.size(), 1u);
    r.Answer();
    EXPECT_FALSE(r.core.Fading());
    EXPECT_FALSE(r.fadeTimerOn);
    EXPECT_EQ(r.core.TrackList().Count(), 1);
    EXPECT_EQ(r.core.TrackId(), "2");
    r.core.QueueTick();
    ASSERT_EQ(r.opens.size(), 1u);
    r.Answer();
    EXPECT_EQ(FakeRig::Loaded(*r.e1), r.Path("c.mp3"));
}

TEST(PlayerCoreOpen, AnOpenThatNeverAnswersIsGivenUpAndItsLateAnswerDropped) {
    FakeRig r;
    r.deferOpens = true;
    r.Pick("a.mp3", "1");
    r.Pick("b.mp3", "2");
    testing::internal::CaptureStderr();
    // The tick that asks, then 15 s of ticks.
    for (int i = 0; i <= player::kOpenGiveUpTicks; ++i) r.core.QueueTick();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(r.Path("a.mp3") + " did not open in 15 s; skipped"), std::string::npos)
        << said;
    EXPECT_FALSE(r.core.Opening());
    ASSERT_EQ(r.core.TrackList().Count(), 1);
    r.core.QueueTick();  // b's open
    ASSERT_EQ(r.opens.size(), 2u);
    r.Answer();  // a's, late: nothing
    EXPECT_EQ(FakeRig::Loaded(*r.e1), "");
    r.Answer();
    EXPECT_EQ(FakeRig::Loaded(*r.e1), r.Path("b.mp3"));
    EXPECT_EQ(r.core.TrackId(), "2");
}

// A skip while the next entry's cross-fade open waits: the skip opens the head itself, and the
// first answer is dropped.
TEST(PlayerCoreOpen, ASkipWhileAnOpenWaitsStartsTheHeadOnce) {
    FakeRig r;
    r.PlayingA();
    r.deferOpens = true;
    r.Pick("b.mp3", "2");
    FakeRig::Leave(*r.e1, 10.5);
    r.core.SetCrossFadeSeconds(15);
    r.core.QueueTick();
    ASSERT_EQ(r.opens.size(), 1u);
    r.core.Reject();
    ASSERT_EQ(r.opens.size(), 2u);
    r.Answer();  // the cancelled one
    EXPECT_EQ(FakeRig::Loaded(*r.e2), "");
    r.Answer();
    EXPECT_EQ(FakeRig::Loaded(*r.e2), r.Path("b.mp3"));
    EXPECT_TRUE(r.fadeTimerOn);
    EXPECT_EQ(r.core.TrackList().Count(), 0);
    EXPECT_EQ(r.queueAtChange, (std::vector<int>{1, 1}));
}

}  // namespace
