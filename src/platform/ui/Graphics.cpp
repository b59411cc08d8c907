// Graphics over cairo: shapes, text through Pango and pictures scaled from a source rectangle.
#include "platform/ui/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/Picture.h"
#include "platform/ui/internal/Fonts.h"
#include "platform/ui/internal/ScaledCopies.h"
#include "platform/ui/internal/Shapes.h"

namespace platform {

using internal::TextLayout;

// Taking a reference of its own lets the caller drop its one straight away, as Clip does. The
// settings below come after the save, so the destructor's restore undoes them too.
Graphics::Graphics(cairo_t* cr, double width, double height)
    : cr_(cairo_reference(cr)), width_(width), height_(height) {
    cairo_save(cr_);
    cairo_set_antialias(cr_, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

// The restore must come first, since the reference dropped next may be the last one. It matches
// the constructor's save only while every save made in between has been restored.
Graphics::~Graphics() {
    cairo_restore(cr_);
    cairo_destroy(cr_);
}

// The flag is kept as well as handed to cairo, because text layouts read it through LayoutOptions
// and Clip passes it on.
void Graphics::SetAntiAliased(bool on) {
    antiAliased_ = on;
    cairo_set_antialias(cr_, on ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

namespace {

// Red, green and blue go from 0–255 to cairo's 0–1, while opacity is passed as it stands. Drawing
// methods call this just before they draw, so changing color_ needs no call to cairo.
void SetSource(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.Red() / 255.0, c.Green() / 255.0, c.Blue() / 255.0, c.Opacity());
}

// A NaN size fails the comparisons with 0, and an infinite one fails isfinite.
bool Drawable(double w, double h) { return w > 0 && h > 0 && std::isfinite(w) && std::isfinite(h); }

}  // namespace

void Graphics::FillRectangle(double x, double y, double w, double h) {
    if (!Drawable(w, h)) return;
    SetSource(cr_, color_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
}

void Graphics::DrawRectangle(double x, double y, double w, double h) {
    DrawRoundRectangle(x, y, w, h, 0, 0);
}

void Graphics::ClearRectangle(double x, double y, double w, double h) {
    if (!Drawable(w, h)) return;
    // The save and restore confine the CLEAR operator to this one fill; left set, it would make
    // later drawing erase as well.
    cairo_save(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Graphics::FillRoundRectangle(double x, double y, double w, double h, double aw, double ah) {
    if (!Drawable(w, h)) return;
    SetSource(cr_, color_);
    cairo_new_path(cr_);
    // The path takes radii, so the corner diameters are halved.
    internal::RoundRectanglePath(cr_, x, y, w, h, aw / 2, ah / 2);
    cairo_fill(cr_);
}

void Graphics::DrawRoundRectangle(double x, double y, double w, double h, double aw, double ah) {
    double pen = penSize_;
    // Written as !(pen > 0) so that a NaN pen is refused along with zero and negative ones.
    if (!Drawable(w, h) || !(pen > 0)) return;
    SetSource(cr_, color_);
    cairo_new_path(cr_);
    // With a pen of 5 on a width of 10 the two sides meet, so the shape is filled; a pen of 4
    // still leaves a gap of 2 and is stroked below.
    if (pen * 2 >= w || pen * 2 >= h) {
        // The outline covers the whole shape.
        internal::RoundRectanglePath(cr_, x, y, w, h, aw / 2, ah / 2);
        cairo_fill(cr_);
        return;
    }
    // The stroke runs half a pen inside the edge so that it lies wholly within the rectangle.
    double inset = pen / 2;
    // For x 0, width 10 and pen 2 the path runs from 1 to 9 and the stroke covers 0 to 10. The
    // corner radius shrinks by the same inset, so a diameter of 8 gives a path radius of 3 and an
    // outer edge of 4; max stops it going below 0 when the pen is wider than the corner.
    internal::RoundRectanglePath(cr_, x + inset, y + inset, w - pen, h - pen,
                                 std::max(0.0, aw / 2 - inset), std::max(0.0, ah / 2 - inset));
    cairo_set_line_width(cr_, pen);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr_);
}

void Graphics::FillOval(double x, double y, double w, double h) {
    if (!Drawable(w, h)) return;
    SetSource(cr_, color_);
    cairo_new_path(cr_);
    internal::EllipsePath(cr_, x, y, w, h);
    cairo_fill(cr_);
}

void Graphics::DrawOval(double x, double y, double w, double h) {
    double pen = penSize_;
    if (!Drawable(w, h) || !(pen > 0)) return;
    SetSource(cr_, color_);
    cairo_new_path(cr_);
    // As with the rectangle outline, a pen that would close the middle fills the oval instead.
    if (pen * 2 >= w || pen * 2 >= h) {
        internal::EllipsePath(cr_, x, y, w, h);
        cairo_fill(cr_);
        return;
    }
    // The path is moved in by half a pen on each side, which keeps the stroke's outer edge on the
    // given bounds.
    internal::EllipsePath(cr_, x + pen / 2, y + pen / 2, w - pen, h - pen);
    cairo_set_line_width(cr_, pen);
    cairo_stroke(cr_);
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2) {
    double pen = penSize_;
    if (!(pen > 0)) return;
    SetSource(cr_, color_);
    cairo_new_path(cr_);
    // The pen hangs right and below the path, as with outlines, so a 1-px line at whole
    // coordinates covers whole pixels.
    cairo_move_to(cr_, x1 + pen / 2, y1 + pen / 2);
    // From (0, 0) to (5, 0) with pen 1 the path runs from 0.5 to 5.5 at height 0.5. The square
    // caps add half a pen at each end, so the line covers x 0 to 6 and y 0 to 1, the end point's
    // pixel included.
    cairo_line_to(cr_, x2 + pen / 2, y2 + pen / 2);
    cairo_set_line_width(cr_, pen);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    cairo_stroke(cr_);
}

void Graphics::FillPolygon(const std::vector<double>& points) {
    // Six numbers are three points, the fewest that enclose an area; an outline, below, makes do
    // with two.
    if (points.size() < 6) return;
    SetSource(cr_, color_);
    cairo_new_path(cr_);
    internal::PolygonPath(cr_, points);
    cairo_fill(cr_);
}

void Graphics::DrawPolygon(const std::vector<double>& points) {
    double pen = penSize_;
    if (points.size() < 4 || !(pen > 0)) return;
    SetSource(cr_, color_);
    cairo_new_path(cr_);
    internal::PolygonPath(cr_, points);
    cairo_set_line_width(cr_, pen);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr_);
}

namespace {

TextLayout::Options LayoutOptions(bool underline, bool antialias, double wrapWidth) {
    TextLayout::Options o;
    o.underline = underline;
    o.antialias = antialias;
    // A zero, negative, infinite or NaN width becomes 0, which means no wrapping.
    o.wrapWidth = wrapWidth > 0 && std::isfinite(wrapWidth) ? wrapWidth : 0;
    return o;
}

}  // namespace

double Graphics::TextWidth(const std::string& s) {
    auto font = internal::MakeFontDescription(fontName_, fontSize_, bold_, italic_);
    // Measuring passes no cairo context but uses the same font and options as DrawText.
    TextLayout layout(nullptr, s, font.get(), LayoutOptions(underline_, antiAliased_, 0));
    return layout.Width();
}

double Graphics::TextHeight() {
    auto font = internal::MakeFontDescription(fontName_, fontSize_, bold_, italic_);
    TextLayout layout(nullptr, "", font.get(), LayoutOptions(underline_, antiAliased_, 0));
    return layout.Height();
}

double Graphics::TextHeight(const std::string& s, double wrapWidth) {
    if (s.empty()) return TextHeight();
    auto font = internal::MakeFontDescription(fontName_, fontSize_, bold_, italic_);
    TextLayout layout(nullptr, s, font.get(), LayoutOptions(underline_, antiAliased_, wrapWidth));
    return layout.Height();
}

double Graphics::TextAscent() {
    auto font = internal::MakeFontDescription(fontName_, fontSize_, bold_, italic_);
    TextLayout layout(nullptr, "", font.get(), LayoutOptions(underline_, antiAliased_, 0));
    return layout.Baseline();
}

void Graphics::DrawText(const std::string& s, double x, double y, double wrapWidth, bool condense) {
    if (s.empty()) return;
    auto font = internal::MakeFontDescription(fontName_, fontSize_, bold_, italic_);
    SetSource(cr_, color_);
    cairo_new_path(cr_);
    // Without a positive wrap width there is nothing to squeeze to, so condense is ignored and the
    // text takes the ordinary path below.
    if (condense && wrapWidth > 0) {
        // One line, squeezed horizontally to the wrap width when it is wider.
        TextLayout layout(cr_, s, font.get(), LayoutOptions(underline_, antiAliased_, 0));
        double w = layout.Width();
        if (w <= wrapWidth) {
            layout.DrawAtBaseline(cr_, x, y);
            return;
        }
        cairo_save(cr_);
        // Moving the origin to the text's start before scaling keeps x itself from being scaled.
        // Text 200 wide with a wrap width of 150 is drawn at 0.75 of its width and at full height.
        cairo_translate(cr_, x, y);
        cairo_scale(cr_, wrapWidth / w, 1);
        layout.DrawAtBaseline(cr_, 0, 0);
        cairo_restore(cr_);
        return;
    }
    TextLayout layout(cr_, s, font.get(), LayoutOptions(underline_, antiAliased_, wrapWidth));
    layout.DrawAtBaseline(cr_, x, y);
}

void Graphics::DrawPicture(const Ref<Picture>& p, double x, double y) {
    Picture& picture = p.Get();
    DrawPicture(p, x, y, picture.Width(), picture.Height(), 0, 0, picture.Width(),
                picture.Height());
}

void Graphics::DrawPicture(const Ref<Picture>& p, double dx, double dy, double dw, double dh,
                           double sx, double sy, double sw, double sh) {
    Picture& picture = p.Get();
    int w = picture.Width(), h = picture.Height();
    // Only the exact whole picture qualifies; a partial source rectangle is scaled from the full
    // surface below. DrawnCopy returns null when a copy is not worthwhile, and that falls through
    // as well.
    if (sx == 0 && sy == 0 && sw == w && sh == h) {
        // A whole picture shrunk into a control: draw its copy already at this size.
        if (cairo_surface_t* copy = picture.DrawnCopy(dw, dh)) {
            // The source rectangle has the destination's size, so the copy is not scaled a second
            // time.
            internal::DrawScaledSurface(cr_, copy, cairo_image_surface_get_width(copy),
                                        cairo_image_surface_get_height(copy), dx, dy, dw, dh, 0, 0,
                                        dw, dh);
            // DrawnCopy hands over a reference, which has to be released here before returning.
            cairo_surface_destroy(copy);
            return;
        }
    }
    // For a picture opened with OpenWhenUsed, Surface() decodes the whole of it on first use,
    // which the copy above can avoid.
    internal::DrawScaledSurface(cr_, picture.Surface(), w, h, dx, dy, dw, dh, sx, sy, sw, sh);
}

Ref<Graphics> Graphics::Clip(double x, double y, double w, double h) {
    // Negative sizes become 0, for the clip and for the new context's Width and Height alike.
    cairo_t* sub = internal::CreateClippedContext(cr_, x, y, std::max(0.0, w), std::max(0.0, h));
    auto g = New<Graphics>(sub, std::max(0.0, w), std::max(0.0, h));
    cairo_destroy(sub);  // the Graphics holds its own reference
    g->color_ = color_;
    g->penSize_ = penSize_;
    // Goes through the setter, since the new cairo context has to be told too; the other settings
    // are plain fields read at each draw.
    g->SetAntiAliased(antiAliased_);
    g->fontName_ = fontName_;
    g->fontSize_ = fontSize_;
    g->bold_ = bold_;
    g->italic_ = italic_;
    g->underline_ = underline_;
    // Sharing the writer keeps the picture's scaled copies held off until the last context drawing
    // into it is gone, even if this one goes first.
    g->writer_ = writer_;
    return g;
}

}  // namespace platform
