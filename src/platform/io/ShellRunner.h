// What Shell runs commands with. The system runner starts "/bin/bash -c"; tests put in a
// runner of their own (see FakeShellRunner) to record command lines and answer them.
#pragma once

#include <memory>
#include <string>

namespace platform {

// One started command.
class ShellProcess {
public:
    virtual ~ShellProcess() = default;  // a command still running is ended

    // Appends the output that is there now (standard output and error together) without
    // blocking.
    virtual void ReadAvailable(std::string& out) = 0;
    // Whether the command still runs. A command past its time limit is ended here.
    virtual bool IsRunning() = 0;
    // Blocks until the command has ended or was ended at its time limit, appending its output.
    virtual void Wait(std::string& out) = 0;
    // The exit status once ended (128 + the signal for a command ended by one); -1 before.
    virtual int ExitCode() const = 0;
    // The command was ended because it ran past its time limit.
    virtual bool TimedOut() const = 0;
};

class ShellRunner {
public:
    virtual ~ShellRunner() = default;
    // Starts command with standard input from /dev/null and no controlling terminal.
    // timeLimitMs <= 0: no limit. Failure to start: IOException.
    virtual std::unique_ptr<ShellProcess> Start(const std::string& command, int timeLimitMs) = 0;
};

// The runner every new Shell uses; the system runner unless a test set another.
std::shared_ptr<ShellRunner> CurrentShellRunner();
// nullptr puts the system runner back.
void SetShellRunner(std::shared_ptr<ShellRunner> runner);
std::shared_ptr<ShellRunner> SystemShellRunner();

}  // namespace platform
