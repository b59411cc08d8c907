/*
 * Runs each work on a detached thread and carries the function it returns to the main loop through
 * an idle source. An id from Begin stands in a shared, locked map from before the thread starts
 * until End, which follows the result's run. FreshFileWork counts these entries by age.
 */
#include "platform/media/FileWork.h"

#include <glib.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/Dispatch.h"

namespace platform {
namespace {

using Steady = std::chrono::steady_clock;

struct InFlight {
    std::mutex mutex;
    uint64_t next = 0;
    std::map<uint64_t, Steady::time_point> begun;
};

InFlight& TheInFlight() {
    static InFlight* inFlight = new InFlight;  // used by threads that may outlive main
    return *inFlight;
}

uint64_t Begin() {
    InFlight& f = TheInFlight();
    std::lock_guard lock(f.mutex);
    const uint64_t id = ++f.next;
    f.begun.emplace(id, Steady::now());
    return id;
}

void End(uint64_t id) {
    InFlight& f = TheInFlight();
    std::lock_guard lock(f.mutex);
    f.begun.erase(id);
}

struct Result {
    // Only the pointer is kept, so the text must outlive the work, as a string literal does.
    const char* where;
    uint64_t id;
    std::function<void()> then;
};

gboolean RunResult(gpointer data) {
    auto* r = static_cast<Result*>(data);
    if (r->then) Dispatch(r->where, r->then);
    End(r->id);
    return G_SOURCE_REMOVE;
}

void FreeResult(gpointer data) { delete static_cast<Result*>(data); }

}  // namespace

void RunFileWork(const char* where, std::function<std::function<void()>()> work) {
    const uint64_t id = Begin();
    try {
        // Detached: a thread held in a stalled open is never waited for.
        std::thread([where, id, work = std::move(work)] {
            std::function<void()> then;
            try {
                then = work();
            } catch (...) {
                std::fprintf(stderr, "Zelvora: %s: the file work failed\n", where);
            }
            // Posted even when work threw and then is empty, because RunResult is what ends the
            // entry.
            g_idle_add_full(G_PRIORITY_DEFAULT, RunResult, new Result{where, id, std::move(then)},
                            FreeResult);
        }).detach();
    } catch (...) {
        // No thread was started, so no result will come to remove the entry.
        End(id);
        throw;
    }
}

int FreshFileWork(std::chrono::milliseconds fresh) {
    InFlight& f = TheInFlight();
    // With fresh at 5 s, a work begun 3 s ago counts and one begun 8 s ago does not.
    const Steady::time_point since = Steady::now() - fresh;
    std::lock_guard lock(f.mutex);
    int n = 0;
    for (const auto& [id, begun] : f.begun)
        if (begun >= since) ++n;
    return n;
}

}  // namespace platform
