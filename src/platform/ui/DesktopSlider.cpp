/*
 * Maps between a value and a knob position along the groove: painting goes from value to pixel, a
 * press or drag from pixel to value. Both take the groove from SliderTravelFor and must treat
 * direction alike, or the knob would not follow the pointer.
 */
#include "platform/ui/DesktopSlider.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/ScrollMath.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/WidgetPaint.h"

namespace platform {

DesktopSlider::DesktopSlider() = default;
DesktopSlider::~DesktopSlider() = default;

void DesktopSlider::HandlePaint(Graphics& g, const PaintAreas&) {
    internal::SliderTravel t = internal::SliderTravelFor(g.Width(), g.Height(), IsHorizontal());
    double along = PositionOfValue(Value(), t.length, MinimumValue(), MaximumValue());
    // A vertical slider has its minimum at the bottom.
    double centre = IsHorizontal() ? t.start + along : t.start + t.length - along;
    internal::PaintSlider(g, IsHorizontal(), centre);
}

void DesktopSlider::MoveKnobTo(int x, int y) {
    internal::SliderTravel t = internal::SliderTravelFor(Width(), Height(), IsHorizontal());
    // A vertical position is measured up from the bottom end. With start 10 and length 100, y 30
    // gives 80, which HandlePaint turns back into 110 - 80 = 30.
    double along = IsHorizontal() ? x - t.start : t.start + t.length - y;
    SetValue(ValueAtPosition(along, t.length, MinimumValue(), MaximumValue()));
}

bool DesktopSlider::HandleMouseDown(int x, int y) {
    ownTouch_ = !MouseDown.Raise(this, x, y);
    if (ownTouch_) MoveKnobTo(x, y);
    return true;
}

void DesktopSlider::HandleMouseDrag(int x, int y) {
    if (ownTouch_) MoveKnobTo(x, y);
    MouseDrag.Raise(this, x, y);
}

void DesktopSlider::HandleMouseUp(int x, int y) {
    ownTouch_ = false;
    MouseUp.Raise(this, x, y);
}

}  // namespace platform
