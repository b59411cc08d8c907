// Window backgrounds and logos of the two interface styles, and the spinning CD's pictures.
#include <algorithm>
#include <cmath>

#include "Artwork.h"
#include "Draw.h"

namespace artwork {
namespace {

using namespace palette;

// Paints the large backgrounds, the logos and the disc faces, and adds them to the caller's list
// as name, pixel size and painter. The backgrounds start from a vertical gradient that covers the
// whole surface and build up translucent glows and lines over it, so the order of the calls
// decides the look. The logos and the front face paint no background, which leaves the rest of
// their surface clear.
constexpr int kWindowWidth = 983;
constexpr int kWindowHeight = 558;

// Paints the whole surface, not just the circle: beyond r the pattern keeps its last stop, whose
// alpha is 0, so nothing changes there. Both stops share one colour, so only the strength fades.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // cairo_set_source holds its own reference, so ours can be dropped here.
    cairo_pattern_destroy(p);
}

// Jukebox style: deep night with neon arches rising from the bottom, like a jukebox's front.
void JukeboxBackground(cairo_t* cr, double w, double h) {
    VerticalGradient(cr, w, h, Hex(0x170B55), Night);
    Glow(cr, w * 0.12, h * 0.05, w * 0.55, Hex(0xD63C8F, 0.28));
    Glow(cr, w * 0.9, h * 0.95, w * 0.5, Hex(0x00AEDB, 0.22));
    const Rgb arches[] = {Hex(0xD63C8F, 0.30), Hex(0xF5B82E, 0.18), Hex(0x00AEDB, 0.26)};
    for (int i = 0; i < 9; ++i) {
        // With y pointing down, the angles from pi to 2 pi give the upper half of a circle. The
        // centre lies below the bottom edge, so the innermost crown is at 0.53 h, and from i = 6
        // on the crowns pass above the top edge and only the flanks show.
        cairo_arc(cr, w / 2, h * 1.08, h * (0.55 + i * 0.09), M_PI, 2 * M_PI);
        SetColor(cr, arches[i % 3]);
        cairo_set_line_width(cr, i % 3 == 0 ? 5 : 2.5);
        cairo_stroke(cr);
    }
}

// Home style: a calm slate-blue room with soft out-of-focus lights.
void HomeBackground(cairo_t* cr, double w, double h) {
    VerticalGradient(cr, w, h, Hex(0x13283F), Hex(0x060B14));
    // x and y are fractions of width and height, but r is a fraction of the width, which keeps the
    // glows round.
    struct Spot {
        double x, y, r;
        Rgb c;
    };
    const Spot spots[] = {{0.18, 0.25, 0.22, Hex(0x00AEDB, 0.16)},
                          {0.78, 0.18, 0.18, Hex(0x6FD3F0, 0.10)},
                          {0.62, 0.78, 0.30, Hex(0x00AEDB, 0.12)},
                          {0.08, 0.85, 0.16, Hex(0xF5B82E, 0.08)},
                          {0.93, 0.6, 0.14, Hex(0xFFFFFF, 0.06)}};
    for (const Spot& s : spots) Glow(cr, s.x * w, s.y * h, s.r * w, s.c);
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 6; ++i) {
        const double y = h * (0.58 + i * 0.075);
        cairo_move_to(cr, 0, y);
        // The control points pull 40 up and then 40 down, which makes a shallow wave that ends 10
        // higher than it began.
        cairo_curve_to(cr, w * 0.3, y - 40, w * 0.7, y + 40, w, y - 10);
        SetColor(cr, Hex(0x6FD3F0, 0.05 + 0.012 * i));
        cairo_stroke(cr);
    }
}

void JukeboxLogo(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h * 0.42;
    // Strokes of 21, 14 and 7 lie on top of each other, widest first. Next to the letters all
    // three overlap, and their 0.16 alphas add up to about 0.41, fading outwards in steps.
    for (int i = 3; i >= 1; --i)
        TextStroke(cr, "ZELVORA", cx, cy, h * 0.56, Weight::Bold, Hex(0xD63C8F, 0.16), i * 7,
                   w * 0.92);
    TextStroke(cr, "ZELVORA", cx, cy, h * 0.56, Weight::Bold, Magenta, 3, w * 0.92);
    // Must come after the outline: the fill covers its inner half and leaves about 1.5 of the 3
    // showing. Position, size and width limit match the strokes above, so that the letters line
    // up.
    Text(cr, "ZELVORA", cx, cy, h * 0.56, Weight::Bold, Ink, w * 0.92);
    Text(cr, "J U K E B O X", cx, h * 0.86, h * 0.15, Weight::Bold, Accent);
}

