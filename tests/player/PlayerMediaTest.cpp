// The player's logic on real generated media: GStreamer on a fake audio sink, the queue tick and
// the fade step on real 500 ms and 10 ms timers, and a short cross-fade lead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/media/MediaPlayer.h"
#include "platform/ui/Timer.h"
#include "player/MovieDeck.h"
#include "player/PlayerCore.h"
#include "support/MediaFixtures.h"

namespace {

using platform::New;
using platform::Ref;
using platform::Timer;
using support::media::RunMainLoopUntil;

// Plays generated files through two GStreamer engines and a PlayerCore, wired together by the
// fixture instead of a Player container. The queue timer starts entries, the core's hook switches
// the fade timer on and off, and the engines report starts and stops back to the core. Since time
// is real here, the tests turn the main loop until a condition holds, for at most these 15
// seconds, and then check the state. The hook also records seconds left and volumes, so a test can
// judge a fade's start and end after the moment has passed.
constexpr int kTimeoutMs = 15000;

class PlayerMediaTest : public ::testing::Test {
  protected:
    // Makes the media once for the whole suite. scratch_ has to be set before the first Path call,
    // which reads through it.
    static void SetUpTestSuite() {
        // The final 0 means do not overwrite, so a sink already named in the environment wins.
        setenv("ZELVORA_AUDIO_SINK", "fakesink", 0);
        scratch_ = new support::media::MediaScratch;
        support::media::MakeMp3(Path("six.mp3"), 6.0);
        support::media::MakeMp3(Path("four.mp3"), 4.0);
        support::media::MakeMp4(Path("clip.mp4"), 3.0);
        // Plain text under an .mp3 name: the file exists, so it gets past the check for missing
        // files and fails only when an engine tries to play it.
        support::media::WriteTextFile(Path("notes.mp3"), "Not a sound in here.\n");
    }
    static void TearDownTestSuite() {
        delete scratch_;
        scratch_ = nullptr;
    }
    static std::string Path(const std::string& n) { return scratch_->Path(n); }

    void SetUp() override {
        e1_ = platform::CreateGStreamerPlayer();
        e2_ = platform::CreateGStreamerPlayer();
        d1_ = std::make_unique<player::EngineDeck>(e1_);
        d2_ = std::make_unique<player::EngineDeck>(e2_);
        core_ = std::make_unique<player::PlayerCore>(
            *d1_, *d2_,
            player::PlayerHooks{[this](bool on) { FadeTimer(on); }, [this] { ++changes_; },
                                nullptr, nullptr});
        // Decks are numbered from 0 in these reports, so 0 is "wmp1" and 1 is "wmp2". Through
        // Stopped the core learns that a track ended or could not be played.
        e1_->Started.Bind([this] { core_->MovieStarted(0); });
        e1_->Stopped.Bind([this] { core_->MovieStopped(0); });
        e2_->Started.Bind([this] { core_->MovieStarted(1); });
        e2_->Stopped.Bind([this] { core_->MovieStopped(1); });
        fadeTimer_->SetPeriod(10);
        fadeTimer_->Action.Bind([this](Timer*) { core_->FadeStep(); });
        queueTimer_->SetPeriod(500);
        queueTimer_->Action.Bind([this](Timer*) { core_->QueueTick(); });
        queueTimer_->SetRunMode(Timer::Multiple);
    }
    void TearDown() override {
        // Both actions call into core_, so the timers stop before the members go. Setting the mode
        // directly, not through FadeTimer, records no extra fade end.
        queueTimer_->SetRunMode(Timer::Off);
        fadeTimer_->SetRunMode(Timer::Off);
    }

