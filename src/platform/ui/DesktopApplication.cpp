#include "platform/ui/DesktopApplication.h"

#include <glib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/Dispatch.h"
#include "platform/io/FolderItem.h"
#include "platform/io/ProgramFolder.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/backend/NativeWindow.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/QuitSignals.h"
#include "platform/ui/internal/TimerScheduler.h"
#include "platform/ui/internal/TreeAccess.h"

namespace platform {
namespace {

Ref<DesktopApplication> g_app;
std::optional<DesktopApplication::Backend> g_choice;
std::unique_ptr<internal::Backend> g_backend;
std::optional<DesktopApplication::Backend> g_backendKind;
bool g_quitting = false;
bool g_running = false;
bool g_closingRaised = false;
int g_longWork = 0;
bool g_heldQuit = false;
std::vector<std::weak_ptr<Object>> g_heldCloses;
std::function<bool(const std::string&)> g_keyClaim;
std::vector<std::function<void()>> g_heldExits;
std::vector<std::function<void()>> g_longWorkStops;  // one per long work, innermost last
guint g_heldEnd = 0;  // the bound on a way out held for long work

DesktopApplication::Backend ChosenBackend() {
    if (g_choice) return *g_choice;
    const char* env = std::getenv("ZELVORA_BACKEND");
    if (env && std::strcmp(env, "offscreen") == 0) return DesktopApplication::Backend::Offscreen;
    return DesktopApplication::Backend::Gtk;
}

void RaiseClosingOnce() {
    if (g_closingRaised) return;
    g_closingRaised = true;
    if (Ref<DesktopApplication> app = g_app) internal::Enter("App.Closing", [&app] { app->Event_Closing(); });
}

void ArmHeldEnd();

// A way out is held: the long work that can stop early is told.
void StopLongWork() {
    ArmHeldEnd();
    std::vector<std::function<void()>> stops = g_longWorkStops;
    for (const auto& stop : stops)
        if (stop) internal::Enter("App.LongWorkStop", stop);
}

void OnQuitSignal() {
    internal::Enter("signal", [] { DesktopApplication::Quit(); });
}

void DisarmHeldEnd() {
    if (g_heldEnd) g_source_remove(g_heldEnd);
    g_heldEnd = 0;
}

// A way out held for long work whose step has not come back in time (a library call that
// cannot stop): the windows' and the application's closing work is done, the settings saved,
// a held exit (the power command) started, and the process ends with status 0. Nothing is
// released meanwhile: the worker may still be inside what a release would destroy. What the
// step was making is named in its journal, and the next start takes it back.
gboolean EndHeldTooLong(gpointer) {
    g_heldEnd = 0;
    if (g_longWork == 0) return G_SOURCE_REMOVE;
    std::fprintf(stderr, "Zelvora: the long work did not stop within %d s of the way out; ending\n",
                 internal::kHeldQuitEndMs / 1000);
    internal::DispatchScope hold;  // never unwinds: no deferred release runs
    g_quitting = true;
    std::vector<DesktopWindow*> windows = internal::OpenWindows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->Close();
    RaiseClosingOnce();
    std::vector<std::function<void()>> exits;
    exits.swap(g_heldExits);
    for (auto& exit : exits) internal::Enter("App.HeldExit", exit);
    internal::EndProcessNow(0);
}

// A way out is held for long work: it may wait for the work's step only so long.
void ArmHeldEnd() {
    if (g_heldEnd == 0) g_heldEnd = g_timeout_add(internal::kHeldQuitEndMs, &EndHeldTooLong, nullptr);
}

}  // namespace

namespace internal {

Backend& CurrentBackend() {
    DesktopApplication::Backend want = ChosenBackend();
    if (!g_backend || g_backendKind != want) {
        if (g_backend && !OpenWindows().empty()) return *g_backend;  // fixed once windows exist
        g_backend.reset();
        g_backend = want == DesktopApplication::Backend::Offscreen ? MakeOffscreenBackend() : MakeGtkBackend();
        if (!g_backend)
            throw RuntimeException(
                "Zelvora needs a display. Start it on a desktop, or under Xvfb: xvfb-run -a ./Zelvora");
        g_backendKind = want;
    }
    return *g_backend;
}

bool HaveBackend() { return g_backend != nullptr; }

// Tests: back to the state of a fresh start.
void ResetApplicationState() {
    g_quitting = false;
    g_closingRaised = false;
    g_longWork = 0;
    g_heldQuit = false;
    g_heldCloses.clear();
    g_keyClaim = nullptr;
    g_heldExits.clear();
    g_longWorkStops.clear();
    DisarmHeldEnd();
    SetExitStatus(0);
}

bool ClaimKey(const std::string& key) {
    if (!g_keyClaim) return false;
    // A copy: the claim may replace itself.
    std::function<bool(const std::string&)> claim = g_keyClaim;
    DispatchScope scope;
    // A claim that failed half-way had taken the key: it goes nowhere else.
    bool taken = true;
    Enter("Application.KeyClaim", [&] { taken = claim(key); });
    return taken;
}

// The last window closed with AllowAutoQuit: the loop ends after the current dispatch and
// the application's Closing follows (at once when no loop runs, as in tests).
void LastWindowClosed() {
    EndAllLoops();
    if (!g_running) DeferCall([] { RaiseClosingOnce(); });
}

// A window-manager close held while long work runs.
void HoldClose(DesktopWindow& w) {
    g_heldCloses.push_back(w.weak_from_this());
    StopLongWork();
}

}  // namespace internal

DesktopApplication::DesktopApplication() = default;
DesktopApplication::~DesktopApplication() = default;

Ref<DesktopApplication> DesktopApplication::Current() { return g_app; }

void DesktopApplication::Register(const Ref<DesktopApplication>& app) {
    internal::CheckMainThread();
    g_app = app;
    std::weak_ptr<DesktopApplication> weak = app.shared();
    SetUnhandledExceptionHandler([weak](RuntimeException& e, const char*) {
        std::shared_ptr<DesktopApplication> a = weak.lock();
        return a ? a->Event_UnhandledException(e) : false;
    });
}

void DesktopApplication::UseBackend(Backend b) { g_choice = b; }

DesktopApplication::Backend DesktopApplication::CurrentBackend() { return ChosenBackend(); }

bool DesktopApplication::BackendAvailable() {
    try {
        internal::CurrentBackend();
        return true;
    } catch (RuntimeException&) {
        return false;
    }
}

Ref<FolderItem> DesktopApplication::ExecutableFile() const { return platform::ExecutableFile(); }
Ref<FolderItem> DesktopApplication::ResourcesFolder() const { return platform::ResourcesFolder(); }

void DesktopApplication::DoEvents(int ms) {
    internal::CheckMainThread();
    TimerScheduler::RunPendingLoop();
    if (CurrentClock().IsVirtual()) {
        TimerScheduler::RunDue();
        if (ms > 0) {
            // A wait with a time-out is for work outside the program (a command line), which
            // takes real time: the test clock moves on by no more than passes meanwhile.
            g_usleep(static_cast<gulong>(ms) * 1000);
            TimerScheduler::AdvanceVirtual(static_cast<int64_t>(ms) * 1000);
        }
    } else if (ms > 0) {
        g_usleep(static_cast<gulong>(ms) * 1000);
    }
}

void DesktopApplication::Quit() {
    internal::CheckMainThread();
    if (g_longWork > 0) {
        g_heldQuit = true;
        StopLongWork();
        return;
    }
    if (!g_quitting) {
        g_quitting = true;
        // Front to back; each window raises its Closing.
        std::vector<DesktopWindow*> windows = internal::OpenWindows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            Ref<DesktopWindow> keep = (*it)->SelfAs<DesktopWindow>();
            (*it)->Close();
        }
    }
    internal::EndAllLoops();
    if (!g_running) RaiseClosingOnce();
}

