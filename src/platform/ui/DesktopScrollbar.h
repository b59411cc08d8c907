// DesktopScrollbar: an integer value in a range, with a bar to drag. Horizontal when wider
// than high. Assigning Value holds it in the range and, when the stored value changed, raises
// ValueChanged at once, inside the assignment (also while hidden).
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/DesktopRangeControl.h"

namespace platform {

class DesktopScrollbar : public DesktopRangeControl {
  public:
    DesktopScrollbar();
    ~DesktopScrollbar() override;

    // The thumb's length follows it, so the bar repaints.
    void SetPageStep(int v);

    bool IsHorizontal() const { return Width() > Height(); }

    Event<void(DesktopScrollbar*)> ValueChanged;

  protected:
    void RaiseValueChanged() override { ValueChanged.Raise(this); }
    void HandlePaint(Graphics& g, const PaintAreas& areas) override;
    bool HandleMouseDown(int x, int y) override;
    void HandleMouseDrag(int x, int y) override;
    void HandleMouseUp(int x, int y) override;
    bool PassesUnhandledPress() const override { return false; }

  private:
    double Track() const { return IsHorizontal() ? Width() : Height(); }

    bool ownTouch_ = false, thumbDrag_ = false;
    double grab_ = 0;
};

}  // namespace platform
