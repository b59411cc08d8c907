/*
 * Turns presses and drags on the bar into values, and paints the thumb from the current value.
 * Painting and hit testing pass RangeThumb the same arguments, so a press is judged against the
 * thumb as drawn. The press decides between dragging the thumb and stepping by a page, and drags
 * follow that decision until release.
 */
#include "platform/ui/DesktopScrollbar.h"

#include <cstdint>

#include "platform/ui/Graphics.h"
#include "platform/ui/ScrollMath.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/WidgetPaint.h"

namespace platform {

DesktopScrollbar::DesktopScrollbar() = default;
DesktopScrollbar::~DesktopScrollbar() = default;

void DesktopScrollbar::SetPageStep(int v) {
    internal::CheckMainThread();
    StorePageStep(v);
    Refresh();
}

void DesktopScrollbar::HandlePaint(Graphics& g, const PaintAreas&) {
    ThumbSpan t = RangeThumb(Value(), MinimumValue(), MaximumValue(), PageStep(), Track(),
                             internal::look::kMinThumb);
    internal::PaintScrollbar(g, IsHorizontal(), t.start, t.length);
}

bool DesktopScrollbar::HandleMouseDown(int x, int y) {
    // When Raise returns true the handler has the press, and neither it nor its drags change the
    // value.
    ownTouch_ = !MouseDown.Raise(this, x, y);
    if (!ownTouch_) return true;
    double at = IsHorizontal() ? x : y;
    ThumbSpan t = RangeThumb(Value(), MinimumValue(), MaximumValue(), PageStep(), Track(),
                             internal::look::kMinThumb);
    thumbDrag_ = at >= t.start && at < t.start + t.length;
    if (thumbDrag_) {
        grab_ = at - t.start;
    } else {
        // Worked out in long long so the sum cannot overflow: value 2147483600 plus a step of 100
        // is 2147483700, cut to 2147483647 before SetValue.
        long long step = at < t.start ? -static_cast<long long>(PageStep()) : PageStep();
        long long next = static_cast<long long>(Value()) + step;
        SetValue(next < INT32_MIN ? INT32_MIN : next > INT32_MAX ? INT32_MAX : int(next));
    }
    return true;
}

void DesktopScrollbar::HandleMouseDrag(int x, int y) {
    if (ownTouch_ && thumbDrag_) {
        double at = IsHorizontal() ? x : y;
        SetValue(RangeValueForThumb(at - grab_, MinimumValue(), MaximumValue(), PageStep(), Track(),
                                    internal::look::kMinThumb));
    }
    MouseDrag.Raise(this, x, y);
}

void DesktopScrollbar::HandleMouseUp(int x, int y) {
    ownTouch_ = thumbDrag_ = false;
    MouseUp.Raise(this, x, y);
}

}  // namespace platform
