// The user-interface layer's shared run-time state: the main thread, the dispatch depth and
// what waits for it to unwind, the open windows, the loops and the touch captures.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class DesktopWindow;
}

namespace platform::internal {

bool IsMainThread();
// ThreadAccessingUIException off the main thread.
void CheckMainThread();

// Every framework entry into program code runs inside one of these: objects whose release
// was deferred (closed controls and windows) go when the outermost entry unwinds.
class DispatchScope {
public:
    DispatchScope();
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};
int DispatchDepth();
// Keeps obj alive until no dispatch is on the stack (released at once when none is).
void DeferRelease(std::shared_ptr<void> obj);
// A function to run when no dispatch is on the stack (at once when none is).
void DeferCall(std::function<void()> f);
// Asks for freed memory to go back to the system once the objects deferred so far are
// released (at once when no dispatch is on the stack); asked twice, it runs once.
void ReturnFreedMemoryWhenReleased();

// Dispatch inside a DispatchScope.
bool Enter(const char* where, const std::function<void()>& f) noexcept;
bool EnterBool(const char* where, const std::function<bool()>& f) noexcept;

// Offers a key to the application's key claim (DesktopApplication::SetKeyClaim) inside the
// barrier; true when the claim took it.
bool ClaimKey(const std::string& key);

// Open windows, oldest first.
std::vector<DesktopWindow*>& OpenWindows();
// The modal windows being shown, innermost last.
std::vector<DesktopWindow*>& ModalWindows();
// Built windows are kept alive here until they are closed.
void KeepAlive(std::shared_ptr<DesktopWindow> w);
void DropAlive(const DesktopWindow* w);
// The application's shutdown: windows still open are let go while everything they reach
// still exists, before static objects are destroyed.
void ReleaseAliveWindows();
// Ends every touch capture with its MouseUp (a modal loop starts).
void EndAllCaptures();
// Whether input to w is blocked by a modal loop.
bool InputBlocked(const DesktopWindow* w);

// Nested loops: each registers how to end it.
int PushNestedLoop(std::function<void()> end);
void PopNestedLoop(int id);
// Ends that one loop (its end is called); nothing when it has ended already.
void EndNestedLoop(int id);
// Ends every nested loop and the main loop.
void EndAllLoops();
int NestedLoopCount();

// The exit status Run returns (set by a fatal exception).
void SetExitStatus(int status);
int ExitStatus();

// Tests: forget a quit, held work and the exit status.
void ResetApplicationState();

// Closing of the last window with AllowAutoQuit: the main loop ends after the dispatch.
void WindowClosed(DesktopWindow* w);

}  // namespace platform::internal
