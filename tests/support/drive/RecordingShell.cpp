/*
 * A command's reply is picked under the lock, then played back by a fake runner built for that one
 * call. The mutex covers the answer queue, the mount list and the printed step line.
 */
#include "RecordingShell.h"

#include <ostream>

namespace drive {

std::string Unescape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text has nothing to escape and is kept.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char c = text[++i];
        // Any other escaped character stands for itself, which is how "\\" becomes one backslash.
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c;
    }
    return out;
}

void RecordingShell::QueueAnswer(int exitCode, const std::string& output) {
    std::lock_guard<std::mutex> lock(mutex_);
    platform::FakeShellRunner::Response r;
    r.exitCode = exitCode;
    r.output = output;
    answers_.push_back(r);
}

void RecordingShell::SetMounts(std::vector<std::string> mounts) {
    std::lock_guard<std::mutex> lock(mutex_);
    mounts_ = std::move(mounts);
}

std::unique_ptr<platform::ShellProcess> RecordingShell::Start(const std::string& command,
                                                              int timeLimitMs) {
    platform::FakeShellRunner::Response r;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        out_ << "shell: " << command << std::endl;
        // Tested before the queue, so a listing never uses up a queued answer.
        if (command.rfind("lsblk", 0) == 0) {
            r.output = "MOUNTPOINT\n\n/\n/boot\n";
            for (const std::string& m : mounts_) r.output += m + "\n";
        } else if (!answers_.empty()) {
            r = answers_.front();
            answers_.pop_front();
        }
    }
    platform::FakeShellRunner fake;
    fake.SetDefaultResponse(r);
    return fake.Start(command, timeLimitMs);
}

}  // namespace drive
