// Timer: runs its Action on the main loop once (Single) or every period (Multiple). The
// countdown runs on the program's clock, so a test clock moves timers too.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace platform {

// Its setters belong to the main thread (ThreadAccessingUIException elsewhere).
class Timer : public Object {
public:
    enum RunModes { Off = 0, Single = 1, Multiple = 2 };

    Timer();
    ~Timer() override;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Assigning Single or Multiple, even the current value, discards the pending countdown and
    // starts a full period from now; Off cancels it and keeps the period.
    int RunMode() const { return mode_; }
    void SetRunMode(int mode);
    // Milliseconds, read back as set; below 1 acts as 1. While running the countdown restarts
    // with the new period; while Off it is only stored.
    int Period() const { return period_; }
    void SetPeriod(int ms);
    // Restarts the countdown; an Off timer becomes Single.
    void Reset();

    // Main thread, inside the barrier, never while this timer's own action is running. A
    // Single timer is already Off when it runs. A Multiple timer comes due next a period after
    // its previous due time, skipping those that passed while the action ran, unless the
    // action assigned its mode or period (a full period from then).
    Event<void(Timer*)> Action;

    // The name diagnostics give it ("AttractTimer"): the name its window or container added it
    // under; "Timer" for one made on its own.
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

    // The owner closed: the timer stops and never fires again.
    void Retire();
    bool IsRetired() const { return retired_; }
    bool IsRunningAction() const { return inAction_; }
    // When it comes due next on the clock (microseconds), -1 when Off.
    int64_t DueMicroseconds() const { return mode_ == Off ? -1 : due_; }

protected:
    virtual void Event_Action() { Action.Raise(this); }

private:
    friend class TimerScheduler;
    friend struct TimerSource;
    void Arm();
    void ArmAt(int64_t due);
    int64_t PeriodMicroseconds() const;
    void Fire();

    int mode_ = Off;
    int period_ = 1000;
    int64_t due_ = 0;
    uint64_t armCount_ = 0;  // tells an action whether it re-armed the timer
    uint64_t order_ = 0;     // arming order, for timers due at the same moment
    bool inAction_ = false;
    bool retired_ = false;
    void* source_ = nullptr;  // the GLib timeout while armed on the real clock
    std::string name_ = "Timer";
};

}  // namespace platform
