// A ShellRunner for tests: records every command line and answers with canned output and
// exit codes, at once or after a number of polls. Nothing is run.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/io/ShellRunner.h"

namespace platform {

class FakeShellRunner : public ShellRunner {
public:
    struct Response {
        std::string output;
        int exitCode = 0;
        // Asynchronous: IsRunning answers true this many times; the output comes after that.
        int runningPolls = 0;
        // Start raises IOException, as for a shell that cannot be started.
        bool failToStart = false;
        // After the running polls the command ends as one stopped at its time limit, with no
        // output.
        bool timesOut = false;
    };

    // The answer for exactly this command line.
    void SetResponse(const std::string& command, Response response);
    // The answer for any other command line (empty output, exit code 0 unless set).
    void SetDefaultResponse(Response response);

    // Every command line started, in order, and the time limit each was given.
    const std::vector<std::string>& Commands() const noexcept { return commands_; }
    const std::vector<int>& TimeLimits() const noexcept { return timeLimits_; }

    std::unique_ptr<ShellProcess> Start(const std::string& command, int timeLimitMs) override;

private:
    std::map<std::string, Response> responses_;
    Response default_;
    std::vector<std::string> commands_;
    std::vector<int> timeLimits_;
};

}  // namespace platform
