/*
 * Holds a value within its maximum and paints it as a fraction, or counts timer pulses to animate
 * an indeterminate bar. The timer runs only while indeterminate, and retires itself once the bar
 * or its window is gone.
 */
#include "platform/ui/DesktopProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/WidgetPaint.h"

namespace platform {

DesktopProgressBar::DesktopProgressBar() {
    pulse_.SetPeriod(kPulseMs);
    pulse_.Action.Bind([this](Timer*) {
        // The pulse belongs to the bar, not to a registry: it ends with the bar's window.
        DesktopWindow* w = WindowPtr();
        // Remembers that the bar once had a window, so one not yet placed keeps pulsing while one
        // that lost its window stops.
        if (w) placed_ = true;
        if (IsClosed() || (w && w->IsClosed()) || (placed_ && !w)) {
            pulse_.Retire();
            return;
        }
        ++pulses_;
        if (IsShown()) Refresh();
    });
}

DesktopProgressBar::~DesktopProgressBar() = default;

void DesktopProgressBar::SetIndeterminate(bool v) {
    internal::CheckMainThread();
    if (v == indeterminate_) return;
    indeterminate_ = v;
    pulse_.SetRunMode(v ? Timer::Multiple : Timer::Off);
    Refresh();
}

void DesktopProgressBar::SetMaximumValue(int v) {
    internal::CheckMainThread();
    maximum_ = v;
    value_ = std::clamp(value_, 0.0, std::max(0.0, double(maximum_)));
    Refresh();
}

void DesktopProgressBar::SetValue(double v) {
    internal::CheckMainThread();
    // NaN would pass through clamp unchanged, so it becomes 0. A negative maximum counts as 0,
    // since clamp needs low <= high.
    double held = std::isnan(v) ? 0 : std::clamp(v, 0.0, std::max(0.0, double(maximum_)));
    if (held == value_) return;
    value_ = held;
    Refresh();
}

void DesktopProgressBar::HandlePaint(Graphics& g, const PaintAreas&) {
    double fraction = maximum_ > 0 ? value_ / maximum_ : 0;
    // Pulse 45 gives 5 / 20 = 0.25 of a sweep.
    double phase = double(pulses_ % kPulsesPerSweep) / kPulsesPerSweep;
    internal::PaintProgressBar(g, indeterminate_, fraction, phase);
}

}  // namespace platform
