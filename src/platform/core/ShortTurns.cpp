#include "platform/core/ShortTurns.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform {
namespace {

// The kernel's struct sched_attr, first version; the C library has no wrapper for it.
struct SchedAttr {
    uint32_t size;
    uint32_t policy;
    uint64_t flags;
    int32_t nice;
    uint32_t priority;
    uint64_t runtime;  // for the normal policy: the thread's turn, in nanoseconds
    uint64_t deadline;
    uint64_t period;
};

constexpr uint64_t kTurnNs = 100'000;  // the shortest the kernel grants
constexpr uint64_t kResetOnFork = 0x01;

}  // namespace

void AskForShortTurns() noexcept {
#ifdef SYS_sched_setattr
    if (sched_getscheduler(0) != SCHED_OTHER) return;
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    if (errno != 0) return;
    SchedAttr attr{};
    attr.size = sizeof attr;
    attr.policy = SCHED_OTHER;
    attr.nice = nice;
    attr.runtime = kTurnNs;
    // The threads it starts (workers, media) get the usual turns; a negative nice level would
    // not pass on to them either, so there they keep this thread's turns.
    if (nice >= 0) attr.flags = kResetOnFork;
    (void)syscall(SYS_sched_setattr, 0, &attr, 0u);
#endif
}

}  // namespace platform
