// DesktopScrollbar: an integer value in a range, with a bar to drag. Horizontal when wider
// than high. Assigning Value holds it in the range and, when the stored value changed, raises
// ValueChanged at once, inside the assignment (also while hidden).
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/DesktopUIControl.h"

namespace platform {

class DesktopScrollbar : public DesktopUIControl {
  public:
    DesktopScrollbar();
    ~DesktopScrollbar() override;

    int MinimumValue() const { return minimum_; }
    void SetMinimumValue(int v);
    int MaximumValue() const { return maximum_; }
    void SetMaximumValue(int v);
    int Value() const { return value_; }
    void SetValue(int v);
    int LineStep() const { return lineStep_; }
    void SetLineStep(int v) { RequireMainThread(); lineStep_ = v; }
    // What a press beside the thumb moves by.
    int PageStep() const { return pageStep_; }
    void SetPageStep(int v);
    // Stored: a drag always moves the value as it goes.
    bool AllowLiveScrolling() const { return liveScrolling_; }
    void SetAllowLiveScrolling(bool v) { RequireMainThread(); liveScrolling_ = v; }

    bool IsHorizontal() const { return Width() > Height(); }

    Event<void(DesktopScrollbar*)> ValueChanged;

  protected:
    void HandlePaint(Graphics& g, const PaintAreas& areas) override;
    bool HandleMouseDown(int x, int y) override;
    void HandleMouseDrag(int x, int y) override;
    void HandleMouseUp(int x, int y) override;
    bool PassesUnhandledPress() const override { return false; }

  private:
    double Track() const { return IsHorizontal() ? Width() : Height(); }

    int minimum_ = 0, maximum_ = 100, value_ = 0, lineStep_ = 1, pageStep_ = 20;
    bool liveScrolling_ = true;
    bool ownTouch_ = false, thumbDrag_ = false;
    double grab_ = 0;
};

}  // namespace platform
