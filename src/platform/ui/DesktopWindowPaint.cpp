// Painting of a window: background, the window's Paint, then the controls in z-order, each
// clipped to itself and its parents; only controls meeting the marked rectangles are drawn.
#include <cairo.h>

#include "platform/core/Dispatch.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/DesktopWindowImpl.h"
#include "platform/ui/internal/TreeAccess.h"

namespace platform::internal {
namespace {

// The window's fill when it has no colour of its own.
constexpr Color kDefaultBackground = Color::RGB(242, 241, 240);

bool MeetsAny(const IntRect& r, const std::vector<IntRect>& rects) {
    for (const IntRect& d : rects)
        if (r.Intersects(d)) return true;
    return false;
}

// Gives the marked rectangles cut to the box and shifted to the control's origin. With a box at
// 20,30 of 100 by 50, an origin of 10,30 and a mark at 0,0 of 60 by 60, the overlap is 20,30 of 40
// by 30 and the area becomes 10,0 of 40 by 30.
PaintAreas LocalAreas(const IntRect& box, int originX, int originY, const std::vector<IntRect>& rects) {
    PaintAreas areas;
    for (const IntRect& d : rects) {
        IntRect i = d.Intersect(box);
        if (i.Empty()) continue;
        areas.push_back({double(i.x - originX), double(i.y - originY), double(i.w), double(i.h)});
    }
    return areas;
}

// A control whose visible part misses the marks is skipped with its whole subtree, since children
// are clipped to that same part.
void PaintControl(DesktopUIControl& c, cairo_t* cr, const IntRect& clip, const std::vector<IntRect>& rects) {
    if (c.IsClosed() || !TreeAccess::ShownHere(c)) return;
    IntRect box = TreeAccess::WindowRect(c).Intersect(clip);
    if (box.Empty() || !MeetsAny(box, rects)) return;
    int ox = c.WindowLeft(), oy = c.WindowTop();
    cairo_save(cr);
    cairo_rectangle(cr, box.x, box.y, box.w, box.h);
    cairo_clip(cr);
    cairo_translate(cr, ox, oy);
    {
        Graphics g(cr, c.Width(), c.Height());
        PaintAreas areas = LocalAreas(box, ox, oy, rects);
        // The control's name in the place, so each control's failures are logged apart.
        std::string where = c.Name() + ".Paint";
        Dispatch(where.c_str(), [&] { TreeAccess::Paint(c, g, areas); });
    }
    // Undone before the children are drawn: their positions are window coordinates too, so keeping
    // this translation would shift them twice.
    cairo_restore(cr);
    // A copy, so a Paint handler that changes the child list does not disturb the loop.
    std::vector<DesktopUIControl*> kids = c.Children();
    for (DesktopUIControl* k : kids) PaintControl(*k, cr, box, rects);
}

}  // namespace

void WindowAccess::Paint(DesktopWindow& w, cairo_t* cr, const std::vector<IntRect>& rects) {
    if (rects.empty()) return;
    DispatchScope scope;
    ++w.paintPasses_;
    if (w.impl_->pacer) w.impl_->pacer->Painted();
    cairo_save(cr);
    // A path left over in the context would otherwise become part of the clip.
    cairo_new_path(cr);
    for (const IntRect& r : rects) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);

    Color bg = w.hasBackgroundColor_ ? w.backgroundColor_.Resolve() : kDefaultBackground;
    // The fill replaces the old pixels instead of blending with them; OVER is set again afterwards
    // so that later drawing blends.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Cairo takes channels from 0 to 1, so 242 becomes about 0.949.
    cairo_set_source_rgb(cr, bg.Red() / 255.0, bg.Green() / 255.0, bg.Blue() / 255.0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

    IntRect all{0, 0, w.width_, w.height_};
    {
        Graphics g(cr, w.width_, w.height_);
        PaintAreas areas = LocalAreas(all, 0, 0, rects);
        Dispatch("Window.Paint", [&] { w.Event_Paint(g, areas); });
    }
    std::vector<DesktopUIControl*> top = w.controls_;
    for (DesktopUIControl* c : top) PaintControl(*c, cr, all, rects);
    cairo_restore(cr);
}

}  // namespace platform::internal
