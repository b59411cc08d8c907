// Shell over the current ShellRunner.
#include "platform/io/Shell.h"

#include "platform/core/Exceptions.h"
#include "platform/io/ShellRunner.h"

namespace platform {

Shell::Shell() = default;

Shell::~Shell() = default;

void Shell::Execute(const std::string& command) {
    // Close comes before the clearing, since it appends the old command's last output to result_.
    Close();
    result_.clear();
    // If Start throws, process_ stays null and these are the values ExitCode and TimedOut report.
    exitCode_ = -1;
    timedOut_ = false;
    process_ = CurrentShellRunner()->Start(command, timeOutMs_);
    if (mode_ == ShellMode::Synchronous) process_->Wait(result_);
}

void Shell::Poll() {
    if (process_) process_->ReadAvailable(result_);
}

bool Shell::IsRunning() {
    if (!process_) return false;
    process_->ReadAvailable(result_);  // keeps the pipe from filling even without Poll
    return process_->IsRunning();
}

std::string Shell::ReadAll() {
    Poll();
    return result_;
}

// The process answers while it is held, also after it has ended; the saved copy counts only after
// Close.
int Shell::ExitCode() const { return process_ ? process_->ExitCode() : exitCode_; }

bool Shell::TimedOut() const { return process_ ? process_->TimedOut() : timedOut_; }

void Shell::Close() {
    if (!process_) return;
    process_->ReadAvailable(result_);
    // Asked before TimedOut, because IsRunning may itself end a command that is past its limit.
    bool running = process_->IsRunning();
    exitCode_ = running ? -1 : process_->ExitCode();
    timedOut_ = !running && process_->TimedOut();
    process_.reset();
}

std::string Shell::Quote(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        throw InvalidArgumentException("A command argument may not contain a NUL character.");
    // Inside single quotes bash has no escape, so a quote closes the word, adds \' and opens it
    // again: it's becomes 'it'\''s'. Empty text gives '', still one argument.
    std::string out = "'";
    for (char c : text) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    out += "'";
    return out;
}

}  // namespace platform