    void FadeTimer(bool on) {
        fadeTimer_->SetRunMode(on ? Timer::Multiple : Timer::Off);
        // By the time the core switches the timer off it has set the final volumes, so this pair
        // is the fade's result. At the start the active deck is still the outgoing one, hence its
        // seconds left.
        if (!on)
            endVolumes_.push_back({e1_->Volume(), e2_->Volume()});
        else
            fadeStartLeft_.push_back(core_->ActiveIndex() == 0 ? core_->Track1Position()
                                                               : core_->Track2Position());
    }
    void Pick(const std::string& name, const std::string& id) {
        core_->TrackList().Add(player::MakePickEntry(Path(name), "T" + id, "A" + id, id));
    }

    static support::media::MediaScratch* scratch_;
    std::shared_ptr<platform::MediaPlayer> e1_, e2_;
    std::unique_ptr<player::EngineDeck> d1_, d2_;
    // Built on references to the decks, so it is declared after them and destroyed before them.
    std::unique_ptr<player::PlayerCore> core_;
    Ref<Timer> fadeTimer_ = New<Timer>();
    Ref<Timer> queueTimer_ = New<Timer>();
    int changes_ = 0;
    std::vector<player::MixVolumes> endVolumes_;
    std::vector<int> fadeStartLeft_;
};

support::media::MediaScratch* PlayerMediaTest::scratch_ = nullptr;

TEST_F(PlayerMediaTest, APickPlaysAtOnceWhenIdle) {
    Pick("four.mp3", "1");
    ASSERT_TRUE(RunMainLoopUntil([&] { return e1_->Position() > 0.2; }, kTimeoutMs));
    EXPECT_TRUE(core_->Wmp1Playing());
    EXPECT_EQ(core_->TrackUrl(), Path("four.mp3"));
    EXPECT_EQ(e1_->Volume(), 150);
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(core_->TrackList().Count(), 0);
    EXPECT_FALSE(core_->Fading());
}

TEST_F(PlayerMediaTest, ASecondPickCrossFadesInInsideTheLead) {
    core_->SetCrossFadeSeconds(5);
    Pick("six.mp3", "1");
    Pick("four.mp3", "2");
    // Fading is set while the file opens on its worker already; the fade begins after.
    ASSERT_TRUE(RunMainLoopUntil([&] { return !fadeStartLeft_.empty(); }, kTimeoutMs));
    ASSERT_EQ(fadeStartLeft_.size(), 1u);
    // Seconds left count as whole numbers: 5.3 reads as 5 and is too early for a lead of 5, while
    // 4.9 reads as 4 and starts the fade. Below 1 it is too late.
    EXPECT_GE(fadeStartLeft_[0], 1);
    EXPECT_LT(fadeStartLeft_[0], 5);
    EXPECT_TRUE(core_->Wmp1Playing());
    EXPECT_EQ(e2_->Movie()->NativePath(), Path("four.mp3"));
    EXPECT_EQ(core_->TrackId(), "2");
    ASSERT_TRUE(RunMainLoopUntil([&] { return !core_->Fading(); }, kTimeoutMs));
    EXPECT_EQ(core_->ActivePlayer(), "wmp2");
    ASSERT_EQ(endVolumes_.size(), 1u);
    EXPECT_EQ(endVolumes_[0], (player::MixVolumes{0, 150}));
    EXPECT_FALSE(core_->Wmp1Playing());
    EXPECT_TRUE(core_->Wmp2Playing());
    EXPECT_EQ(changes_, 2);
    // The outgoing track was run out; the incoming one plays to its end.
    ASSERT_TRUE(RunMainLoopUntil([&] { return !core_->Wmp2Playing(); }, kTimeoutMs));
    // A second wait is needed because TrackIsPlaying changes on a queue tick, up to 500 ms after
    // the stop report clears Wmp2Playing.
    ASSERT_TRUE(RunMainLoopUntil([&] { return !core_->TrackIsPlaying(); }, kTimeoutMs));
    EXPECT_EQ(core_->TrackUrl(), "");
}

// An entry that exists but cannot be played reports stopped during its fade: dropped, the
// current track goes on at Volume, and the next entry follows.
TEST_F(PlayerMediaTest, AnUnplayableFileIsDroppedAndTheQueueGoesOn) {
    core_->SetCrossFadeSeconds(5);
    Pick("six.mp3", "1");
    Pick("notes.mp3", "2");
    Pick("four.mp3", "3");
    ASSERT_TRUE(RunMainLoopUntil([&] { return endVolumes_.size() == 1; }, kTimeoutMs));
    // The reverse of a finished fade's {0, 150}: the outgoing deck is back at full Volume and the
    // failed one is silent.
    EXPECT_EQ(endVolumes_[0], (player::MixVolumes{150, 0}));
    EXPECT_EQ(core_->ActivePlayer(), "wmp1");
    EXPECT_TRUE(core_->Wmp1Playing());
    EXPECT_EQ(core_->TrackId(), "1");
    EXPECT_EQ(core_->TrackUrl(), Path("six.mp3"));
    ASSERT_TRUE(RunMainLoopUntil([&] { return core_->TrackId() == "3"; }, kTimeoutMs));
    ASSERT_TRUE(RunMainLoopUntil([&] { return endVolumes_.size() == 2; }, kTimeoutMs));
    EXPECT_EQ(core_->ActivePlayer(), "wmp2");
    EXPECT_EQ(endVolumes_[1], (player::MixVolumes{0, 150}));
}

// A skip while the next pick fades in: the fade ends at once and that pick plays on.
TEST_F(PlayerMediaTest, SkipDuringAFadeLetsTheIncomingPickPlayOn) {
    core_->SetCrossFadeSeconds(5);
    Pick("six.mp3", "1");
    Pick("four.mp3", "2");
    // Fading alone would already hold while the file is opening. A value above 20 proves that
    // steps have run; at 21 the incoming deck is only at 150 * 21 / 255, or 12, so the jump to 150
    // comes from the skip.
    ASSERT_TRUE(
        RunMainLoopUntil([&] { return core_->Fading() && core_->FadeValue() > 20; }, kTimeoutMs));
    core_->Reject();
    EXPECT_FALSE(core_->Fading());
    EXPECT_EQ(core_->ActivePlayer(), "wmp2");
    EXPECT_EQ(e2_->Volume(), 150);
    ASSERT_TRUE(RunMainLoopUntil([&] { return !core_->Wmp1Playing(); }, kTimeoutMs));
    // Half a second of further progress shows that the skip left the incoming track running.
    const double at = e2_->Position();
    ASSERT_TRUE(RunMainLoopUntil([&] { return e2_->Position() > at + 0.5; }, kTimeoutMs));
    EXPECT_TRUE(core_->Wmp2Playing());
    EXPECT_EQ(e2_->Movie()->NativePath(), Path("four.mp3"));
}

TEST_F(PlayerMediaTest, PauseHoldsThePositionAndVolumeAndMuteReachTheSound) {
    Pick("clip.mp4", "1");
    ASSERT_TRUE(RunMainLoopUntil([&] { return e1_->Position() > 0.3; }, kTimeoutMs));
    EXPECT_EQ(core_->TrackUrl(), Path("clip.mp4"));
    core_->Pause();
    // Read after the pause, so it is the halted position; a deck still playing would move about
    // 0.4 s in the wait, far beyond the 0.05 allowed.
    const double held = e1_->Position();
    support::media::RunMainLoopFor(400);
    EXPECT_NEAR(e1_->Position(), held, 0.05);
    EXPECT_TRUE(core_->Wmp1Playing());
    core_->Pause();
    ASSERT_TRUE(RunMainLoopUntil([&] { return e1_->Position() > held + 0.2; }, kTimeoutMs));
    core_->VolMinus();
    EXPECT_EQ(core_->Volume(), 145);
    EXPECT_EQ(e1_->Volume(), 145);
    core_->Mute();
    EXPECT_EQ(e1_->Volume(), 0);
    core_->Mute();
    EXPECT_EQ(e1_->Volume(), 145);
}

}  // namespace
