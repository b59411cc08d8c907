/*
 * Counts how deep the program is inside dispatches, and holds back object releases and calls until
 * that count falls to zero, when Flush works them off. Beside this it keeps the window lists and
 * the stack of nested loops, which callers read and change through the functions below. All of
 * this is plain shared state with no lock.
 */
#include "platform/ui/internal/ApplicationRuntime.h"

#include <glib.h>

#include <algorithm>
#include <thread>

#include "platform/core/Dispatch.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FreedMemory.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/internal/TreeAccess.h"

namespace platform::internal {
namespace {

// Static initialisation runs on the main thread.
const std::thread::id g_mainThread = std::this_thread::get_id();

// The DispatchScopes now open, plus one while Flush runs.
int g_depth = 0;
bool g_flushing = false;
std::vector<std::shared_ptr<void>> g_deferred;
std::vector<std::function<void()>> g_deferredCalls;
bool g_returnFreedMemory = false;

struct Loop {
    int id;
    std::function<void()> end;
};
std::vector<Loop> g_loops;
int g_nextLoop = 0;
int g_exitStatus = 0;

// The window lists in one object, declared after everything a window's destructor reaches:
// a window that goes with the references (alive) takes itself off the lists declared before.
struct WindowLists {
    std::vector<DesktopWindow*> open;
    std::vector<DesktopWindow*> modal;
    std::vector<std::shared_ptr<DesktopWindow>> alive;
};
WindowLists g_lists;
std::vector<DesktopWindow*>& g_windows = g_lists.open;
std::vector<DesktopWindow*>& g_modal = g_lists.modal;

// Each round swaps the queues out before working on them, so whatever a call or destructor defers
// lands in the emptied queue and is met later in the loop. Calls go before objects: one that
// defers a release has it done in the same round.
void Flush() {
    if (g_flushing) return;
    g_flushing = true;
    ++g_depth;  // what runs here defers again instead of recursing
    while (!g_deferredCalls.empty() || !g_deferred.empty() || g_returnFreedMemory) {
        std::vector<std::function<void()>> calls;
        calls.swap(g_deferredCalls);
        for (auto& f : calls) Dispatch("deferred work", f);
        std::vector<std::shared_ptr<void>> objects;
        objects.swap(g_deferred);
        objects.clear();
        // Destructors run by the clear above may have queued more; memory then waits for another
        // round, so it goes back once, after the last release.
        if (g_returnFreedMemory && g_deferredCalls.empty() && g_deferred.empty()) {
            g_returnFreedMemory = false;
            ReturnFreedMemory();
        }
    }
    --g_depth;
    g_flushing = false;
}

}  // namespace

bool IsMainThread() { return std::this_thread::get_id() == g_mainThread; }

void CheckMainThread() {
    if (!IsMainThread())
        throw ThreadAccessingUIException("The user interface can only be used from the main thread.");
}

DispatchScope::DispatchScope() { ++g_depth; }
DispatchScope::~DispatchScope() {
    // Only the outermost scope flushes: going from 2 to 1 leaves the queues waiting.
    if (--g_depth == 0) Flush();
}
int DispatchDepth() { return g_depth; }

void DeferRelease(std::shared_ptr<void> obj) {
    if (!obj) return;
    g_deferred.push_back(std::move(obj));
    if (g_depth == 0) Flush();
}

void DeferCall(std::function<void()> f) {
    g_deferredCalls.push_back(std::move(f));
    if (g_depth == 0) Flush();
}

void ReturnFreedMemoryWhenReleased() {
    g_returnFreedMemory = true;
    if (g_depth == 0) Flush();
}

bool Enter(const char* where, const std::function<void()>& f) noexcept {
    // Declared first, so f has finished and its result is known before the scope's end flushes.
    DispatchScope scope;
    return Dispatch(where, f);
}

bool EnterBool(const char* where, const std::function<bool()>& f) noexcept {
    DispatchScope scope;
    return DispatchBool(where, f);
}

std::vector<DesktopWindow*>& OpenWindows() { return g_windows; }
std::vector<DesktopWindow*>& ModalWindows() { return g_modal; }

void KeepAlive(std::shared_ptr<DesktopWindow> w) { g_lists.alive.push_back(std::move(w)); }

// The window may be destroyed in here if this held its last reference, so w may dangle afterwards.
void DropAlive(const DesktopWindow* w) {
    auto& alive = g_lists.alive;
    alive.erase(std::remove_if(alive.begin(), alive.end(), [w](const auto& r) { return r.get() == w; }),
                alive.end());
}

void ReleaseAliveWindows() {
    // Swapped out first, so a window destructor that calls DropAlive searches the emptied list,
    // not the one being cleared.
    std::vector<std::shared_ptr<DesktopWindow>> alive;
    alive.swap(g_lists.alive);
    alive.clear();
}

void EndAllCaptures() {
    std::vector<DesktopWindow*> windows = g_windows;
    for (DesktopWindow* w : windows) WindowAccess::CaptureBroken(*w);
}

// With A and then B modal, only B gets input; with no modal window, nothing is blocked.
bool InputBlocked(const DesktopWindow* w) { return !g_modal.empty() && g_modal.back() != w; }

int PushNestedLoop(std::function<void()> end) {
    int id = ++g_nextLoop;
    g_loops.push_back({id, std::move(end)});
    return id;
}

void PopNestedLoop(int id) {
    g_loops.erase(std::remove_if(g_loops.begin(), g_loops.end(), [id](const Loop& l) { return l.id == id; }),
                  g_loops.end());
}

// Works on a copy, so an end that pops its own loop does not destroy the function while it runs.
// An id already popped matches nothing.
void EndNestedLoop(int id) {
    for (const Loop& l : std::vector<Loop>(g_loops))
        if (l.id == id && l.end) l.end();
}

int NestedLoopCount() { return static_cast<int>(g_loops.size()); }

// Innermost first: loops 1, 2, 3 are ended as 3, 2, 1. Entries stay listed until PopNestedLoop
// removes them.
void EndAllLoops() {
    std::vector<Loop> loops = g_loops;
    for (auto it = loops.rbegin(); it != loops.rend(); ++it)
        if (it->end) it->end();
}

void SetExitStatus(int status) { g_exitStatus = status; }
int ExitStatus() { return g_exitStatus; }

void LastWindowClosed();

// Without an application object, closing the last window counts as if AllowAutoQuit were true.
void WindowClosed(DesktopWindow* w) {
    g_windows.erase(std::remove(g_windows.begin(), g_windows.end(), w), g_windows.end());
    if (!g_windows.empty()) return;
    Ref<DesktopApplication> app = DesktopApplication::Current();
    if (!app || app->AllowAutoQuit()) LastWindowClosed();
}

}  // namespace platform::internal
