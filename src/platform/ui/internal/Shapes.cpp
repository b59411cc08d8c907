// Cairo paths and picture drawing used by Graphics.
#include "platform/ui/internal/Shapes.h"

#include <algorithm>
#include <cmath>

namespace platform::internal {
namespace {

// A quarter of an ellipse centred at cx, cy from angle a1 to a2.
void EllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double a1, double a2) {
    // Draws an arc of the unit circle under a scaled matrix. Cairo transforms points as they are
    // added, so restoring the matrix afterwards leaves the arc's shape alone and keeps a later
    // stroke's pen from being stretched.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, a1, a2);
    cairo_restore(cr);  // the path stays; only the scaling goes
}

}  // namespace

void RoundRectanglePath(cairo_t* cr, double x, double y, double w, double h, double rx, double ry) {
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    // Written as a negation so that a NaN radius also ends up as a plain rectangle; a zero radius
    // must not reach cairo_scale, which would make the matrix singular.
    if (!(rx > 0) || !(ry > 0)) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // Without this, cairo_arc would draw a line from any current point to the first corner.
    // Between the four corners that same joining line is wanted: it forms the straight sides,
    // clockwise from the top right.
    cairo_new_sub_path(cr);
    EllipseArc(cr, x + w - rx, y + ry, rx, ry, -M_PI / 2, 0);
    EllipseArc(cr, x + w - rx, y + h - ry, rx, ry, 0, M_PI / 2);
    EllipseArc(cr, x + rx, y + h - ry, rx, ry, M_PI / 2, M_PI);
    EllipseArc(cr, x + rx, y + ry, rx, ry, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_sub_path(cr);
    EllipseArc(cr, x + w / 2, y + h / 2, w / 2, h / 2, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void PolygonPath(cairo_t* cr, const std::vector<double>& points) {
    // Whole pairs; the division drops an odd last value.
    size_t n = points.size() / 2;
    if (n == 0) return;
    cairo_move_to(cr, points[0], points[1]);
    for (size_t i = 1; i < n; ++i) cairo_line_to(cr, points[2 * i], points[2 * i + 1]);
    cairo_close_path(cr);
}

void DrawScaledSurface(cairo_t* cr, cairo_surface_t* surface, int width, int height, double dx,
                       double dy, double dw, double dh, double sx, double sy, double sw,
                       double sh) {
    for (double v : {dx, dy, dw, dh, sx, sy, sw, sh})
        if (!std::isfinite(v)) return;
    if (!(dw > 0 && dh > 0 && sw > 0 && sh > 0)) return;

    // The part of the source rectangle that lies on the picture.
    double x0 = std::max(sx, 0.0), y0 = std::max(sy, 0.0);
    double x1 = std::min(sx + sw, double(width)), y1 = std::min(sy + sh, double(height));
    if (!(x1 > x0 && y1 > y0)) return;

    double scaleX = sw / dw, scaleY = sh / dh;  // destination to source

    // Sample from the whole pixels that hold the source rectangle only, so that no neighbour
    // bleeds in at the edges (the pattern pads with the edge pixels instead).
    int bx = int(std::floor(x0)), by = int(std::floor(y0));
    // Rounded outwards: a source from 2.5 to 5.5 gives bx 2 and bw 4, that is pixels 2 to 5.
    int bw = int(std::ceil(x1)) - bx, bh = int(std::ceil(y1)) - by;
    bool whole = bx == 0 && by == 0 && bw == width && bh == height;
    // The extra reference lets both cases end with the same destroy below.
    cairo_surface_t* source = whole ? cairo_surface_reference(surface)
                                    : cairo_surface_create_for_rectangle(surface, bx, by, bw, bh);

    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
    cairo_matrix_t m;
    // A pattern matrix maps from user space to the source, hence destination to source. At x = dx
    // it yields sx - bx, the offset inside the cut-out: 0.5 for sx 2.5 and bx 2.
    cairo_matrix_init(&m, scaleX, 0, 0, scaleY, sx - bx - dx * scaleX, sy - by - dy * scaleY);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);

    cairo_save(cr);
    cairo_new_path(cr);
    // Fills just the share of the destination that the picture covers. With sx -10, sw 40 and dw
    // 20, scaleX is 2 and x0 is 0, so the fill starts 5 units right of dx, and the scale stays
    // that of the full rectangles.
    cairo_rectangle(cr, dx + (x0 - sx) / scaleX, dy + (y0 - sy) / scaleY, (x1 - x0) / scaleX,
                    (y1 - y0) / scaleY);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_restore(cr);

    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(source);
}

cairo_t* CreateClippedContext(cairo_t* cr, double x, double y, double w, double h) {
    // The group target is the surface cr draws to at present, which inside a pushed group is the
    // group's own surface.
    cairo_t* sub = cairo_create(cairo_get_group_target(cr));
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Set before the clip is copied, because the clip rectangles come in cr's user coordinates.
    cairo_set_matrix(sub, &m);

    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
    if (list->status == CAIRO_STATUS_SUCCESS) {
        for (int i = 0; i < list->num_rectangles; ++i) {
            const cairo_rectangle_t& r = list->rectangles[i];
            cairo_rectangle(sub, r.x, r.y, r.width, r.height);
        }
        if (list->num_rectangles == 0) cairo_rectangle(sub, 0, 0, 0, 0);
    } else {
        // The clip cannot be given as rectangles, for example a rounded one; its bounding box
        // stands in, which may let through more than cr's clip does.
        double cx1, cy1, cx2, cy2;
        cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
        cairo_rectangle(sub, cx1, cy1, cx2 - cx1, cy2 - cy1);
    }
    cairo_rectangle_list_destroy(list);
    // Clipping also clears the path, so the w x h rectangle below starts afresh and is intersected
    // with this clip.
    cairo_clip(sub);

    cairo_translate(sub, x, y);
    cairo_rectangle(sub, 0, 0, w, h);
    cairo_clip(sub);
    return sub;
}

}  // namespace platform::internal
