// The quit is never held by the teardown: a program whose movies are stuck still ends soon
// after main returns, with main's status, and nothing is torn down under their threads (a
// decoder they load meanwhile would run GLib's start again and abort the process). The
// program is media_quit_child; this test times its end.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "support/ChildOutput.h"
#include "support/MediaFixtures.h"

namespace {

// The teardown may take 2 s at exit; far more on a busy machine still fails a teardown that
// waits out a preroll (10 s) or a stop that never returns.
constexpr int kEndBoundMs = 8000;
// Starting three movies, and making an MP3, on a busy machine.
constexpr int kSetUpMs = 60000;

struct Ending {
    bool returned = false;      // the child said main returns
    bool ended = false;         // and it ended within the bound
    bool lateTeardown = false;  // the exit went on to the teardown after the media layer's
    int status = -1;
    long ms = -1;
};

// Runs the child and waits for its "returning", then for its end (on its pidfd, not by polls).
Ending RunChild(const std::string& mode, const std::string& folder) {
    Ending e;
    const support::Child child = support::SpawnWithOutput(ZELVORA_QUIT_CHILD, {mode, folder});
    if (child.out < 0) return e;
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child.pid, 0));

    std::string said;
    e.returned = support::ReadUntil(child.out, said, "returning\n", kSetUpMs);
    const auto returnedAt = std::chrono::steady_clock::now();
    if (e.returned && pidfd >= 0) {
        pollfd p{pidfd, POLLIN, 0};
        e.ended = poll(&p, 1, kEndBoundMs) == 1;
        e.ms = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - returnedAt)
                                     .count());
    }
    if (!e.ended) kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    e.status = status;
    support::ReadUntil(child.out, said, "", kSetUpMs);  // what it said at its end
    e.lateTeardown = said.find("late teardown\n") != std::string::npos;
    close(child.out);
    if (pidfd >= 0) close(pidfd);
    return e;
}

TEST(MediaQuitTest, StuckMoviesDoNotHoldTheProgramsEnd) {
    // silent: three movies that never preroll; starved: three whose stop blocks in a read.
    for (const char* mode : {"silent", "starved"}) {
        support::media::MediaScratch scratch;
        const Ending e = RunChild(mode, scratch.Dir());
        ASSERT_TRUE(e.returned) << mode << ": the child never reached the end of main";
        EXPECT_TRUE(e.ended) << mode << ": still running " << kEndBoundMs
                             << " ms after main returned";
        EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 3)
            << mode << ": status " << e.status;
        EXPECT_FALSE(e.lateTeardown) << mode << ": torn down under the movies' threads";
    }
}

}  // namespace
