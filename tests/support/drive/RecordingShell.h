// The drive's shell: every command line is printed as a step line ("shell: COMMAND") and
// answered from the script instead of being run. The block-device listing is answered from
// the drives the script has put in.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "platform/io/FakeShellRunner.h"

namespace drive {

class RecordingShell : public platform::ShellRunner {
  public:
    explicit RecordingShell(std::ostream& out) : out_(out) {}

    // The answer for the next command that is not the block-device listing (otherwise: exit
    // status 0 and no output).
    void QueueAnswer(int exitCode, const std::string& output);
    // The mount points the block-device listing shows besides "/" and "/boot".
    void SetMounts(std::vector<std::string> mounts);

    std::unique_ptr<platform::ShellProcess> Start(const std::string& command,
                                                  int timeLimitMs) override;

  private:
    std::ostream& out_;
    std::mutex mutex_;
    std::deque<platform::FakeShellRunner::Response> answers_;
    std::vector<std::string> mounts_;
};

// "\n" in a scripted answer stands for a line break, "\t" for a tab, "\\" for a backslash.
std::string Unescape(const std::string& text);

}  // namespace drive
