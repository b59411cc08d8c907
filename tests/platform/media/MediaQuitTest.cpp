// The quit is never held by the teardown: a program whose movies are stuck still ends soon
// after main returns, with main's status, and nothing is torn down under their threads (a
// decoder they load meanwhile would run GLib's start again and abort the process). The
// program is media_quit_child; this test times its end.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "support/MediaFixtures.h"

extern char** environ;

namespace {

// The teardown may take 2 s at exit; far more on a busy machine still fails a teardown that
// waits out a preroll (10 s) or a stop that never returns.
constexpr int kEndBoundMs = 8000;
// Starting three movies, and making an MP3, on a busy machine.
constexpr int kSetUpMs = 60000;

struct Ending {
    bool returned = false;  // the child said main returns
    bool ended = false;     // and it ended within the bound
    bool lateTeardown = false;  // the exit went on to the teardown after the media layer's
    int status = -1;
    long ms = -1;
};

// Runs the child and waits for its "returning", then for its end (on its pidfd, not by polls).
Ending RunChild(const std::string& mode, const std::string& folder) {
    Ending e;
    int out[2];
    if (pipe(out) != 0) return e;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = ZELVORA_QUIT_CHILD;
    char* argv[] = {program.data(), const_cast<char*>(mode.c_str()),
                    const_cast<char*>(folder.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return e;
    }
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));

    std::string said;
    const auto setUpEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSetUpMs);
    while (said.find("returning\n") == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            setUpEnd - std::chrono::steady_clock::now());
        pollfd p{out[0], POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<size_t>(n));
    }
    e.returned = said.find("returning\n") != std::string::npos;
    const auto returnedAt = std::chrono::steady_clock::now();
    if (e.returned && pidfd >= 0) {
        pollfd p{pidfd, POLLIN, 0};
        e.ended = poll(&p, 1, kEndBoundMs) == 1;
        e.ms = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - returnedAt)
                                     .count());
    }
    if (!e.ended) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    e.status = status;
    for (;;) {  // what it said at its end
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<size_t>(n));
    }
    e.lateTeardown = said.find("late teardown\n") != std::string::npos;
    close(out[0]);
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
