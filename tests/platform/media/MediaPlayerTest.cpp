// The GStreamer movie player on a fake audio sink: events, stop and position, volume, frames,
// broken files and replaced movies.
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/io/FolderItem.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/Movie.h"
#include "platform/media/internal/GstSupport.h"
#include "support/MediaFixtures.h"
#include "support/ProcessCounts.h"
#include "support/WaitingFifo.h"

namespace {

using platform::FolderItem;
using platform::MediaPlayer;
using platform::Movie;
using support::media::MediaScratch;
using support::media::RunMainLoopFor;
using support::media::RunMainLoopUntil;

constexpr int kTimeoutMs = 20000;

// Files shared by the whole suite: made once, removed at the end.
class MediaPlayerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        setenv("ZELVORA_AUDIO_SINK", "fakesink", 0);
        support::TrackPipelines();  // before the first file below starts GStreamer
        scratch_ = new MediaScratch;
        support::media::MakeMp3(Path("two.mp3"), 2.0);
        support::media::MakeMp3(Path("ten.mp3"), 10.0);
        support::media::MakeMp3(Path("short.mp3"), 0.3);
        support::media::MakeMp4(Path("clip.mp4"), 2.0, {}, support::media::MakeCoverJpeg(32, 32));
        support::media::MakeMp4(Path("short.mp4"), 0.3);
        support::media::WriteTextFile(Path("notes.mp3"), "These are not the sounds you seek.\n");
    }
    static void TearDownTestSuite() {
        delete scratch_;
        scratch_ = nullptr;
    }
    static std::string Path(const std::string& name) { return scratch_->Path(name); }
    static platform::Ref<Movie> Open(const std::string& name) {
        return Movie::Open(FolderItem::FromPath(Path(name)));
    }

    // A player whose events are written into log.
    std::shared_ptr<MediaPlayer> NewPlayer(std::vector<std::string>& log) {
        auto player = platform::CreateGStreamerPlayer();
        player->Started.Bind([&log] { log.push_back("started"); });
        player->Stopped.Bind([&log] { log.push_back("stopped"); });
        return player;
    }

    static bool Has(const std::vector<std::string>& log, const std::string& what) {
        for (const std::string& s : log)
            if (s == what) return true;
        return false;
    }

    static MediaScratch* scratch_;
};

MediaScratch* MediaPlayerTest::scratch_ = nullptr;

TEST_F(MediaPlayerTest, PlaysToTheEndRaisingStartedThenStopped) {
    std::vector<std::string> log;
    auto player = NewPlayer(log);
    player->SetMovie(Open("two.mp3"));
    EXPECT_EQ(player->Duration(), 0.0);  // not prerolled yet
    player->Play();
    EXPECT_TRUE(log.empty());  // events come from the loop, never from inside Play
    ASSERT_TRUE(RunMainLoopUntil([&] { return Has(log, "stopped"); }, kTimeoutMs));
    EXPECT_EQ(log, (std::vector<std::string>{"started", "stopped"}));
    EXPECT_NEAR(player->Duration(), 2.0, 0.2);
    EXPECT_EQ(player->LatestFrame(), nullptr);  // sound only
}

TEST_F(MediaPlayerTest, StopKeepsThePositionAndPlayGoesOnFromThere) {
    std::vector<std::string> log;
    auto player = NewPlayer(log);
    player->SetMovie(Open("ten.mp3"));
    player->Play();
    ASSERT_TRUE(RunMainLoopUntil([&] { return player->Position() > 0.5; }, kTimeoutMs));
    player->Stop();
    RunMainLoopFor(100);  // let the pipeline settle in pause
    double halted = player->Position();
    RunMainLoopFor(600);
    EXPECT_NEAR(player->Position(), halted, 0.05);
    EXPECT_GT(halted, 0.4);
    EXPECT_FALSE(Has(log, "stopped"));

    player->Play();
    ASSERT_TRUE(RunMainLoopUntil([&] { return player->Position() > halted + 0.3; }, kTimeoutMs));
    EXPECT_EQ(log, (std::vector<std::string>{"started", "started"}));
}

