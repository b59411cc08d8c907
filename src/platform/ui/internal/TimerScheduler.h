// The timers' scheduler: due times on the program's clock. On the real clock each armed
// timer has its own GLib timeout; on a test clock nothing fires until the clock is advanced
// through AdvanceVirtual, which fires due timers in order.
#pragma once

#include <cstdint>

namespace platform {

class Timer;

class TimerScheduler {
public:
    static void Armed(Timer* t);     // t's due time is set; (re)creates its timeout
    static void Disarmed(Timer* t);  // drops it from the schedule
    // Earliest due time of a timer that may fire now (-1 when none).
    static int64_t NextDue();
    // Test clock: fires every timer due by now; true when one fired.
    static bool RunDue();
    // Test clock: moves it forward by us, firing due timers in order and running what the
    // loop has pending between them.
    static void AdvanceVirtual(int64_t us);
    // The clock was replaced: every armed timer restarts its full period on the new clock.
    static void ClockReplaced();
    // Runs everything the main loop has pending, without blocking.
    static void RunPendingLoop();
};

}  // namespace platform
