// The exit button's shutdown of the computer: once no long work runs, what must outlive the
// program is stored, then the system's shutdown command runs in the background, watched from a
// timer with a time limit, so the window goes on painting. A command that cannot start, ends
// with a failure or runs past the limit is reported and the program goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Ref.h"

namespace platform {
class Shell;
class Timer;
}  // namespace platform

namespace settings {

class PowerOff {
  public:
    static constexpr const char* kCommand = "sudo shutdown now";
    static constexpr int kTimeLimitMs = 10000;
    static constexpr int kPollMs = 100;

    struct Steps {
        // Stores and saves what the next start needs; runs right before the command.
        std::function<void()> beforeCommand;
        // The command could not start, failed or ran past the limit.
        std::function<void()> failed;
    };

    explicit PowerOff(Steps steps);
    ~PowerOff();
    PowerOff(const PowerOff&) = delete;
    PowerOff& operator=(const PowerOff&) = delete;

    // Asks for the shutdown: held while long work runs, then started. Nothing while one is
    // asked for or running already.
    void Request();
    // Asked for and not yet ended.
    bool Busy() const noexcept { return held_ || running_; }

  private:
    void Start();
    void Poll_Action(platform::Timer*);
    void Fail();

    Steps steps_;
    platform::Ref<platform::Shell> shell_;
    platform::Ref<platform::Timer> poll_;
    int64_t startedUs_ = 0;
    bool held_ = false;
    bool running_ = false;
    std::shared_ptr<bool> alive_;
};

}  // namespace settings
