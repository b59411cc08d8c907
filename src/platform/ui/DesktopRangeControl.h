// DesktopRangeControl: what the scroll bar and the slider share, an integer Value held in
// MinimumValue..MaximumValue. Assigning Value (or a bound that moves it) raises the control's
// ValueChanged at once, inside the assignment, when the stored value changed (also while
// hidden).
#pragma once

#include "platform/ui/DesktopUIControl.h"

namespace platform {

class DesktopRangeControl : public DesktopUIControl {
  public:
    ~DesktopRangeControl() override;

    int MinimumValue() const { return minimum_; }
    void SetMinimumValue(int v);
    int MaximumValue() const { return maximum_; }
    void SetMaximumValue(int v);
    int Value() const { return value_; }
    void SetValue(int v);
    // Stored only.
    int LineStep() const { return lineStep_; }
    void SetLineStep(int v) { RequireMainThread(); lineStep_ = v; }
    // What a press beside a scroll bar's thumb moves by.
    int PageStep() const { return pageStep_; }
    // Stored only: a drag always moves the value as it goes.
    bool AllowLiveScrolling() const { return liveScrolling_; }
    void SetAllowLiveScrolling(bool v) { RequireMainThread(); liveScrolling_ = v; }

  protected:
    DesktopRangeControl();

    // Raises the control's own ValueChanged, whose sender is of the control's own class.
    virtual void RaiseValueChanged() = 0;
    // Stored only; each control says what else a new page step means for it.
    void StorePageStep(int v) { pageStep_ = v; }

  private:
    int minimum_ = 0, maximum_ = 100, value_ = 0, lineStep_ = 1, pageStep_ = 20;
    bool liveScrolling_ = true;
};

}  // namespace platform
