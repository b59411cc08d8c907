// Shell: runs a command line through bash, either waiting for it (synchronous, the default)
// or in the background with polling (asynchronous). Standard output and standard error are
// collected together. The command has no terminal and reads /dev/null.
//
// Command lines are built by the caller: put any outside text into one with Quote.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace platform {

class ShellProcess;

enum class ShellMode { Synchronous = 0, Asynchronous = 1 };

class Shell : public Object {
public:
    Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    // A command still running is ended.
    ~Shell() override;

    ShellMode Mode() const noexcept { return mode_; }
    void SetMode(ShellMode mode) noexcept { mode_ = mode; }
    // Time limit in milliseconds after which a command is ended; 0 or less: none (the default).
    int TimeOut() const noexcept { return timeOutMs_; }
    void SetTimeOut(int ms) noexcept { timeOutMs_ = ms; }

    // Starts the command (ending one still running first). Synchronous: returns when it has
    // ended. Asynchronous: returns at once. Failure to start: IOException.
    void Execute(const std::string& command);
    // Asynchronous: takes in the output that is there now, without blocking, so the command
    // never stalls on a full pipe.
    void Poll();
    bool IsRunning();
    // All output collected so far (for a command that has ended: all of it).
    std::string ReadAll();
    const std::string& Result() const noexcept { return result_; }
    // The exit status once the command has ended (128 + signal when one ended it); -1 before.
    int ExitCode() const;
    // The last command was ended at the time limit.
    bool TimedOut() const;
    // Ends a running command (its exit status then reads -1).
    void Close();

    // The text as one bash word: in single quotes, each ' written as '\''.
    // A NUL cannot be passed to a command: InvalidArgumentException.
    static std::string Quote(std::string_view text);

private:
    ShellMode mode_ = ShellMode::Synchronous;
    int timeOutMs_ = 0;
    std::unique_ptr<ShellProcess> process_;
    std::string result_;
    int exitCode_ = -1;  // of a command that was closed
    bool timedOut_ = false;
};

}  // namespace platform
