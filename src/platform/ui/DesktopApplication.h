// DesktopApplication: the application object and the program's main loop: start, DoEvents,
// quit, long work that holds a close or quit, and the unhandled-exception hook.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class DesktopWindow;
class FolderItem;

class DesktopApplication : public Object {
public:
    enum class Backend { Gtk, Offscreen };

    DesktopApplication();
    ~DesktopApplication() override;

    // The registered application object (Nil before Register).
    static Ref<DesktopApplication> Current();
    // Registers app as the application object; from then on escaped exceptions are offered
    // to its Event_UnhandledException.
    static void Register(const Ref<DesktopApplication>& app);

    // Chooses the backend before the first window: the environment variable ZELVORA_BACKEND
    // ("offscreen" or "gtk") when set, else GTK. Changing it later has no effect.
    static void UseBackend(Backend b);
    static Backend CurrentBackend();
    // False when the GTK backend found no display.
    static bool BackendAvailable();

    // Version data, set once at start-up.
    const std::string& Version() const { return version_; }
    void SetVersion(const std::string& v) { version_ = v; }
    int MajorVersion() const { return major_; }
    void SetMajorVersion(int v) { major_ = v; }
    int MinorVersion() const { return minor_; }
    void SetMinorVersion(int v) { minor_ = v; }
    int BugVersion() const { return bug_; }
    void SetBugVersion(int v) { bug_ = v; }
    int NonReleaseVersion() const { return nonRelease_; }
    void SetNonReleaseVersion(int v) { nonRelease_ = v; }
    int StageCode() const { return stage_; }
    void SetStageCode(int v) { stage_ = v; }
    const std::string& Description() const { return description_; }
    void SetDescription(const std::string& v) { description_ = v; }
    const std::string& Copyright() const { return copyright_; }
    void SetCopyright(const std::string& v) { copyright_ = v; }

    // The program file and its resources folder ("<name> Resources", else "Resources").
    Ref<FolderItem> ExecutableFile() const;
    Ref<FolderItem> ResourcesFolder() const;

    // Runs every pending event without blocking, then sleeps ms when ms > 0 (with a test
    // clock the clock also moves on by ms, firing what comes due: never faster than real
    // time). Never runs the action of a timer whose action is running.
    static void DoEvents(int ms = -1);
    // Closes every window front to back, ends all loops, raises Closing once; Run returns 0.
    // Held while long work is in progress.
    static void Quit();
    static bool Quitting();
    bool AllowAutoQuit() const { return allowAutoQuit_; }
    void SetAllowAutoQuit(bool v) { allowAutoQuit_ = v; }

    // The main loop: returns the exit status when the program quits (0 normally, 1 after an
    // exception nobody handled). SIGTERM, SIGINT and SIGHUP quit as Quit does.
    int Run();
    // From here on for the rest of the process, SIGTERM, SIGINT and SIGHUP are taken by the
    // main loop and quit as Quit does, once a loop runs (at the latest, Run's): a program
    // calls it before it reads anything, so that no signal during its start ends it unsaved.
    static void CatchQuitSignals();

    // Long work (a scan, an import): a window-manager close, a signal or a Quit that arrive
    // meanwhile are held and carried out when the last long work ends.
    static void BeginLongWork();
    // The same for work that can stop early (a job on a worker): stop runs on the main thread
    // as soon as a close, a Quit or another way out is held for it (at once when one is held
    // already), so that the work stops and the program can go.
    static void BeginLongWork(std::function<void()> stop);
    static void EndLongWork();
    static bool LongWorkInProgress();

    // A handler offered every key typed in any window of the program before that window sees
    // it, also while a modal window or a system dialog is in front; a key it takes (returns
    // true) reaches no window and no control. For keys that mean one thing wherever the focus
    // is, such as a coin acceptor's. Nullptr removes it.
    static void SetKeyClaim(std::function<bool(const std::string& key)> claim);
    // Any other way out (the program's own exit button, a shutdown): runs at once, or while
    // long work is in progress is held, like a close, and run when the last long work ends.
    static void WhenLongWorkEnds(std::function<void()> exit);
    // A close, a Quit or another way out is being held for the long work: work that can stop
    // early (a scan) stops at its next step, so the program can go.
    static bool CloseOrQuitHeld();

    // Requests only; recorded for tests.
    void HideMouseCursor() { cursorHidden_ = true; }
    void ShowMouseCursor() { cursorHidden_ = false; }
    bool MouseCursorHidden() const { return cursorHidden_; }

    // The open windows, front to back.
    static std::vector<Ref<DesktopWindow>> Windows();

    // Bindable slots; the default Event_ methods raise them.
    Event<bool(DesktopApplication*, RuntimeException&)> UnhandledException;
    Event<void(DesktopApplication*)> Closing;
    Event<void(DesktopApplication*)> Opening;
    Event<void(DesktopApplication*)> Activated;
    Event<void(DesktopApplication*)> DocumentCreated;

    // Raised by the framework.
    virtual bool Event_UnhandledException(RuntimeException& e) { return UnhandledException.Raise(this, e); }
    virtual void Event_Closing() { Closing.Raise(this); }
    virtual void Event_Opening() { Opening.Raise(this); }
    virtual void Event_Activated() { Activated.Raise(this); }
    virtual void Event_DocumentCreated() { DocumentCreated.Raise(this); }

private:
    std::string version_, description_, copyright_;
    int major_ = 0, minor_ = 0, bug_ = 0, nonRelease_ = 0, stage_ = 0;
    bool allowAutoQuit_ = true;
    bool cursorHidden_ = false;
};

}  // namespace platform
