// zelvora-drive's script: one step a line, run on the real MainWindow, one line printed per
// step. The steps reach the window through a Surface: the offscreen backend, or the real
// window on an X display.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/ui/ApplicationDialogs.h"

class MainWindow;
namespace test {
class LoopPass;
}

namespace platform {
class DesktopWindow;
}

namespace drive {

class Surface {
  public:
    virtual ~Surface() = default;
    // The window the steps go to: the main window, or the modal window in front of it.
    virtual void SetTarget(platform::DesktopWindow& window) = 0;
    // Window coordinates.
    virtual void Press(int x, int y) = 0;
    virtual void Drag(int x, int y) = 0;
    virtual void Release(int x, int y) = 0;
    // A key down and up, as the key's text.
    virtual void Key(const std::string& text) = 0;
    // The program's clock moves on by ms (timers fire).
    virtual void Advance(int ms) = 0;
    // Real time passes, the main loop running and the program's clock going along (media).
    virtual void Wait(int ms) = 0;
    // Writes the window's pixels as PNG; returns "WxH".
    virtual std::string Shot(const std::string& path) = 0;
    // The window's content is resized as by its user.
    virtual void Resize(int width, int height) = 0;
    // The screen the window is on becomes this size.
    virtual void SetScreen(int width, int height) = 0;
    // The program's clock shows this wall time from now on (microseconds since the epoch).
    virtual void SetWallTime(int64_t unixMicroseconds) = 0;
};

class RecordingShell;

class DriveSession {
  public:
    // shell: the recording shell, or nullptr when commands run on the system's shell.
    DriveSession(MainWindow& window, Surface& surface, std::istream& script, std::ostream& out,
                 RecordingShell* shell);
    ~DriveSession();

    // Runs the script's lines on the main window until quit or the end of the script.
    void Run();
    // Runs the next lines on a modal window until it closes (it is closed at the script's end).
    void RunModal(platform::DesktopWindow& modal);

    // Runs one line; returns what to print ("" for a blank or comment line).
    std::string Step(const std::string& line);
    bool Finished() const { return finished_; }
    bool Failed() const { return failed_; }

    // The dialog answerer: the oldest queued answer that fits the request; when none does, the
    // answer steps that come next in the script are taken in first; without one the dialog is
    // closed.
    std::optional<platform::DialogReply> Answer(const platform::DialogRequest& request);

  private:
    struct Pending {
        std::string kind;  // "folder", "file" or "button"
        std::string value;
    };
    // Steps held until the progress window shows a line that begins with `start`.
    struct Held {
        std::string start;
        std::deque<std::string> lines;
    };
    std::string Execute(const std::vector<std::string>& words, const std::string& rest);
    // Runs lines while more() holds; false at the end of the script.
    bool RunWhile(const std::function<bool()>& more);
    bool NextLine(std::string& line);
    std::optional<platform::DialogReply> Match(const platform::DialogRequest& request);
    // Real time passes until STEP's result matches the regular expression: "STEP =~ REGEX".
    std::string WaitUntil(const std::string& rest);
    std::string DriveIn(const std::string& dir);
    std::string DriveOut();
    std::string Signal(const std::string& name);
    std::string Hold(const std::string& start);
    // From a pass of the main loop: runs the first held steps whose line the progress window
    // shows.
    void RunHeld();
    // At the script's end: held steps that never ran fail the script.
    void ReportUnrun();

    MainWindow& window_;
    Surface& surface_;
    std::istream& script_;
    std::ostream& out_;
    platform::DesktopWindow* target_;
    std::deque<Pending> answers_;
    std::deque<std::string> lookahead_;
    std::deque<Held> held_;
    std::unique_ptr<test::LoopPass> heldWatch_;
    std::deque<std::string>* running_ = nullptr;  // the held steps being run, whose lines come first
    RecordingShell* shell_;
    std::string driveIn_;  // the mount folder of the drive put in, "" for none
    bool finished_ = false;
    bool failed_ = false;
};

// The UTF-8 text of a code point (key code N).
std::string KeyText(int codePoint);

}  // namespace drive