bool DesktopApplication::Quitting() { return g_quitting; }

int DesktopApplication::Run() {
    internal::CheckMainThread();
    internal::CurrentBackend();
    SetFatalExceptionHandler([](RuntimeException&, const char*) {
        internal::SetExitStatus(1);
        g_quitting = true;
        internal::EndAllLoops();
    });
    // Taken for this loop only, unless the program took them for good before.
    const bool ownSignals = !internal::QuitSignalsTaken();
    CatchQuitSignals();
    if (!g_quitting && !internal::OpenWindows().empty()) {
        GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
        int id = internal::PushNestedLoop([loop] { g_main_loop_quit(loop); });
        g_running = true;
        g_main_loop_run(loop);
        g_running = false;
        internal::PopNestedLoop(id);
        g_main_loop_unref(loop);
    }
    internal::QuitSignalAnswered();
    if (ownSignals) internal::ReleaseQuitSignals();
    if (internal::ExitStatus() == 0) RaiseClosingOnce();
    internal::ReleaseAliveWindows();
    return internal::ExitStatus();
}

void DesktopApplication::CatchQuitSignals() {
    internal::TakeQuitSignals(&OnQuitSignal);
}

void DesktopApplication::BeginLongWork() { BeginLongWork(nullptr); }

void DesktopApplication::BeginLongWork(std::function<void()> stop) {
    internal::CheckMainThread();
    ++g_longWork;
    g_longWorkStops.push_back(stop);
    if (stop && CloseOrQuitHeld()) internal::Enter("App.LongWorkStop", stop);
}

void DesktopApplication::EndLongWork() {
    internal::CheckMainThread();
    if (g_longWork == 0) return;
    if (!g_longWorkStops.empty()) g_longWorkStops.pop_back();
    if (--g_longWork > 0) return;
    DisarmHeldEnd();
    std::vector<std::weak_ptr<Object>> closes;
    closes.swap(g_heldCloses);
    std::vector<std::function<void()>> exits;
    exits.swap(g_heldExits);
    for (auto& weak : closes) {
        if (auto o = weak.lock()) {
            if (auto* w = dynamic_cast<DesktopWindow*>(o.get())) internal::WindowAccess::CloseRequested(*w);
        }
    }
    for (auto& exit : exits) internal::Enter("App.HeldExit", exit);
    if (g_heldQuit) {
        g_heldQuit = false;
        Quit();
    }
}

bool DesktopApplication::LongWorkInProgress() { return g_longWork > 0; }

void DesktopApplication::SetKeyClaim(std::function<bool(const std::string& key)> claim) {
    g_keyClaim = std::move(claim);
}

void DesktopApplication::WhenLongWorkEnds(std::function<void()> exit) {
    internal::CheckMainThread();
    if (g_longWork > 0) {
        g_heldExits.push_back(std::move(exit));
        StopLongWork();
        return;
    }
    exit();
}

bool DesktopApplication::CloseOrQuitHeld() {
    if (g_heldQuit || !g_heldExits.empty()) return true;
    for (const auto& weak : g_heldCloses)
        if (!weak.expired()) return true;
    return false;
}

std::vector<Ref<DesktopWindow>> DesktopApplication::Windows() {
    std::vector<Ref<DesktopWindow>> out;
    const auto& open = internal::OpenWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it) out.push_back((*it)->SelfAs<DesktopWindow>());
    return out;
}

}  // namespace platform
