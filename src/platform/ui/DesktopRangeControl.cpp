/*
 * Keeps an integer within two bounds and reports changes through RaiseValueChanged. Bound setters
 * hand the current value back to SetValue.
 */
#include "platform/ui/DesktopRangeControl.h"

#include "platform/ui/ScrollMath.h"
#include "platform/ui/internal/ApplicationRuntime.h"

namespace platform {

DesktopRangeControl::DesktopRangeControl() = default;
DesktopRangeControl::~DesktopRangeControl() = default;

void DesktopRangeControl::SetValue(int v) {
    internal::CheckMainThread();
    int held = ClampToRange(v, minimum_, maximum_);
    if (held == value_) return;
    value_ = held;
    Refresh();
    RaiseValueChanged();
}

void DesktopRangeControl::SetMinimumValue(int v) {
    internal::CheckMainThread();
    minimum_ = v;
    Refresh();
    // Raising the minimum to 10 with a value of 3 moves it to 10 and raises the event.
    SetValue(value_);
}

void DesktopRangeControl::SetMaximumValue(int v) {
    internal::CheckMainThread();
    maximum_ = v;
    Refresh();
    SetValue(value_);
}

}  // namespace platform
