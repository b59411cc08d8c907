#include "platform/ui/Timer.h"

#include "platform/core/Clock.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/TimerScheduler.h"

namespace platform {
namespace {
uint64_t g_order = 0;
}

Timer::Timer() = default;

Timer::~Timer() { TimerScheduler::Disarmed(this); }

int64_t Timer::PeriodMicroseconds() const {
    return static_cast<int64_t>(period_ < 1 ? 1 : period_) * 1000;
}

void Timer::Arm() { ArmAt(CurrentClock().MonotonicMicroseconds() + PeriodMicroseconds()); }

void Timer::ArmAt(int64_t due) {
    if (retired_) return;
    due_ = due;
    ++armCount_;
    order_ = ++g_order;
    TimerScheduler::Armed(this);
}

void Timer::SetRunMode(int mode) {
    internal::CheckMainThread();
    if (mode < Off || mode > Multiple) mode = Off;
    mode_ = retired_ ? Off : mode;
    if (mode_ == Off) TimerScheduler::Disarmed(this);
    else Arm();
}

void Timer::SetPeriod(int ms) {
    internal::CheckMainThread();
    period_ = ms;
    if (mode_ != Off) Arm();
}

void Timer::Reset() {
    internal::CheckMainThread();
    if (retired_) return;
    if (mode_ == Off) mode_ = Single;
    Arm();
}

void Timer::Retire() {
    retired_ = true;
    mode_ = Off;
    TimerScheduler::Disarmed(this);
}

void Timer::Fire() {
    if (retired_ || mode_ == Off) return;
    if (inAction_) return;  // the scheduler re-arms it when the action returns
    if (mode_ == Single) mode_ = Off;
    TimerScheduler::Disarmed(this);
    const uint64_t arms = armCount_;
    const int64_t firedDue = due_;
    // Keep the timer alive through its own action (an owner may close meanwhile).
    Ref<Timer> self = SelfAs<Timer>();
    inAction_ = true;
    internal::Enter((name_ + ".Action").c_str(), [this] { Event_Action(); });
    inAction_ = false;
    if (retired_) return;
    if (armCount_ != arms) {
        if (mode_ != Off) TimerScheduler::Armed(this);  // re-armed inside: its countdown stands
    } else if (mode_ == Multiple) {
        // Keeps the cadence of its due times; those that passed while the action ran are
        // skipped, not run in a burst.
        const int64_t step = PeriodMicroseconds(), now = CurrentClock().MonotonicMicroseconds();
        int64_t next = firedDue + step;
        if (next <= now) next += ((now - next) / step + 1) * step;
        ArmAt(next);
    }
}

}  // namespace platform
