// DesktopSlider: an integer value in a range, shown as a knob on a groove. Assigning Value
// holds it in the range and, when the stored value changed, raises ValueChanged at once,
// inside the assignment (also while hidden). A touch puts the knob where it lands.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/DesktopUIControl.h"

namespace platform {

class DesktopSlider : public DesktopUIControl {
  public:
    DesktopSlider();
    ~DesktopSlider() override;

    int MinimumValue() const { return minimum_; }
    void SetMinimumValue(int v);
    int MaximumValue() const { return maximum_; }
    void SetMaximumValue(int v);
    int Value() const { return value_; }
    void SetValue(int v);
    // Stored only.
    int LineStep() const { return lineStep_; }
    void SetLineStep(int v) { RequireMainThread(); lineStep_ = v; }
    int PageStep() const { return pageStep_; }
    void SetPageStep(int v) { RequireMainThread(); pageStep_ = v; }
    bool AllowLiveScrolling() const { return liveScrolling_; }
    void SetAllowLiveScrolling(bool v) { RequireMainThread(); liveScrolling_ = v; }

    bool IsHorizontal() const { return Width() >= Height(); }

    Event<void(DesktopSlider*)> ValueChanged;

  protected:
    void HandlePaint(Graphics& g, const PaintAreas& areas) override;
    bool HandleMouseDown(int x, int y) override;
    void HandleMouseDrag(int x, int y) override;
    void HandleMouseUp(int x, int y) override;
    bool PassesUnhandledPress() const override { return false; }

  private:
    void MoveKnobTo(int x, int y);

    int minimum_ = 0, maximum_ = 100, value_ = 0, lineStep_ = 1, pageStep_ = 20;
    bool liveScrolling_ = true;
    bool ownTouch_ = false;
};

}  // namespace platform