TEST_F(MediaPlayerTest, PositionSetToTheDurationRunsTheMovieOut) {
    std::vector<std::string> log;
    auto player = NewPlayer(log);
    player->SetMovie(Open("ten.mp3"));
    player->Play();
    // The length of an MP3 is known once a few frames have been parsed.
    ASSERT_TRUE(RunMainLoopUntil([&] { return player->Duration() > 9.0; }, kTimeoutMs));
    player->SetPosition(player->Duration());
    // Well before the natural end.
    ASSERT_TRUE(RunMainLoopUntil([&] { return Has(log, "stopped"); }, 5000));
    EXPECT_EQ(log, (std::vector<std::string>{"started", "stopped"}));
}

TEST_F(MediaPlayerTest, PositionSetBeforePrerollIsApplied) {
    std::vector<std::string> log;
    auto player = NewPlayer(log);
    player->SetMovie(Open("ten.mp3"));
    player->SetPosition(4.0);
    EXPECT_EQ(player->Position(), 4.0);
    ASSERT_TRUE(RunMainLoopUntil([&] { return player->Duration() > 0; }, kTimeoutMs));
    RunMainLoopFor(200);
    EXPECT_NEAR(player->Position(), 4.0, 0.2);
}

TEST_F(MediaPlayerTest, VolumeIsClampedReadBackAndKeptAcrossMovies) {
    std::vector<std::string> log;
    auto player = NewPlayer(log);
    EXPECT_EQ(player->Volume(), 0);
    struct Case {
        int set, read;
    };
    for (Case c : {Case{300, 256}, Case{-5, 0}, Case{128, 128}, Case{256, 256}, Case{0, 0}}) {
        player->SetVolume(c.set);
        EXPECT_EQ(player->Volume(), c.read) << "set " << c.set;
    }
    player->SetVolume(300);  // no movie yet
    player->SetMovie(Open("two.mp3"));
    EXPECT_EQ(player->Volume(), 256);
    player->SetMovie(nullptr);
    EXPECT_EQ(player->Volume(), 256);
}

TEST_F(MediaPlayerTest, VideoFramesReachTheMainThread) {
    std::vector<std::string> log;
    auto player = NewPlayer(log);
    int reports = 0;
    player->FrameReady.Bind([&] { ++reports; });
    player->SetMovie(Open("clip.mp4"));
    player->Play();
    ASSERT_TRUE(RunMainLoopUntil([&] { return reports >= 3; }, kTimeoutMs));
    auto frame = player->LatestFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Width(), 160);
    EXPECT_EQ(frame->Height(), 120);
    ASSERT_GE(frame->Stride(), 160 * 4);
    // The test picture's colour bars: not all black.
    long sum = 0;
    for (int y = 0; y < frame->Height(); ++y)
        for (int x = 0; x < frame->Width() * 4; ++x)
            sum += frame->Pixels()[y * frame->Stride() + x];
    EXPECT_GT(sum, 160L * 120 * 3 * 40);

    // A new movie starts without the old picture.
    player->SetMovie(Open("two.mp3"));
    EXPECT_EQ(player->LatestFrame(), nullptr);
}

TEST_F(MediaPlayerTest, AFileThatIsNoMediaRaisesStoppedEachTimeItIsPlayed) {
    std::vector<std::string> log;
    auto player = NewPlayer(log);
    player->SetMovie(Open("notes.mp3"));
    player->Play();
    ASSERT_TRUE(RunMainLoopUntil([&] { return Has(log, "stopped"); }, kTimeoutMs));
    RunMainLoopFor(200);
    EXPECT_EQ(log, (std::vector<std::string>{"stopped"}));
    EXPECT_EQ(player->Duration(), 0.0);
    EXPECT_EQ(player->Position(), 0.0);

    // Asked again, it says so again, so a caller waiting for the end is never left hanging.
    log.clear();
    player->Play();
    ASSERT_TRUE(RunMainLoopUntil([&] { return Has(log, "stopped"); }, kTimeoutMs));
    EXPECT_EQ(log, (std::vector<std::string>{"stopped"}));
}

