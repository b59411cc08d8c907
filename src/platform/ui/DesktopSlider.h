// DesktopSlider: an integer value in a range, shown as a knob on a groove. Assigning Value
// holds it in the range and, when the stored value changed, raises ValueChanged at once,
// inside the assignment (also while hidden). A touch puts the knob where it lands.
#pragma once

#include "platform/core/Event.h"
#include "platform/ui/DesktopRangeControl.h"

namespace platform {

class DesktopSlider : public DesktopRangeControl {
  public:
    DesktopSlider();
    ~DesktopSlider() override;

    // Stored only.
    void SetPageStep(int v) { RequireMainThread(); StorePageStep(v); }

    bool IsHorizontal() const { return Width() >= Height(); }

    Event<void(DesktopSlider*)> ValueChanged;

  protected:
    void RaiseValueChanged() override { ValueChanged.Raise(this); }
    void HandlePaint(Graphics& g, const PaintAreas& areas) override;
    bool HandleMouseDown(int x, int y) override;
    void HandleMouseDrag(int x, int y) override;
    void HandleMouseUp(int x, int y) override;
    bool PassesUnhandledPress() const override { return false; }

  private:
    void MoveKnobTo(int x, int y);

    bool ownTouch_ = false;
};

}  // namespace platform
