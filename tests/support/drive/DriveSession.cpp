/*
 * Drives the main window from a text script, one step a line, and prints what each step answered.
 * RunWhile takes lines from NextLine and passes them through Step to Execute; a modal window runs
 * the same loop nested inside the step that opened it, and a dialog reads ahead for its answers.
 * Steps held for a progress text wait in held_ and run from the main loop or the import's progress
 * watch, with running_ naming the lines in use. A step that fails marks the session failed, and
 * the script goes on.
 */
#include "DriveSession.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "support/LoopPass.h"
#include "Surfaces.h"
#include "support/ProcessCounts.h"
#include "Readings.h"
#include "RecordingShell.h"
#include "app/Prefs.h"
#include "catalog/import/DriveImportRun.h"
#include "catalog/ScanDialog.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Picture.h"
#include "platform/io/FolderItem.h"

namespace drive {

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// What follows the first n words, as written.
std::string After(const std::string& line, size_t n) {
    // Each turn skips the blanks before a word and then the word itself, so inner spacing of the
    // rest survives: "answer button  Keep  it" with n = 2 gives "Keep  it". With n = 0 only
    // leading blanks go; a line with too few words gives an empty text.
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
        if (pos == std::string::npos) return "";
    }
    pos = line.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? "" : line.substr(pos);
}

int Number(const std::string& word) {
    size_t used = 0;
    int v = std::stoi(word, &used);
    // stoi stops at the first character that is no digit, so "12px" would pass as 12 without this
    // check. A word with no number at all, or one too large for an int, throws from stoi itself.
    if (used != word.size()) throw std::invalid_argument("not a whole number: " + word);
    return v;
}

// A path given to the drive, against the current folder.
std::string Absolute(const std::string& path) {
    return std::filesystem::absolute(path).lexically_normal().string();
}

// Where a drive taken out waits to be put in again: hidden beside its mount folder.
std::string AwayName(const std::string& dir) {
    // For example /media/USB waits as /media/.USB.out. Staying in the same parent folder lets a
    // plain rename move it.
    std::filesystem::path p(dir);
    return (p.parent_path() / (std::string(".").append(p.filename().string()).append(".out"))).string();
}

int64_t LocalTimeMicroseconds(const std::string& date, const std::string& time) {
    std::tm tm{};
    char end = 0;
    // The seventh conversion is there to catch trailing text: "12:30:00x" converts 7 items instead
    // of 6 and is refused.
    if (std::sscanf((date + " " + time).c_str(), "%d-%d-%d %d:%d:%d%c", &tm.tm_year, &tm.tm_mon,
                    &tm.tm_mday, &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &end) != 6)
        throw std::invalid_argument("clock YYYY-MM-DD HH:MM:SS");
    // std::tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // A negative value lets mktime work out whether summer time holds on that date.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == std::time_t(-1)) throw std::invalid_argument("not a local time: " + date + " " + time);
    return int64_t(t) * 1000000;
}

