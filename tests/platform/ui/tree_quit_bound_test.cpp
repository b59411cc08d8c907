// A way out nothing holds for ever: a quit signal ends a program whose main thread never comes
// back, and a quit held for a worker's step that never ends still ends the program, with its
// closing work done, both with status 0; a loop that answered in time is let go to end as it
// will. The program is quit_bound_child.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/ChildOutput.h"

namespace {

// Far above the program's own bounds (3 s and 2 s), so that a busy machine is no failure:
// only a program that never ends is.
constexpr int kEndMs = 30000;

struct Ending {
    bool ready = false;
    bool ended = false;
    int status = -1;
    std::string said;
};

// Runs the child in mode; once it is ready, sends signal (0: none) and waits for its end.
Ending RunChild(const std::string& mode, int signal) {
    Ending e;
    const support::Child child = support::SpawnWithOutput(ZELVORA_QUIT_BOUND_CHILD, {mode});
    if (child.out < 0) return e;
    e.ready = support::ReadUntil(child.out, e.said, "ready\n", kEndMs);
    if (e.ready && signal) kill(child.pid, signal);
    // Its output ends when it does.
    e.ended = e.ready && support::ReadUntil(child.out, e.said, "", kEndMs);
    if (!e.ended) kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    e.status = status;
    close(child.out);
    return e;
}

bool Said(const Ending& e, const std::string& line) {
    return e.said.find(line + "\n") != std::string::npos;
}

TEST(TreeQuitBound, ATermEndsAProgramWhoseMainThreadNeverComesBack) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const Ending e = RunChild("stuck-main", signal);
        ASSERT_TRUE(e.ready) << e.said;
        EXPECT_TRUE(e.ended) << "signal " << signal << ": still running " << kEndMs << " ms on";
        EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 0)
            << "signal " << signal << ": status " << e.status;
    }
}

TEST(TreeQuitBound, AQuitHeldForAWorkerThatNeverStopsEndsWithItsClosingWorkDone) {
    const Ending e = RunChild("stuck-worker", 0);
    ASSERT_TRUE(e.ready) << e.said;
    EXPECT_TRUE(e.ended) << "still running " << kEndMs << " ms on: " << e.said;
    EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 0) << "status " << e.status;
    EXPECT_TRUE(Said(e, "stop asked")) << e.said;
    // The settings are saved at the application's closing; the held exit (a power command)
    // comes after it.
    const size_t closing = e.said.find("closing\n"), exit = e.said.find("held exit\n");
    EXPECT_NE(closing, std::string::npos) << e.said;
    EXPECT_NE(exit, std::string::npos) << e.said;
    EXPECT_LT(closing, exit) << e.said;
    EXPECT_FALSE(Said(e, "run returned 0")) << "the loop ended as if the work had stopped";
}

TEST(TreeQuitBound, ALoopThatAnsweredTheSignalIsNotEndedLater) {
    // main returns 3 well after the signal's bound: its own status, not the bound's 0.
    const Ending e = RunChild("answers", SIGTERM);
    ASSERT_TRUE(e.ready) << e.said;
    EXPECT_TRUE(e.ended) << e.said;
    EXPECT_TRUE(Said(e, "closing")) << e.said;
    EXPECT_TRUE(Said(e, "run returned 0")) << e.said;
    EXPECT_TRUE(WIFEXITED(e.status) && WEXITSTATUS(e.status) == 3) << "status " << e.status;
}

}  // namespace
