/*
 * Turns mouse events into a pressed look and a click. A press sets held_ and inside_, a drag
 * updates inside_ as the pointer crosses the edge, and a release clears both and may raise
 * Pressed. Painting reads the two flags through IsPressedDown, so each change of them is followed
 * by Refresh.
 */
#include "platform/ui/DesktopButton.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/WidgetPaint.h"
#include "platform/ui/internal/WidgetText.h"

namespace platform {

DesktopButton::DesktopButton() = default;
DesktopButton::~DesktopButton() = default;

void DesktopButton::SetCaption(const std::string& caption) {
    internal::CheckMainThread();
    caption_ = caption;
    Refresh();
}

bool DesktopButton::Inside(int x, int y) const {
    // The right and bottom edges are outside: a width of 80 takes x from 0 to 79.
    return x >= 0 && y >= 0 && x < Width() && y < Height();
}

bool DesktopButton::HandleMouseDown(int x, int y) {
    MouseDown.Raise(this, x, y);
    held_ = true;
    inside_ = true;
    Refresh();
    return true;
}

void DesktopButton::HandleMouseDrag(int x, int y) {
    bool inside = Inside(x, y);
    if (held_ && inside != inside_) {
        inside_ = inside;
        Refresh();
    }
    MouseDrag.Raise(this, x, y);
}

void DesktopButton::HandleMouseUp(int x, int y) {
    // Decided before the flags are cleared, as held_ would read false afterwards.
    bool fire = held_ && Inside(x, y) && !ReleaseIsBroken();
    held_ = false;
    inside_ = false;
    Refresh();
    MouseUp.Raise(this, x, y);
    if (fire) Pressed.Raise(this);
}

void DesktopButton::HandlePaint(Graphics& g, const PaintAreas&) {
    internal::PaintButtonFace(g, IsPressedDown());
    internal::TextBoxOptions o;
    o.align = internal::TextAlign::Center;
    o.padding = 2;
    internal::DrawTextInBox(g.Cairo(), caption_, Style(), Color::Black(), g.Width(), g.Height(), o);
}

}  // namespace platform