TEST_F(MediaPlayerTest, TheEndOfAReplacedMovieIsNotReported) {
    std::vector<std::string> log;
    auto player = NewPlayer(log);
    player->SetMovie(Open("short.mp3"));
    player->Play();
    // It plays out while the loop does not run: its reports wait in the queue.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    player->SetMovie(Open("ten.mp3"));
    RunMainLoopFor(800);
    EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(MediaPlayerTest, TwoPlayersSoundAtOnce) {
    std::vector<std::string> log1, log2;
    auto p1 = NewPlayer(log1);
    auto p2 = NewPlayer(log2);
    p1->SetMovie(Open("two.mp3"));
    p2->SetMovie(Open("two.mp3"));
    p1->SetVolume(200);
    p2->SetVolume(56);
    p1->Play();
    p2->Play();
    ASSERT_TRUE(
        RunMainLoopUntil([&] { return Has(log1, "started") && Has(log2, "started"); }, kTimeoutMs));
    double a = p1->Position(), b = p2->Position();
    RunMainLoopFor(500);
    EXPECT_GT(p1->Position(), a);
    EXPECT_GT(p2->Position(), b);
    ASSERT_TRUE(
        RunMainLoopUntil([&] { return Has(log1, "stopped") && Has(log2, "stopped"); }, kTimeoutMs));
}

TEST_F(MediaPlayerTest, APlayerDroppedWhilePlayingReportsNothingMore) {
    int events = 0;
    {
        auto player = platform::CreateGStreamerPlayer();
        player->Started.Bind([&] { ++events; });
        player->Stopped.Bind([&] { ++events; });
        player->SetMovie(Open("short.mp3"));
        player->Play();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    RunMainLoopFor(1000);
    EXPECT_EQ(events, 0);
}

// A jukebox plays for months: each played and replaced movie, sound or video, gives back what
// it held.
TEST_F(MediaPlayerTest, PlayedMoviesGiveBackTheirDescriptorsThreadsAndPipelines) {
    for (const char* file : {"short.mp3", "short.mp4"}) {
        const int fds = support::OpenDescriptors();
        const int pipelines = support::LivePipelines();
        const int threads = support::Threads();
        ASSERT_GE(pipelines, 0) << "pipelines are not tracked";
        {
            std::vector<std::string> log;
            auto player = NewPlayer(log);
            for (int track = 0; track < 30; ++track) {
                log.clear();
                player->SetMovie(Open(file));
                player->Play();
                ASSERT_TRUE(RunMainLoopUntil([&] { return Has(log, "stopped"); }, kTimeoutMs))
                    << file << ", track " << track;
            }
            player->SetMovie(nullptr);
        }
        // The last pipelines wind down on their own thread.
        RunMainLoopUntil(
            [&] {
                return support::OpenDescriptors() <= fds + 3 &&
                       support::LivePipelines() <= pipelines + 3 &&
                       support::Threads() <= threads + 3;
            },
            kTimeoutMs);
        EXPECT_LE(support::OpenDescriptors(), fds + 3) << file;
        EXPECT_LE(support::LivePipelines(), pipelines + 3) << file;
        EXPECT_LE(support::Threads(), threads + 3) << file;
    }
}

// A video's decoder starts a few threads, whatever the machine: left to choose, it started one
// per core, each with a frame context of its own, and held tens of megabytes more per video.
TEST_F(MediaPlayerTest, AVideoDecodesOnAFewThreadsOnAMachineOfManyCores) {
    using platform::media_internal::kMaxDecoderThreads;
    // What a playing video starts besides its decoder: the demuxer's, the multiqueue's two, the
    // sound and picture queues' and the type finder's (some are GStreamer's pooled threads).
    constexpr int kPipelineThreads = 6;
    constexpr int kBound = kMaxDecoderThreads + kPipelineThreads;
    const int processors = int(g_get_num_processors());
    if (processors <= kBound)
        GTEST_SKIP() << processors << " processors: a decoder choosing for itself would start "
                     << "no more threads than the bound lets through";
    std::vector<std::string> log;
    auto player = NewPlayer(log);
    const int before = support::Threads();
    int most = before, frames = 0;
    player->FrameReady.Bind([&] {
        ++frames;
        most = std::max(most, support::Threads());
    });
    player->SetMovie(Open("clip.mp4"));
    player->Play();
    ASSERT_TRUE(RunMainLoopUntil([&] { return Has(log, "stopped"); }, kTimeoutMs));
    ASSERT_GE(frames, 3) << "the clip's pictures were not decoded";
    EXPECT_LE(most - before, kBound) << processors << " processors; threads before the clip "
                                     << before << ", at most " << most << " while it played";
}

// Whether the automatic sink finds no sound device or server here, and plays into a fake.
bool AutomaticSinkFindsNoOutput() {
    GstElement* sink = gst_element_factory_make("autoaudiosink", nullptr);
    if (!sink) return false;
    gst_object_ref_sink(sink);
    bool fake = false;
    if (gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE) {
        GstIterator* children = gst_bin_iterate_elements(GST_BIN(sink));
        GValue item = G_VALUE_INIT;
        while (gst_iterator_next(children, &item) == GST_ITERATOR_OK) {
            GstElementFactory* f = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&item)));
            fake = fake || (f && g_str_equal(GST_OBJECT_NAME(f), "fakesink"));
            g_value_reset(&item);
        }
        g_value_unset(&item);
        gst_iterator_free(children);
    }
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    return fake;
}

