// Holds a window's repaints to one frame an interval: a change soon after a frame is kept
// back and handed to the native window when the interval has passed (a timer on the
// program's clock), so work that changes a line for every file does not pay a frame for each.
// With no interval every change goes straight through. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/internal/TreeAccess.h"

namespace platform {
class Timer;
}

namespace platform::internal {

class NativeWindow;

class PaintPacer {
  public:
    explicit PaintPacer(NativeWindow& native);
    ~PaintPacer();
    PaintPacer(const PaintPacer&) = delete;
    PaintPacer& operator=(const PaintPacer&) = delete;

    // Milliseconds between frames at least; 0: none.
    void SetInterval(int ms);
    int Interval() const { return intervalMs_; }

    // A rectangle to repaint, in window coordinates.
    void Invalidate(const IntRect& r);
    // The native window painted a frame.
    void Painted();
    // What is kept back goes to the native window now (to paint now, or before it closes).
    void Release();
    // A change is kept back or asked for and not painted yet.
    bool Pending() const { return frameAsked_ || !held_.empty(); }

  private:
    void Forward(const IntRect& r);

    NativeWindow& native_;
    int intervalMs_ = 0;
    int64_t lastFrame_ = INT64_MIN / 2;  // microseconds on the program's clock
    bool frameAsked_ = false;  // a change went to the native window and is not painted yet
    std::vector<IntRect> held_;
    Ref<Timer> timer_;
};

}  // namespace platform::internal
