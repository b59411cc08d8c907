// The one clock of the program: ticks (1/60 s), microseconds and the wall time all come
// from here, so tests can replace it with a clock they move by hand.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic time since the clock's start, in microseconds.
    virtual int64_t MonotonicMicroseconds() const = 0;
    // Wall time: microseconds since the Unix epoch (UTC).
    virtual int64_t UnixMicroseconds() const = 0;
    // True for a clock that only moves when a test moves it.
    virtual bool IsVirtual() const { return false; }
};

// The system's clock (GLib's monotonic time, real wall time).
class SystemClock final : public Clock {
public:
    SystemClock();
    int64_t MonotonicMicroseconds() const override;
    int64_t UnixMicroseconds() const override;

private:
    int64_t start_;
};

// A clock that tests move with Advance; it starts at the given wall time.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t unixMicroseconds = 1767225600000000LL);  // 2026-01-01 00:00 UTC
    int64_t MonotonicMicroseconds() const override { return mono_; }
    int64_t UnixMicroseconds() const override { return wall_; }
    bool IsVirtual() const override { return true; }
    void AdvanceMicroseconds(int64_t us) { mono_ += us; wall_ += us; }
    void AdvanceMilliseconds(int64_t ms) { AdvanceMicroseconds(ms * 1000); }
    void SetUnixMicroseconds(int64_t us) { wall_ = us; }

private:
    int64_t mono_ = 0;
    int64_t wall_;
};

Clock& CurrentClock();
void SetClock(std::shared_ptr<Clock> clock);  // nullptr restores the system clock

namespace System {
// 60 per second since the program started, monotonic.
int64_t Ticks();
// Microseconds since the program started.
double Microseconds();
}  // namespace System

}  // namespace platform