// A sound output that cannot be opened is reported once per movie, ahead of the movie's own
// report: a named sink that cannot reach its server stops the movie; the automatic sink, with
// no device or server at all, plays it to nothing.
TEST_F(MediaPlayerTest, ASoundOutputThatCannotOpenIsReportedOnceAheadOfTheMovie) {
    setenv("PULSE_SERVER", "unix:/nonexistent/pulse", 1);
    struct Case {
        const char* sink;
        const char* then;  // the movie's own report after it
    };
    for (Case c : {Case{"pulsesink", "stopped"}, Case{"autoaudiosink", "started"}}) {
        GstElementFactory* factory = gst_element_factory_find(c.sink);
        if (!factory) {
            ADD_FAILURE() << "no " << c.sink << " (gstreamer1.0-pulseaudio)";
            continue;
        }
        gst_object_unref(factory);
        setenv("ZELVORA_AUDIO_SINK", c.sink, 1);
        if (std::string(c.sink) == "autoaudiosink" && !AutomaticSinkFindsNoOutput()) continue;
        std::vector<std::string> log;
        auto player = NewPlayer(log);
        player->NoSoundOutput.Bind([&](const std::string& cause) {
            log.push_back("no sound");
            EXPECT_FALSE(cause.empty()) << c.sink;
        });
        player->SetMovie(Open("two.mp3"));
        player->Play();
        EXPECT_FALSE(player->SoundOutputLost());  // told from the loop, never inside Play
        ASSERT_TRUE(RunMainLoopUntil([&] { return Has(log, c.then); }, kTimeoutMs)) << c.sink;
        ASSERT_GE(log.size(), 2u) << c.sink;
        EXPECT_EQ(log[0], "no sound") << c.sink;
        EXPECT_EQ(log[1], c.then) << c.sink;
        EXPECT_EQ(std::count(log.begin(), log.end(), "no sound"), 1) << c.sink;
        EXPECT_TRUE(player->SoundOutputLost()) << c.sink;
        player->SetMovie(Open("two.mp3"));
        EXPECT_FALSE(player->SoundOutputLost()) << c.sink << ": a new movie tries again";
    }
    setenv("ZELVORA_AUDIO_SINK", "fakesink", 1);
    unsetenv("PULSE_SERVER");

    // The tests' own sink is no failure.
    std::vector<std::string> log;
    auto player = NewPlayer(log);
    player->NoSoundOutput.Bind([&](const std::string&) { log.push_back("no sound"); });
    player->SetMovie(Open("two.mp3"));
    player->Play();
    ASSERT_TRUE(RunMainLoopUntil([&] { return Has(log, "started"); }, kTimeoutMs));
    EXPECT_EQ(log, std::vector<std::string>{"started"});
    EXPECT_FALSE(player->SoundOutputLost());
}

