/*
 * Carries a shutdown request through three stages: held until long work ends, started as an
 * asynchronous shell command, then polled by a timer until it ends or runs out of time. The held
 * and running flags together make up Busy, which turns away a second request at any stage.
 * Failures that end the attempt go through Fail, which resets the state and tells the owner.
 */
#include "settings/PowerOff.h"

#include <cstdio>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/io/Shell.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/Timer.h"

namespace settings {

PowerOff::PowerOff(Steps steps)
    : steps_(std::move(steps)),
      poll_(platform::New<platform::Timer>()),
      alive_(std::make_shared<bool>(true)) {
    poll_->SetPeriod(kPollMs);
    poll_->Action.Bind(this, &PowerOff::Poll_Action);
}

PowerOff::~PowerOff() {
    *alive_ = false;
    poll_->SetRunMode(platform::Timer::Off);
}

void PowerOff::Request() {
    if (Busy()) return;
    held_ = true;
    // The deferred call may come after this object is gone; the weak pointer then no longer locks,
    // and Start is not reached.
    std::weak_ptr<bool> alive = alive_;
    platform::DesktopApplication::WhenLongWorkEnds([this, alive] {
        if (auto a = alive.lock(); a && *a) Start();
    });
}

void PowerOff::Start() {
    // Both flags change together, so Busy stays true from the request into the run.
    held_ = false;
    running_ = true;
    try {
        if (steps_.beforeCommand) steps_.beforeCommand();
    } catch (platform::RuntimeException& e) {
        // What could not be stored is lost; the operator still wants the computer off.
        std::fprintf(stderr, "Zelvora: before shutdown: %s\n", e.Message().c_str());
    }
    shell_ = platform::New<platform::Shell>();
    shell_->SetMode(platform::ShellMode::Asynchronous);
    shell_->SetTimeOut(kTimeLimitMs);
    try {
        shell_->Execute(kCommand);
    } catch (platform::RuntimeException& e) {
        std::fprintf(stderr, "Zelvora: shutdown: %s\n", e.Message().c_str());
        Fail();
        return;
    }
    startedUs_ = platform::CurrentClock().MonotonicMicroseconds();
    poll_->SetRunMode(platform::Timer::Multiple);
}

void PowerOff::Poll_Action(platform::Timer*) {
    // A tick that arrives after the shell was let go has nothing to check.
    if (!shell_) return;
    if (shell_->IsRunning()) {
        const int64_t ranUs = platform::CurrentClock().MonotonicMicroseconds() - startedUs_;
        // The limit in microseconds: 10000 ms times 1000 is 10,000,000.
        if (ranUs < static_cast<int64_t>(kTimeLimitMs) * 1000) return;
        shell_->Close();
        std::fprintf(stderr, "Zelvora: shutdown: no end after %d s\n", kTimeLimitMs / 1000);
        Fail();
        return;
    }
    // Exit code and output are read before the shell is released below.
    const int code = shell_->ExitCode();
    const std::string output = shell_->ReadAll();
    poll_->SetRunMode(platform::Timer::Off);
    shell_ = nullptr;
    running_ = false;
    if (code == 0) return;  // the system ends the program as it goes down
    std::fprintf(stderr, "Zelvora: shutdown: exit code %d: %s\n", code, output.c_str());
    Fail();
}

// State is cleared before the callback runs, so Busy is already false there and a new Request is
// accepted.
void PowerOff::Fail() {
    poll_->SetRunMode(platform::Timer::Off);
    shell_ = nullptr;
    running_ = false;
    if (steps_.failed) steps_.failed();
}

}  // namespace settings