std::string LocalTimeNow() {
    std::time_t t = std::time_t(platform::CurrentClock().UnixMicroseconds() / 1000000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

}  // namespace

// Encodes a code point as UTF-8, with the lead byte carrying the top bits and each following byte
// six more: 0xE9 gives C3 A9, and 0x20AC gives E2 82 AC.
std::string KeyText(int cp) {
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xF0 | (cp >> 18));
        s += char(0x80 | ((cp >> 12) & 0x3F));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

DriveSession::DriveSession(MainWindow& window, Surface& surface, std::istream& script,
                           std::ostream& out, RecordingShell* shell)
    : window_(window),
      surface_(surface),
      script_(script),
      out_(out),
      target_(&window),
      shell_(shell) {}

// The watch set by Hold captures this session, so it must not outlive it.
DriveSession::~DriveSession() { catalog::SetImportProgressWatch(nullptr); }

// Lines come from the running held steps, else from those a dialog read too far, else from the
// script. False means that the source in use has run out.
bool DriveSession::NextLine(std::string& line) {
    if (running_) {
        // Held steps take their own lines only, never the script's.
        if (running_->empty()) return false;
        line = running_->front();
        running_->pop_front();
        return true;
    }
    if (!lookahead_.empty()) {
        line = lookahead_.front();
        lookahead_.pop_front();
        return true;
    }
    return static_cast<bool>(std::getline(script_, line));
}

// Returns false only when the lines ran out while more() still held; a finished session or a met
// condition gives true. more() is asked before a line is taken, so the line after the one that
// closed a modal window is left for the outer loop.
bool DriveSession::RunWhile(const std::function<bool()>& more) {
    std::string line;
    while (!finished_ && more()) {
        if (!NextLine(line)) return false;
        std::string printed = Step(line);
        if (!printed.empty()) out_ << printed << std::endl;
        // An import or a removal the step set off runs on its worker: the step is over when it
        // has ended. Held steps run while the import waits for them, so they do not wait for it.
        if (!running_)
            test::RunMainLoopUntil(
                [this] { return !window_.DriveImportJob && !window_.RemovalJob; });
        // The program quit on its own (its exit button, a signal): nothing more to drive.
        if (window_.IsClosed() || platform::DesktopApplication::Quitting()) finished_ = true;
    }
    return true;
}

void DriveSession::Run() {
    surface_.SetTarget(window_);
    RunWhile([] { return true; });
    ReportUnrun();
}

// Runs while the step that opened the window is still in progress, taking the following script
// lines for it. Steps aimed at target_ then reach this window, and the previous target is put back
// at the end, so modal windows can nest.
void DriveSession::RunModal(platform::DesktopWindow& modal) {
    platform::DesktopWindow* outer = target_;
    target_ = &modal;
    surface_.SetTarget(modal);
    out_ << "(modal window \"" << modal.Title() << "\")" << std::endl;
    // The window is closed here only when the lines ran out, since a modal window left open would
    // keep its opener waiting. The second test covers a window that the last line itself closed.
    if (!RunWhile([&modal] { return !modal.IsClosed(); }) && !modal.IsClosed()) {
        out_ << "(the script ended while \"" << modal.Title() << "\" was open: closed)"
             << std::endl;
        modal.Close();
    }
    target_ = outer;
    surface_.SetTarget(*outer);
}

// Turns one raw line into the text to print, empty for blanks and comments. Exceptions end here:
// they become an "error:" answer and set failed_, and the next line still runs.
std::string DriveSession::Step(const std::string& raw) {
    std::string line = raw;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') return "";
    std::string result;
    try {
        result = Execute(words, line);
    } catch (const platform::RuntimeException& e) {
        failed_ = true;
        result = std::string("error: ") + e.ClassName() + ": " + e.Message();
    } catch (const std::exception& e) {
        failed_ = true;
        result = std::string("error: ") + e.what();
    }
    return After(line, 0) + ": " + result;
}

// Carries out one step and returns its answer, or throws when its words do not fit. It prints no
// answer itself, which lets WaitUntil repeat a step quietly. Steps such as text and geom look at
// target_, the modal window if one is open, while tiles, queue and page look at the main window.
std::string DriveSession::Execute(const std::vector<std::string>& w, const std::string& line) {
    const std::string& step = w[0];
    // Checks for exactly n values after the step's name.
    auto need = [&w](size_t n) {
        if (w.size() != n + 1)
            throw std::invalid_argument("expects " + std::to_string(n) + " values");
    };
    if (step == "touch" || step == "press" || step == "drag" || step == "release") {
        need(2);
        int x = Number(w[1]), y = Number(w[2]);
        if (step == "touch") {
            surface_.Press(x, y);
            surface_.Release(x, y);
        } else if (step == "press") {
            surface_.Press(x, y);
        } else if (step == "drag") {
            surface_.Drag(x, y);
        } else {
            surface_.Release(x, y);
        }
        return "ok";
    }
    if (step == "key") {
        // "key code 233" sends one character by its code point. Any other form is sent as written,
        // inner spaces included.
        if (w.size() == 3 && w[1] == "code") {
            surface_.Key(KeyText(Number(w[2])));
            return "ok";
        }
        std::string text = After(line, 1);
        if (text.empty()) throw std::invalid_argument("key needs a text or code N");
        surface_.Key(text);
        return "ok";
    }
    if (step == "answer") {
        if (w.size() >= 3 && w[1] == "shell") {
            if (!shell_) throw std::invalid_argument("commands run on the system's shell");
            shell_->QueueAnswer(Number(w[2]), Unescape(After(line, 3)));
            return "queued";
        }
        if (w.size() < 3 || (w[1] != "folder" && w[1] != "file" && w[1] != "button"))
            throw std::invalid_argument(
                "answer folder PATH, answer file PATH, answer button TEXT or answer shell "
                "EXIT-CODE OUTPUT");
        std::string value = After(line, 2);
        // Queued for a later dialog. Button texts stay as written, since Match compares them
        // exactly; paths are made absolute now, against the current folder of this moment.
        answers_.push_back({w[1], w[1] == "button" ? value : Absolute(value)});
        return "queued";
    }
    // Must come before the plain wait, which accepts one number only.
    if (step == "wait" && w.size() > 1 && w[1] == "until") return WaitUntil(After(line, 2));
    if (step == "advance" || step == "wait") {
        need(1);
        int ms = Number(w[1]);
        if (step == "advance")
            surface_.Advance(ms);
        else
            surface_.Wait(ms);
        return "ok";
    }
    if (step == "shot") {
        std::string path = After(line, 1);
        if (path.empty()) throw std::invalid_argument("shot needs a file name");
        return surface_.Shot(Absolute(path));
    }
    if (step == "compare" || step == "colour") {
        // The optional region adds four words: compare has 3 or 7 words in all, colour 2 or 6, and
        // the next check leaves colour just the 6.
        const size_t files = step == "compare" ? 2 : 1;
        if (w.size() != 1 + files && w.size() != 5 + files)
            throw std::invalid_argument("compare A.png B.png [X Y W H], colour FILE.png X Y W H");
        if (step == "colour" && w.size() != 6) throw std::invalid_argument("colour FILE.png X Y W H");
        Region region;
        // The region's numbers follow the file names, so they start at word 3 for compare and at
        // word 2 for colour. Without them the region keeps its default.
        if (w.size() == 5 + files)
            region = {Number(w[1 + files]), Number(w[2 + files]), Number(w[3 + files]),
                      Number(w[4 + files])};
        auto open = [](const std::string& path) {
            auto p = platform::Picture::Open(platform::FolderItem::FromPath(Absolute(path)));
            if (!p) throw std::invalid_argument("no picture " + path);
            return p;
        };
        if (step == "colour") return MeanColour(*open(w[1]), region);
        PictureDifference d = Difference(*open(w[1]), *open(w[2]), region);
        return d.Same() ? "same" : "different";
    }
    if (step == "goto") {
        need(1);
        window_.PagePanel1()->SetSelectedPanelIndex(Number(w[1]));
        // Answers the index read back from the panel, which shows where it ended up; show sets it
        // the same way but answers just "ok".
        return std::to_string(window_.PagePanel1()->SelectedPanelIndex());
    }
    if (step == "size") {
        need(2);
        surface_.Resize(Number(w[1]), Number(w[2]));
        return std::to_string(target_->Width()) + "x" + std::to_string(target_->Height());
    }
    if (step == "screen") {
        need(2);
        surface_.SetScreen(Number(w[1]), Number(w[2]));
        return w[1] + "x" + w[2];
    }
    if (step == "clock") {
        need(2);
        surface_.SetWallTime(LocalTimeMicroseconds(w[1], w[2]));
        // Read back from the program's clock. mktime normalises dates that do not exist, so
        // 2024-02-30 shows here as 2024-03-01.
        return LocalTimeNow();
    }
    if (step == "text") {
        need(1);
        return ControlText(*target_, w[1]);
    }
    if (step == "geom") {
        need(1);
        return ControlGeometry(*target_, w[1]);
    }
    if (step == "queue") {
        need(0);
        return QueueState(window_);
    }
    if (step == "fds") {
        need(0);
        return std::to_string(support::OpenDescriptors());
    }
    if (step == "rss") {
        need(0);
        return std::to_string(support::ResidentKilobytes());
    }
    if (step == "file") {
        need(1);
        return FilePreference(w[1]);
    }
    if (step == "tiles") {
        // Both forms answer captions; "tiles in view" must be tested first, as need(0) refuses
        // further words.
        if (w.size() == 3 && w[1] == "in" && w[2] == "view") return TileCaptionsInView(window_);
        need(0);
        return TileCaptions(window_);
    }
    if (step == "drive") {
        if (w.size() == 2 && w[1] == "out") return DriveOut();
        if (w.size() >= 3 && w[1] == "in") return DriveIn(Absolute(After(line, 2)));
        throw std::invalid_argument("drive in DIR or drive out");
    }
    if (step == "signal") {
        need(1);
        return Signal(w[1]);
    }
    if (step == "show") {
        need(1);
        window_.PagePanel1()->SetSelectedPanelIndex(Number(w[1]));
        return "ok";
    }
    if (step == "page") {
        need(0);
        return std::to_string(window_.PagePanel1()->SelectedPanelIndex());
    }
    if (step == "when") {
        if (w.size() < 3 || w[1] != "progress")
            throw std::invalid_argument("when progress TEXT, its steps, then end");
        return Hold(After(line, 2));
    }
    if (step == "progress") {
        need(0);
        platform::Ref<ScanDialog> dialog = ScanDialog::OpenInstance();
        return dialog ? dialog->ScanLabel()->Text() : "(none)";
    }
    if (step == "pref") {
        need(1);
        auto& store = PreferencesModule::Preferences();
        if (!store) return "(no store)";
        platform::Variant v = store->Get(w[1]);
        // An absent key is told apart from one that holds an empty text.
        return v.IsNil() ? "(absent)" : v.StringValue();
    }
    if (step == "host") {
        // The world changes under the program: a disk freed, a file put back.
        const std::string command = After(line, 1);
        if (command.empty()) throw std::invalid_argument("host needs a command");
        const int status = std::system(command.c_str());
        // A command ended by a signal, or one that could not be started, has no exit code and
        // shows as -1.
        return "exit " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    if (step == "quit") {
        need(0);
        // Set beside the quit request so that the loops take no further line, even if the quit
        // takes effect later.
        finished_ = true;
        platform::DesktopApplication::Quit();
        return "ok";
    }
    throw std::invalid_argument("unknown step \"" + step + "\"");
}

// Repeats a step until its answer matches: "wait until page =~ ^3$" runs page until it answers 3.
// An exception from the step ends the wait at once, as does a malformed pattern.
std::string DriveSession::WaitUntil(const std::string& rest) {
    // The first separator splits the text, so the pattern may contain another one but the step may
    // not.
    const size_t at = rest.find(" =~ ");
    if (at == std::string::npos) throw std::invalid_argument("wait until STEP =~ REGEX");
    const std::string line = rest.substr(0, at);
    // A POSIX extended pattern that is searched for, so it may match any part of the answer unless
    // anchored.
    const std::regex want(rest.substr(at + 4), std::regex::extended);
    const std::vector<std::string> words = Words(line);
    if (words.empty()) throw std::invalid_argument("wait until STEP =~ REGEX");
    // Real time, as the media needs it; the bound is only reached by a program that is broken.
    constexpr int kLongest = 60000, kStep = 20;
    std::string result;
    for (int waited = 0;; waited += kStep) {
        result = Execute(words, line);
        if (std::regex_search(result, want)) return result;
        // Tested after the step has run, so the last wait is still followed by a look: at most
        // 3000 waits of 20 ms and 3001 looks.
        if (waited >= kLongest || finished_) break;
        surface_.Wait(kStep);
    }
    throw std::runtime_error("still \"" + result + "\" after " + std::to_string(kLongest / 1000) +
                             " s");
}

std::string DriveSession::DriveIn(const std::string& dir) {
    namespace fs = std::filesystem;
    // One drive is in at a time: naming another folder first takes the present one out, while
    // naming the same one again leaves it in place.
    if (!driveIn_.empty() && driveIn_ != dir) DriveOut();
    // Brings the folder back from its hidden name if it was taken out before. A folder that
    // already exists is used as it stands.
    if (!fs::is_directory(dir) && fs::is_directory(AwayName(dir))) fs::rename(AwayName(dir), dir);
    if (!fs::is_directory(dir)) throw std::invalid_argument("no folder " + dir);
    driveIn_ = dir;
    // Without a recording shell there is no mount list to set, and only the folder itself changes.
    if (shell_) shell_->SetMounts({dir});
    return dir;
}

std::string DriveSession::DriveOut() {
    if (driveIn_.empty()) throw std::invalid_argument("no drive is in");
    // Copied before driveIn_ is cleared, since the rename and the answer still need the path.
    std::string dir = driveIn_;
    driveIn_.clear();
    // The mount goes from the shell's list before the folder moves, so the list does not name a
    // folder that is gone.
    if (shell_) shell_->SetMounts({});
    std::filesystem::rename(dir, AwayName(dir));
    return dir;
}

std::string DriveSession::Signal(const std::string& name) {
    static const struct {
        const char* name;
        int number;
    } known[] = {{"TERM", SIGTERM}, {"INT", SIGINT}, {"HUP", SIGHUP}};
    // Stays 0 for a name that is not in the table, and that is refused before anything is sent.
    int number = 0;
    for (const auto& k : known)
        if (name == k.name) number = k.number;
    if (!number) throw std::invalid_argument("signal TERM, INT or HUP");
    ::kill(::getpid(), number);
    // The program takes it in through its main loop; during long work (a scan) it holds the
    // quit until the work has stopped.
    auto gone = [this] {
        return window_.IsClosed() || platform::DesktopApplication::Quitting();
    };
    // Up to 100 waits of 20 ms keep the main loop turning, and it ends early once the program has
    // quit or holds the quit.
    for (int waited = 0; waited < 2000; waited += 20) {
        if (gone() || platform::DesktopApplication::CloseOrQuitHeld()) break;
        surface_.Wait(20);
    }
    if (gone()) {
        finished_ = true;
        return "quit";
    }
    return platform::DesktopApplication::CloseOrQuitHeld() ? "quit held" : "still running";
}

// Collects the lines up to "end" without running them. Blocks do not nest: the first "end" closes
// the block, even when a "when" line stands among those collected. Inside running held steps the
// lines come from those steps, not from the script.
std::string DriveSession::Hold(const std::string& start) {
    Held held{start, {}};
    for (std::string line;;) {
        if (!NextLine(line)) throw std::invalid_argument("when progress: no \"end\" line");
        std::vector<std::string> words = Words(line);
        if (words.size() == 1 && words[0] == "end") break;
        held.lines.push_back(line);
    }
    // Counted before the move below empties the list.
    const size_t n = held.lines.size();
    held_.push_back(std::move(held));
    // One loop watch serves all held blocks and lives until the last of them is taken or reported.
    if (!heldWatch_) heldWatch_ = std::make_unique<test::LoopPass>([this] { RunHeld(); }, "zelvora-drive held steps");
    // An import on its worker waits at each progress line until the held steps had their look.
    catalog::SetImportProgressWatch([this] { RunHeld(); });
    return "held " + std::to_string(n) + (n == 1 ? " step" : " steps");
}

// Looks at the progress window and runs the first held block whose text begins what it shows.
// Called from both the loop watch and the import's watch.
void DriveSession::RunHeld() {
    // Held steps may turn the main loop and so come back here; a second block must not start
    // inside the first.
    if (running_ || finished_) return;
    platform::Ref<ScanDialog> dialog = ScanDialog::OpenInstance();
    if (!dialog) return;
    const std::string shown = dialog->ScanLabel()->Text();
    for (auto it = held_.begin(); it != held_.end(); ++it) {
        // A prefix test: "Copying" fits "Copying 3 of 10" but not "Now copying".
        if (shown.rfind(it->start, 0) != 0) continue;
        // Moved out and erased before its steps run, because a step among them may add to held_
        // and make the iterator invalid.
        Held held = std::move(*it);
        held_.erase(it);
        out_ << "(progress \"" << shown << "\": the held steps run)" << std::endl;
        // While this is set, NextLine takes from this block alone and RunWhile does not wait for
        // the import to end. It points at a local, so it is cleared before the block goes away.
        running_ = &held.lines;
        RunWhile([&held] { return !held.lines.empty(); });
        running_ = nullptr;
        // At most one block runs per look, and the iterator is no longer valid after the erase.
        break;
    }
    // Destroyed from its own look: the main loop keeps the source until the look returns.
    if (held_.empty()) {
        heldWatch_.reset();
        catalog::SetImportProgressWatch(nullptr);
    }
}

// A block still held at the end of the script never met its progress text, so each one counts as a
// failure. The watches then go, as there is nothing left to look for.
void DriveSession::ReportUnrun() {
    for (const Held& held : held_) {
        failed_ = true;
        out_ << "when progress " << held.start
             << ": error: the progress window never showed it" << std::endl;
    }
    held_.clear();
    heldWatch_.reset();
    catalog::SetImportProgressWatch(nullptr);
}

namespace {

// A dialog as the output shows it: its kind and its message.
std::string Described(const platform::DialogRequest& r) {
    return r.kind + " \"" + r.message + "\"";
}

}  // namespace

// Answers a dialog from the queued answers, and failing that from the answer lines that come next
// in the script. An answer may therefore stand before or just after the step that opens the
// dialog.
std::optional<platform::DialogReply> DriveSession::Answer(const platform::DialogRequest& request) {
    if (!request.explanation.empty())
        out_ << "(the " << Described(request) << " explains: " << request.explanation << ")"
             << std::endl;
    auto told = [&](const std::optional<platform::DialogReply>& reply) {
        // Names the chosen button in the output; replies with a path are passed on without a line.
        if (reply && reply->button >= 0 && reply->path.empty())
            out_ << "(the " << Described(request) << ": " << request.buttons[reply->button] << ")"
                 << std::endl;
        return reply;
    };
    if (auto reply = Match(request)) return told(reply);
    std::string line;
    while (!finished_ && NextLine(line)) {
        std::vector<std::string> words = Words(line);
        // Blank lines, comments and answers are used up here. Any other step belongs to the script
        // after the dialog, so it goes back to the front of the queue that NextLine reads next,
        // and the search stops.
        if (!words.empty() && words[0][0] != '#' && words[0] != "answer") {
            (running_ ? *running_ : lookahead_).push_front(line);
            break;
        }
        std::string printed = Step(line);
        if (!printed.empty()) out_ << printed << std::endl;
        // Tried after every line read, so no more answers are taken than this dialog needs.
        if (auto reply = Match(request)) return told(reply);
    }
    // Never the real dialog: nobody is there to answer it.
    out_ << "(no answer for the " << Described(request) << ": closed)" << std::endl;
    return platform::DialogReply{};
}

// Takes the earliest queued answer that fits the dialog, not simply the first one; those that do
// not fit stay queued for later dialogs. Each answer serves once.
std::optional<platform::DialogReply> DriveSession::Match(const platform::DialogRequest& request) {
    const bool pathDialog =
        request.kind == "OpenFileDialog" || request.kind == "SelectFolderDialog";
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
        platform::DialogReply reply;
        if (it->kind == "button") {
            if (pathDialog) continue;
            // The text must equal a button's caption exactly. If none does, the button stays
            // negative and the next answer is tried.
            for (size_t i = 0; i < request.buttons.size(); ++i)
                if (request.buttons[i] == it->value) reply.button = int(i);
            if (reply.button < 0) continue;
        } else {
            // A folder answer fits only SelectFolderDialog and a file answer only OpenFileDialog.
            // The pathDialog test is needed for a file answer and a message box, where both sides
            // of the comparison are false.
            if ((it->kind == "folder") != (request.kind == "SelectFolderDialog") || !pathDialog)
                continue;
            reply.button = 0;
            reply.path = it->value;
        }
        answers_.erase(it);
        return reply;
    }
    // Lets Answer read further lines before it gives up on the dialog.
    return std::nullopt;
}

}  // namespace drive
