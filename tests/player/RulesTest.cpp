// The player's pure rules: the fade's volume split and page, the volume steps and bar figure,
// the play-queue entry, the pick plan, the video page decision and the lost sound output.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Exceptions.h"
#include "player/CrossFade.h"
#include "player/PickQueuing.h"
#include "player/PlayQueueEntry.h"
#include "player/SoundOutputWatch.h"
#include "player/VideoPage.h"
#include "player/VolumeRules.h"

namespace {

using namespace player;

struct MixCase {
    int mix, volume;
    MixVolumes expected;
};

TEST(CrossFadeRules, MixSplitsTheVolumeWithTheQuotientFormedFirst) {
    const MixCase cases[] = {
        {0, 150, {150, 0}},    {1, 150, {149, 0}},   {68, 150, {109, 40}},
        {187, 150, {40, 109}},  // exact integer arithmetic would give 110
        {254, 150, {0, 149}},  {255, 150, {0, 150}}, {128, 256, {127, 128}},
        {100, 0, {0, 0}},      {255, 256, {0, 256}},
    };
    for (const MixCase& c : cases)
        EXPECT_EQ(MixVolumesFor(c.mix, c.volume), c.expected)
            << "mix " << c.mix << " volume " << c.volume;
}

TEST(CrossFadeRules, PictureSwitchesBetween128And129) {
    EXPECT_EQ(ShownPageForMix(0), 0);
    EXPECT_EQ(ShownPageForMix(128), 0);
    EXPECT_EQ(ShownPageForMix(129), 1);
    EXPECT_EQ(ShownPageForMix(255), 1);
}

TEST(CrossFadeRules, StepsStayInsideTheRangeAndTargetsAlternate) {
    EXPECT_EQ(StepMix(0, 255), 1);
    EXPECT_EQ(StepMix(255, 255), 255);
    EXPECT_EQ(StepMix(0, 0), 0);
    EXPECT_EQ(StepMix(100, 0), 99);
    EXPECT_EQ(StepMix(100, 17), 100);  // no target, no step
    EXPECT_EQ(NextFadeTarget(0), 255);
    EXPECT_EQ(NextFadeTarget(255), 0);
    EXPECT_EQ(CrossFadeSettings{}.steps, 255);
    EXPECT_EQ(CrossFadeSettings{}.DurationMilliseconds(), 2550);
}

TEST(VolumeRules, StepsAreHeldToTheMoviePlayersScale) {
    EXPECT_EQ(SteppedVolume(150, kVolumeStep), 155);
    EXPECT_EQ(SteppedVolume(254, kVolumeStep), 256);
    EXPECT_EQ(SteppedVolume(256, kVolumeStep), 256);
    EXPECT_EQ(SteppedVolume(3, -kVolumeStep), 0);
    EXPECT_EQ(SteppedVolume(0, -kVolumeStep), 0);
}

TEST(VolumeRules, BarShowsHundredthsOf255RemainderDropped) {
    const std::pair<int, int> cases[] = {{0, 0},    {5, 1},     {150, 58},
                                         {254, 99}, {255, 100}, {256, 100}};
    for (auto [volume, bar] : cases) EXPECT_EQ(VolumeBarValue(volume), bar) << volume;
}

TEST(PlayQueueEntry, BgmIsTheWholeRightSideInAnyCase) {
    EXPECT_TRUE(IsBgmRight("bgm"));
    EXPECT_TRUE(IsBgmRight("BGM"));
    EXPECT_TRUE(IsBgmRight("bGm"));
    EXPECT_FALSE(IsBgmRight("bgm2"));
    EXPECT_FALSE(IsBgmRight("bgm,x,1"));
    EXPECT_FALSE(IsBgmRight(""));
}

TEST(PlayQueueEntry, PickEntryJoinsItsFieldsUnchanged) {
    auto e = MakePickEntry("/m/a.mp3", "Title, Part 2", "Artist", "17");
    EXPECT_EQ(EntryPath(*e), "/m/a.mp3");
    EXPECT_EQ(EntryRight(*e), "Title, Part 2,Artist,17");
    EXPECT_EQ(EntryRight(*MakeBgmEntry("/m/b.mp3")), "bgm");
}

TEST(PlayQueueEntry, ReadingTakesFieldsByPosition) {
    EntryTitles t{false, "old", "older", "1", ""};
    ReadEntryRight("bgm", t);
    EXPECT_TRUE(t.isBgm);
    EXPECT_EQ(t.title, "old");  // background music keeps the pick before

    ReadEntryRight("A,B,7,extra", t);
    EXPECT_FALSE(t.isBgm);
    EXPECT_EQ(t.title, "A");
    EXPECT_EQ(t.artist, "B");
    EXPECT_EQ(t.id, "7");

    ReadEntryRight(",,9", t);
    EXPECT_EQ(t.title, "");
    EXPECT_EQ(t.artist, "");
    EXPECT_EQ(t.id, "9");

    EntryTitles u{false, "x", "y", "z", ""};
    EXPECT_THROW(ReadEntryRight("Only", u), platform::OutOfBoundsException);
    EXPECT_EQ(u.title, "Only");  // taken before the missing field was met
}

TEST(PickPlan, BackgroundGivesWayOnlyWhileSomethingPlays) {
    struct Case {
        bool playing, bgm, empty, headBgm;
        PickPlan plan;
    };
    const Case cases[] = {
        {false, true, false, true, {}},  // idle: a waiting background entry stays ahead
        {true, true, true, false, {}},   // background plays, queue empty: nothing cut
        {true, true, false, true, {true, true}},
        {true, true, false, false, {}},
        {true, false, true, false, {}},
        {true, false, false, true, {true, false}},  // a pick plays: not cut
        {true, false, false, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanPick(c.playing, c.bgm, c.empty, c.headBgm), c.plan)
            << c.playing << c.bgm << c.empty << c.headBgm;
}

TEST(VideoPage, OutcomesBySituation) {
    struct Case {
        bool playing;
        const char* url;
        bool showVideo;
        int page;
        VideoPageStep step;
    };
    const int home = 9;
    const Case cases[] = {
        {true, "/m/v.mp4", true, home, VideoPageStep::ShowVideoPage},
        {true, "/m/v.MP4", true, home, VideoPageStep::ShowVideoPage},
        {true, "/m/v.mp4", false, home, VideoPageStep::None},
        {true, "/m/v.mp4", true, kVideoPage, VideoPageStep::None},
        {true, "/m/v.mp4", true, kCdPage, VideoPageStep::None},
        {true, "/m/a.mp3", true, kVideoPage, VideoPageStep::ShowHomePage},
        {true, "/m/a.Mp3", true, kVideoPage, VideoPageStep::ShowHomePage},
        {true, "/m/a.mp3", true, kCdPage, VideoPageStep::None},
        {true, "/m/a.ogg", true, kVideoPage, VideoPageStep::None},
        {false, "", true, kVideoPage, VideoPageStep::ShowHomePage},
        {false, "", true, kCdPage, VideoPageStep::ShowHomePage},
        {false, "", true, 4, VideoPageStep::None},
    };
    for (const Case& c : cases) {
        VideoPageState s{false, c.playing, c.url, c.showVideo, c.page, home};
        EXPECT_EQ(DecideVideoPage(s), c.step) << c.url << " on page " << c.page;
        s.browsing = true;
        EXPECT_EQ(DecideVideoPage(s), VideoPageStep::None);
    }
}

// Events in turn: 'L' a movie's sound cannot go out, 'S' a track started whose sound goes out,
// 's' one started without its sound. What each 'L' says (news or not), and the state at the end.
TEST(SoundOutputWatch, OnlyAMoviesLossIsToldAndOnceUntilATrackSounds) {
    struct Case {
        const char* events;
        const char* news;  // one letter per 'L': 'y' news, 'n' not
        bool lost;
    };
    const Case cases[] = {
        {"LL", "yn", true},
        {"LsL", "yn", true},
        {"LSL", "yy", true},
        {"LS", "y", false},
        {"sL", "y", true},  // a track started to nothing is no loss told
        {"s", "", false},
    };
    for (const Case& c : cases) {
        SoundOutputWatch watch;
        std::string news;
        for (const char* e = c.events; *e; ++e) {
            if (*e == 'L') news += watch.Lost() ? 'y' : 'n';
            else watch.Started(*e == 's');
        }
        EXPECT_EQ(news, c.news) << c.events;
        EXPECT_EQ(watch.IsLost(), c.lost) << c.events;
    }
}

}  // namespace
