#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "platform/core/ShortTurns.h"

namespace {

// The thread's turn in nanoseconds as the kernel reports it, or -1 where it does not.
long long ThreadTurn() {
    std::ifstream sched("/proc/thread-self/sched");
    for (std::string line; std::getline(sched, line);)
        if (line.rfind("se.slice", 0) == 0) return std::stoll(line.substr(line.find(':') + 1));
    return -1;
}

bool KernelGrantsTurns() {
    utsname u{};
    int major = 0, minor = 0;
    return uname(&u) == 0 && std::sscanf(u.release, "%d.%d", &major, &minor) == 2 &&
           (major > 6 || (major == 6 && minor >= 12)) && ThreadTurn() > 0;
}

int ThreadNice() { return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))); }

}  // namespace

// The window's thread asks for short turns and keeps the nice level it was started with; the
// threads it starts afterwards (workers, media) have the usual turns and that nice level.
TEST(ShortTurns, TheCallingThreadGetsTheShortestTurnAndKeepsItsNiceLevel) {
    if (!KernelGrantsTurns()) GTEST_SKIP() << "this kernel has no turns to ask for";
    long long before = 0, after = 0, started = 0;
    int nice = 0, startedNice = 0;
    std::thread([&] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 3);
        before = ThreadTurn();
        platform::AskForShortTurns();
        after = ThreadTurn();
        nice = ThreadNice();
        std::thread([&] {
            started = ThreadTurn();
            startedNice = ThreadNice();
        }).join();
    }).join();
    EXPECT_GT(before, 100000);
    EXPECT_EQ(after, 100000);
    EXPECT_EQ(nice, 3);
    EXPECT_EQ(started, before);
    EXPECT_EQ(startedNice, 3);
}
