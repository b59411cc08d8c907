/*
 * Keeps the one replaceable clock behind a mutex, creates it on first use and derives ticks from
 * it.
 */
#include "platform/core/Clock.h"

#include <glib.h>

#include <mutex>

namespace platform {
namespace {

std::mutex g_mutex;
std::shared_ptr<Clock> g_clock;

}  // namespace

// Zero is the moment of construction, so a newly installed system clock counts from 0 again.
SystemClock::SystemClock() : start_(g_get_monotonic_time()) {}
int64_t SystemClock::MonotonicMicroseconds() const { return g_get_monotonic_time() - start_; }
int64_t SystemClock::UnixMicroseconds() const { return g_get_real_time(); }

ManualClock::ManualClock(int64_t unixMicroseconds) : wall_(unixMicroseconds) {}

Clock& CurrentClock() {
    std::lock_guard lock(g_mutex);
    if (!g_clock) g_clock = std::make_shared<SystemClock>();
    return *g_clock;
}

void SetClock(std::shared_ptr<Clock> clock) {
    std::lock_guard lock(g_mutex);
    g_clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

namespace System {
// Multiplying first keeps the fraction: 50000 microseconds give 3000000 / 1000000 = 3 ticks, where
// dividing first would give 0.
int64_t Ticks() { return CurrentClock().MonotonicMicroseconds() * 60 / 1000000; }
double Microseconds() { return static_cast<double>(CurrentClock().MonotonicMicroseconds()); }
}  // namespace System

}  // namespace platform