// A catalog's file can be swapped for a FIFO or a link to a device after the scan: opened on
// the main loop, the FIFO would wait for a writer and hold the window.
// A source whose open stalls (a share gone away; here a FIFO no one writes) holds no call of
// the main thread: loading, playing, seeking, reading the position and halting all return while
// the pipeline still waits in the open, and the main loop runs meanwhile. Then the open is let
// go; the next movie plays.
TEST_F(MediaPlayerTest, AMovieWhoseOpenStallsHoldsNoCallOfTheMainThread) {
    MediaScratch scratch;
    test::WaitingFifo fifo(scratch.Path("stall.mp3"));
    std::vector<std::string> log;
    auto player = NewPlayer(log);
    player->SetMovie(platform::New<Movie>(fifo.Path()));
    player->Play();
    player->SetPosition(1.0);
    EXPECT_EQ(player->Position(), 1.0);
    EXPECT_EQ(player->Duration(), 0.0);
    player->SetVolume(100);
    player->Stop();
    player->Play();
    player->SetPosition(2.0);
    bool idleRan = false;
    g_idle_add(
        [](gpointer ran) -> gboolean {
            *static_cast<bool*>(ran) = true;
            return G_SOURCE_REMOVE;
        },
        &idleRan);
    RunMainLoopUntil([&] { return idleRan; }, kTimeoutMs);
    EXPECT_TRUE(idleRan);
    EXPECT_FALSE(fifo.LetAReaderGo()) << "a call waited for the FIFO's open";

    // Replaced while its open still stalls: the new movie plays to its end.
    player->SetMovie(Open("short.mp3"));
    EXPECT_FALSE(fifo.LetAReaderGo()) << "the replaced pipeline was wound down in the call";
    player->Play();
    ASSERT_TRUE(RunMainLoopUntil([&] { return Has(log, "stopped"); }, kTimeoutMs));
    EXPECT_EQ(log, (std::vector<std::string>{"started", "stopped"}));
}

TEST(MovieTest, OpenRaisesForNilMissingFolderAndSpecialFiles) {
    MediaScratch scratch;
    test::WaitingFifo fifo(scratch.Path("fifo.mp3"));
    ::symlink("/dev/zero", scratch.Path("zero.mp3").c_str());
    EXPECT_THROW(Movie::Open(nullptr), platform::NilObjectException);
    for (const std::string& path :
         {scratch.Path("none.mp3"), scratch.Dir(), fifo.Path(), scratch.Path("zero.mp3")})
        EXPECT_THROW(Movie::Open(FolderItem::FromPath(path)), platform::IOException) << path;
    EXPECT_FALSE(fifo.LetAReaderGo());
    support::media::WriteTextFile(scratch.Path("a b#c.mp3"), "x");
    auto movie = Movie::Open(FolderItem::FromPath(scratch.Path("a b#c.mp3")));
    EXPECT_EQ(movie->Uri(), "file://" + scratch.Dir() + "/a%20b%23c.mp3");
}

}  // namespace
