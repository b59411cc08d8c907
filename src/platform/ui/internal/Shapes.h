// Cairo paths and picture drawing used by Graphics, kept apart so the geometry stays small.
#pragma once

#include <cairo.h>

#include <vector>

namespace platform::internal {

// A rectangle with elliptical corners of radii rx, ry (clamped to half the sides; 0 = square).
void RoundRectanglePath(cairo_t* cr, double x, double y, double w, double h, double rx, double ry);
// The ellipse inscribed in the rectangle.
void EllipsePath(cairo_t* cr, double x, double y, double w, double h);
// A closed path through points given as x0, y0, x1, y1, ... (an odd last value is ignored).
void PolygonPath(cairo_t* cr, const std::vector<double>& points);

// Draws the source rectangle (sx, sy, sw, sh) of an image surface of the given size scaled
// into the destination rectangle, each axis on its own. Only pixels of the source rectangle
// are sampled; parts of the source outside the picture draw nothing.
void DrawScaledSurface(cairo_t* cr, cairo_surface_t* surface, int width, int height, double dx,
                       double dy, double dw, double dh, double sx, double sy, double sw, double sh);

// A new context on cr's target with cr's transformation and clip, then moved to x, y and
// clipped to w × h there. The caller destroys it.
cairo_t* CreateClippedContext(cairo_t* cr, double x, double y, double w, double h);

}  // namespace platform::internal
