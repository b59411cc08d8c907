#include "DriveSession.h"

#include <sstream>
#include <stdexcept>

#include "app/Prefs.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopWindow.h"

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
    if (used != word.size()) throw std::invalid_argument("not a whole number: " + word);
    return v;
}

}  // namespace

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
                           std::ostream& out)
    : window_(window), surface_(surface), script_(script), out_(out), target_(&window) {}

bool DriveSession::NextLine(std::string& line) {
    if (!lookahead_.empty()) {
        line = lookahead_.front();
        lookahead_.pop_front();
        return true;
    }
    return static_cast<bool>(std::getline(script_, line));
}

bool DriveSession::RunWhile(const std::function<bool()>& more) {
    std::string line;
    while (!finished_ && more()) {
        if (!NextLine(line)) return false;
        std::string printed = Step(line);
        if (!printed.empty()) out_ << printed << std::endl;
    }
    return true;
}

void DriveSession::Run() {
    surface_.SetTarget(window_);
    RunWhile([] { return true; });
}

void DriveSession::RunModal(platform::DesktopWindow& modal) {
    platform::DesktopWindow* outer = target_;
    target_ = &modal;
    surface_.SetTarget(modal);
    out_ << "(modal window \"" << modal.Title() << "\")" << std::endl;
    if (!RunWhile([&modal] { return !modal.IsClosed(); }) && !modal.IsClosed()) {
        out_ << "(the script ended while \"" << modal.Title() << "\" was open: closed)"
             << std::endl;
        modal.Close();
    }
    target_ = outer;
    surface_.SetTarget(*outer);
}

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

std::string DriveSession::Execute(const std::vector<std::string>& w, const std::string& line) {
    const std::string& step = w[0];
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
        if (w.size() < 3 || (w[1] != "folder" && w[1] != "file" && w[1] != "button"))
            throw std::invalid_argument(
                "answer folder PATH, answer file PATH or answer button TEXT");
        answers_.push_back({w[1], After(line, 2)});
        return "queued";
    }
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
        return surface_.Shot(path);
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
    if (step == "pref") {
        need(1);
        auto& store = PreferencesModule::Preferences();
        if (!store) return "(no store)";
        platform::Variant v = store->Get(w[1]);
        return v.IsNil() ? "(absent)" : v.StringValue();
    }
    if (step == "quit") {
        need(0);
        finished_ = true;
        platform::DesktopApplication::Quit();
        return "ok";
    }
    throw std::invalid_argument("unknown step \"" + step + "\"");
}

std::optional<platform::DialogReply> DriveSession::Answer(const platform::DialogRequest& request) {
    if (auto reply = Match(request)) return reply;
    std::string line;
    while (!finished_ && NextLine(line)) {
        std::vector<std::string> words = Words(line);
        if (!words.empty() && words[0][0] != '#' && words[0] != "answer") {
            lookahead_.push_front(line);
            break;
        }
        std::string printed = Step(line);
        if (!printed.empty()) out_ << printed << std::endl;
        if (auto reply = Match(request)) return reply;
    }
    // Never the real dialog: nobody is there to answer it.
    out_ << "(no answer for the " << request.kind << " \"" << request.message << "\": closed)"
         << std::endl;
    return platform::DialogReply{};
}

std::optional<platform::DialogReply> DriveSession::Match(const platform::DialogRequest& request) {
    const bool pathDialog =
        request.kind == "OpenFileDialog" || request.kind == "SelectFolderDialog";
    for (auto it = answers_.begin(); it != answers_.end(); ++it) {
        platform::DialogReply reply;
        if (it->kind == "button") {
            if (pathDialog) continue;
            for (size_t i = 0; i < request.buttons.size(); ++i)
                if (request.buttons[i] == it->value) reply.button = int(i);
            if (reply.button < 0) continue;
        } else {
            if ((it->kind == "folder") != (request.kind == "SelectFolderDialog") || !pathDialog)
                continue;
            reply.button = 0;
            reply.path = it->value;
        }
        answers_.erase(it);
        return reply;
    }
    return std::nullopt;
}

}  // namespace drive
