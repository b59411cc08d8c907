// A program that ends while three movies are stuck: each reads a FIFO this program holds open
// and never finishes writing. "silent": nothing is written, so no movie ever prerolls.
// "starved": a few frames of an MP3 are written and played out, so the read that follows
// never returns and stopping the movie blocks. Prints "returning" as main returns, which
// returns 3; the quit test times what follows. An exit handler set before GStreamer starts
// prints "late teardown": the teardown that comes after the media layer's, which must not run
// while a movie's threads still do.
//
//   media_quit_child silent|starved FOLDER
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/MediaPlayer.h"
#include "platform/media/Movie.h"
#include "support/MediaFixtures.h"
#include "support/ProcessCounts.h"

namespace {

// Bytes of the MP3's start a starved movie gets: its tag and a few frames.
constexpr size_t kStarvedBytes = 16384;
constexpr int kTimeoutMs = 30000;

void LateTeardown() {
    std::puts("late teardown");
    std::fflush(stdout);
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "media_quit_child: %s\n", why.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: media_quit_child silent|starved FOLDER");
    const std::string mode = argv[1], folder = argv[2];
    if (mode != "silent" && mode != "starved") return Fail("no mode " + mode);
    setenv("ZELVORA_AUDIO_SINK", "fakesink", 1);
    std::atexit(LateTeardown);

    std::string start;
    if (mode == "starved") {
        const std::string mp3 = folder + "/tone.mp3";
        support::media::MakeMp3(mp3, 5.0);
        std::ifstream in(mp3, std::ios::binary);
        start.assign(std::istreambuf_iterator<char>(in), {});
        start.resize(kStarvedBytes);
    }

    const int threadsBefore = support::Threads();
    std::vector<std::shared_ptr<platform::MediaPlayer>> players;
    std::vector<int> writers;  // held open to the end: a reader waits, never sees the end
    for (int i = 0; i < 3; ++i) {
        const std::string fifo = folder + "/stuck" + std::to_string(i) + ".mp3";
        if (mkfifo(fifo.c_str(), 0600) != 0) return Fail("cannot make " + fifo);
        const int fd = open(fifo.c_str(), O_RDWR);
        if (fd < 0) return Fail("cannot open " + fifo);
        writers.push_back(fd);
        if (!start.empty() && write(fd, start.data(), start.size()) != ssize_t(start.size()))
            return Fail("cannot write " + fifo);
        auto player = platform::CreateGStreamerPlayer();
        // Past Movie::Open, which refuses a FIFO: the read that never ends stands for a source
        // that stalls once playing (a network share, a failing disk).
        player->SetMovie(platform::New<platform::Movie>(fifo));
        players.push_back(player);
    }

    // Their state changes run on workers of their own: each is stuck once its source's
    // streaming thread has started, a worker and a streaming thread a movie at least.
    if (!support::media::RunMainLoopUntil(
            [&] { return support::Threads() >= threadsBefore + 6; }, kTimeoutMs))
        return Fail("the movies did not start prerolling");

    // Their state changes run on workers of their own: each is stuck once its source's
    // streaming thread has started, a worker and a streaming thread a movie at least.
    if (!support::media::RunMainLoopUntil(
            [&] { return support::Threads() >= threadsBefore + 6; }, kTimeoutMs))
        return Fail("the movies did not start prerolling");

    if (mode == "starved") {
        // Played until each has read all there is and sounded it: its next read never returns.
        int started = 0;
        for (auto& player : players) {
            player->Started.Bind([&started] { ++started; });
            player->Play();
        }
        auto drained = [&] {
            for (int fd : writers) {
                int unread = 0;
                if (ioctl(fd, FIONREAD, &unread) != 0 || unread > 0) return false;
            }
            return true;
        };
        if (!support::media::RunMainLoopUntil([&] { return started == 3 && drained(); },
                                              kTimeoutMs))
            return Fail("the starved movies did not start (" + std::to_string(started) +
                        " of 3 started, " + (drained() ? "all" : "not all") + " read)");
        double last = -1;
        // Sounded out: the position no longer moves from one look to the next.
        if (!support::media::RunMainLoopUntil(
                [&] {
                    const double now = players.back()->Position();
                    const bool still = now > 0 && now == last;
                    last = now;
                    support::media::RunMainLoopFor(100);
                    return still;
                },
                kTimeoutMs))
            return Fail("the starved movies did not run dry");
    }

    // Unloaded: each goes to the teardown, where it sticks.
    for (auto& player : players) player->SetMovie(nullptr);
    std::puts("returning");
    std::fflush(stdout);
    return 3;
}
