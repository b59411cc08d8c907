// Canned commands: the output is handed over in one piece when the command "ends".
#include "platform/io/FakeShellRunner.h"

#include <cerrno>

#include "platform/core/Exceptions.h"

namespace platform {
namespace {

// The state is a countdown: each IsRunning call that answers true uses up one poll, and the output
// is released only at zero. With runningPolls 2 the answers are true, true, false, and
// ReadAvailable already delivers after the second true.
class FakeProcess final : public ShellProcess {
public:
    explicit FakeProcess(FakeShellRunner::Response r) : r_(std::move(r)) {}

    void ReadAvailable(std::string& out) override {
        // Marking delivery, even for a timed-out command that adds nothing, keeps a later read
        // from appending the output again.
        if (pollsLeft_ == 0 && !delivered_) {
            if (!r_.timesOut) out += r_.output;
            delivered_ = true;
        }
    }
    bool IsRunning() override {
        if (pollsLeft_ == 0) return false;
        --pollsLeft_;
        return true;
    }
    void Wait(std::string& out) override {
        // Dropping the remaining polls ends the command at once, so ExitCode and TimedOut give
        // their final answers after Wait.
        pollsLeft_ = 0;
        ReadAvailable(out);
    }
    int ExitCode() const override {
        return pollsLeft_ > 0 || r_.timesOut ? -1 : r_.exitCode;
    }
    bool TimedOut() const override { return pollsLeft_ == 0 && r_.timesOut; }

private:
    FakeShellRunner::Response r_;
    int pollsLeft_ = r_.runningPolls;
    bool delivered_ = false;
};

}  // namespace

void FakeShellRunner::SetResponse(const std::string& command, Response response) {
    responses_[command] = std::move(response);
}

void FakeShellRunner::SetDefaultResponse(Response response) { default_ = std::move(response); }

std::unique_ptr<ShellProcess> FakeShellRunner::Start(const std::string& command, int timeLimitMs) {
    // Both lists grow before the failure check, so a failed start is recorded too and equal
    // indexes belong to the same call.
    commands_.push_back(command);
    timeLimits_.push_back(timeLimitMs);
    auto found = responses_.find(command);
    const Response& r = found != responses_.end() ? found->second : default_;
    if (r.failToStart) throw IOException("Cannot start the shell (test).", ENOENT);
    return std::make_unique<FakeProcess>(r);
}

}  // namespace platform
