/*
 * Paints the backdrop first and then hands the same Graphics to Event_Paint, so handler drawing
 * lands on top. Scrolling shifts the children's bounds and leaves the backdrop at 0, 0.
 */
#include "platform/ui/DesktopCanvas.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "platform/ui/internal/ApplicationRuntime.h"

namespace platform {

DesktopCanvas::DesktopCanvas() = default;
DesktopCanvas::~DesktopCanvas() = default;

void DesktopCanvas::SetBackdrop(const Ref<Picture>& p) {
    internal::CheckMainThread();
    backdrop_ = p;
    Refresh();
}

void DesktopCanvas::Scroll(int dx, int dy) {
    internal::CheckMainThread();
    if (dx == 0 && dy == 0) return;
    // A separate copy, so the loop doesn't depend on the child list staying unchanged during
    // SetBounds.
    std::vector<DesktopUIControl*> kids = Children();
    for (DesktopUIControl* c : kids) c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
    Refresh();
}

void DesktopCanvas::HandlePaint(Graphics& g, const PaintAreas& areas) {
    if (backdrop_) g.DrawPicture(backdrop_, 0, 0);
    Event_Paint(g, areas);
}

}  // namespace platform