void HomeLogo(cairo_t* cr, double w, double h) {
    // At 480 by 150 the radius is 60, the disc spans x 12 to 132 and the text starts at 153, with
    // 323 left for the name before it is shrunk.
    const double r = h * 0.4;
    cairo_arc(cr, r + h * 0.08, h / 2, r, 0, 2 * M_PI);
    SetColor(cr, Accent);
    cairo_fill(cr);
    BeginGlyph(cr, r + h * 0.08, h / 2, r * 1.2);
    GlyphNote(cr, Ink);
    cairo_restore(cr);
    const double left = 2 * r + h * 0.22;
    Text(cr, "Zelvora", left, h * 0.42, h * 0.5, Weight::Bold, Ink, w - left - 4, Align::Left);
    Text(cr, "HOME  MUSIC", left + 3, h * 0.82, h * 0.14, Weight::Bold, Accent, 0, Align::Left);
}

// The CD page: a spotlight on the disc in the middle of a dark stage.
void CdBackground(cairo_t* cr, double w, double h) {
    VerticalGradient(cr, w, h, Hex(0x0B1430), Night);
    Glow(cr, w / 2, h / 2, h * 0.62, Hex(0x2C5A9A, 0.55));
    cairo_set_line_width(cr, 1.2);
    for (int i = 1; i < 14; ++i) {
        // Radii grow by 26 from about 193 to 505, so the outer rings are cut off by the window.
        // Alpha falls from 0.085 to 0.025; at i = 18 it would reach 0, so a longer loop needs a
        // smaller step.
        cairo_arc(cr, w / 2, h / 2, h * 0.3 + i * 26, 0, 2 * M_PI);
        SetColor(cr, Hex(0x6FD3F0, 0.09 - i * 0.005));
        cairo_stroke(cr);
    }
}

// Back face of the spinning CD: the track's title and artist are written on it in white,
// from x 30 around a third and two thirds down, so that band stays plain.
void CdBackFace(cairo_t* cr, double w, double h) {
    VerticalGradient(cr, w, h, Hex(0x1A2C48), Hex(0x08101E));
    // The bar and stripe end at about y 22 of 300 and the lower line sits at 240, which leaves the
    // band for the written text free.
    cairo_rectangle(cr, 0, 0, w, h * 0.06);
    SetColor(cr, Accent);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h * 0.06, w, h * 0.012);
    SetColor(cr, Magenta);
    cairo_fill(cr);
    SetColor(cr, Hex(0x6FD3F0, 0.35));
    StrokeLine(cr, w * 0.1, h * 0.8, w * 0.9, h * 0.8, 1.5);
    Text(cr, "ZELVORA", w / 2, h * 0.88, h * 0.05, Weight::Bold, Hex(0x9FB3C8));
}

void CdFrontFace(cairo_t* cr, double w, double h) {
    // The disc has radius 49 in a box of 100, so it nearly touches the edges, and the corners stay
    // transparent.
    BeginGlyph(cr, w / 2, h / 2, std::min(w, h));
    GlyphDisc(cr, Accent);
    cairo_restore(cr);
}

}  // namespace

// The names are keys that the tool checks against the program's, so a renamed entry is a changed
// picture name.
void AddBackdrops(ArtList& list) {
    list.push_back({"Jukebox", kWindowWidth, kWindowHeight, JukeboxBackground});
    list.push_back({"Home", kWindowWidth, kWindowHeight, HomeBackground});
    list.push_back({"JukeboxLogo", 480, 150, JukeboxLogo});
    list.push_back({"HomeLogo", 480, 150, HomeLogo});
    list.push_back({"CDback", kWindowWidth, kWindowHeight, CdBackground});
    list.push_back({"Back1", 300, 300, CdBackFace});
    list.push_back({"folder", 300, 300, CdFrontFace});
}

}  // namespace artwork
