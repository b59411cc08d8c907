// The pictures the program's folder ships for the catalog: the fallback cover "Catalog/zvc"
// and the 22 stock genre cards "Genre Images/default1" … "default22", all JPEG. A stock card
// stands for whichever genre draws it, so it names none: each is a motif of its own on a
// palette of its own.
#include <cmath>
#include <cstdint>
#include <string>

#include "Artwork.h"
#include "Draw.h"

namespace artwork {
namespace {

// Builds the list of JPEG pictures, each entry holding a name, a size and a function that paints
// on a cairo context. After the fallback cover, ProgramFolderArt walks the kCards table; a card's
// painter lays an opaque gradient, calls the table's motif function and darkens the corners last,
// so the call order is also the layering. Motifs measure mostly in fractions of the given size and
// take their colours mainly from the card's palette. They share one context, so a motif that
// rotates, scales or clips must restore it before returning, or the corner shading would be
// displaced.
constexpr int kCardSize = 400;
constexpr int kCoverSize = 300;

// Besides its size, this is the whole input of a motif. The backdrop colours are reused inside
// some motifs, as when Vinyl paints its spindle hole in `to`, so changing them can alter more than
// the background.
struct Palette {
    Rgb from, to;  // the backdrop, top left to bottom right
    Rgb ink;       // the motif
    Rgb accent;    // its second colour
};

// ---- shared pieces ----

void Backdrop(cairo_t* cr, double w, double h, const Palette& p) {
    // The gradient axis is steeper than the diagonal, so the corners differ. On a 400 card it runs
    // to (240, 400): the top right corner lies 0.44 along it and the bottom left 0.74, while the
    // bottom right falls past the end and takes `to` unchanged, because cairo pads a gradient by
    // default.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w * 0.6, h);
    cairo_pattern_add_color_stop_rgb(g, 0, p.from.r, p.from.g, p.from.b);
    cairo_pattern_add_color_stop_rgb(g, 1, p.to.r, p.to.g, p.to.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference since cairo_set_source, so this gives up only the one
    // created here; leaving it out would leak a pattern for each picture.
    cairo_pattern_destroy(g);
}

// Darkened corners, so every card sits well beside the others on the dark window.
void Vignette(cairo_t* cr, double w, double h) {
    // The black starts at a quarter of the width from the centre and would reach 0.45 at three
    // quarters. On a 400 card the middle of an edge is 200 away and gets about 0.23, while a
    // corner is 283 away and gets about 0.41.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(w / 2, h / 2, w * 0.25, w / 2, h / 2, w * 0.75);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.45);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Adds the circle to the current path without painting it. The new sub-path matters because
// cairo_arc otherwise draws a line from the current point to the start of the arc.
void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void FillCircle(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    Circle(cr, cx, cy, r);
    SetColor(cr, c);
    cairo_fill(cr);
}

void StrokeCircle(cairo_t* cr, double cx, double cy, double r, Rgb c, double width) {
    Circle(cr, cx, cy, r);
    SetColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Replaces the opacity instead of multiplying it, so the alpha already in `c` is lost.
Rgb Alpha(Rgb c, double a) { return {c.r, c.g, c.b, a}; }

// The same numbers on every run, so a card is drawn the same each time.
struct Sequence {
    // The seed, then the last value produced. Each motif that needs numbers makes its own
    // Sequence, so the result depends on the seed and on how many calls came before.
    std::uint32_t state;
    double Next() {
        // Unsigned arithmetic wraps at 2^32, which the generator relies on. The low eight bits are
        // dropped because they repeat soonest, and dividing the other 24 by 2^24 gives a value
        // from 0 up to but not including 1. Seed 13 gives about 0.241 first.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / static_cast<double>(1u << 24);
    }
};

// ---- the motifs, each on a card of w × h ----

void Vinyl(cairo_t* cr, double w, double h, const Palette& p) {
    // On a 400 card the centre is (240, 232) and the radius 200, so the record deliberately runs
    // past the right and bottom edges.
    const double cx = w * 0.6, cy = h * 0.58, r = w * 0.5;
    FillCircle(cr, cx + w * 0.02, cy + h * 0.03, r, Alpha(Hex(0x000000), 0.35));
    FillCircle(cr, cx, cy, r, Hex(0x101114));
    // Grooves begin at 0.36 r, just outside the label drawn later at 0.32 r. On a 400 card they
    // are about 7 apart, and the remainder by 3 makes their opacity cycle through roughly 0.05,
    // 0.067 and 0.083, which keeps the surface from looking even.
    for (double g = r * 0.36; g < r * 0.97; g += r * 0.035)
        StrokeCircle(cr, cx, cy, g, Alpha(p.ink, 0.05 + 0.05 * std::fmod(g, 3.0) / 3.0), 1.5);
    // Light caught by the grooves.
    for (double a : {-2.4, 0.75}) {
        // Starting at the centre turns the arc into a pie slice, since cairo_arc joins the current
        // point to its first point. The slices' tips vanish under the label, which therefore has
        // to be painted after them.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r * 0.96, a, a + 0.45);
        cairo_close_path(cr);
        SetColor(cr, Alpha(p.ink, 0.10));
        cairo_fill(cr);
    }
    FillCircle(cr, cx, cy, r * 0.32, p.accent);
    StrokeCircle(cr, cx, cy, r * 0.24, Alpha(p.ink, 0.6), 2);
    FillCircle(cr, cx, cy, r * 0.035, p.to);
}

void Equalizer(cairo_t* cr, double w, double h, const Palette& p) {
    // Lit segments in each bar. The tallest has 13, which is the divisor of the colour weight
    // below, and the loop's 9 is the length of this array; a change here has to be carried to
    // both.
    const int levels[] = {5, 8, 11, 7, 13, 10, 6, 9, 4};
    // Nine bars at a pitch of 0.085 w end at 0.876 w, so the right margin nearly equals the left
    // one: 49.6 against 48 on a 400 card.
    const double left = w * 0.12, barW = w * 0.076, gap = w * 0.009;
    const double seg = h * 0.042, bottom = h * 0.86;
    for (int i = 0; i < 9; ++i) {
        const double x = left + i * (barW + gap);
        for (int s = 0; s < levels[i]; ++s) {
            RoundedRect(cr, x, bottom - (s + 1) * seg, barW, seg * 0.72, 3);
            SetColor(cr, Mix(p.ink, p.accent, s / 13.0));
            cairo_fill(cr);
        }
        // The peak marker floats above its bar. Its top is two segments above the bar's end and it
        // is 0.4 of a segment high, so 1.6 segments stay dark between them.
        RoundedRect(cr, x, bottom - (levels[i] + 2) * seg, barW, seg * 0.4, 2);
        SetColor(cr, Alpha(p.ink, 0.8));
        cairo_fill(cr);
    }
}

void Waves(cairo_t* cr, double w, double h, const Palette& p) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 7; ++k) {
        // Later waves swing wider and have more cycles but are thinner and fainter. From k = 0 to
        // 6 the amplitude goes from 0.05 h to 0.2 h, the cycles from 1.5 to 3, the opacity from
        // 0.9 to 0.3 and the line width from 7 to 2.8.
        const double amp = h * (0.05 + 0.025 * k), phase = k * 0.7, y0 = h * 0.5;
        const double cycles = 1.5 + 0.25 * k;
        cairo_move_to(cr, 0, y0 + amp * std::sin(phase));
        // Eighty straight pieces stand in for the curve. The busiest wave has 3 cycles, so it
        // still gets about 27 pieces a cycle; many more cycles would show corners.
        for (int i = 1; i <= 80; ++i) {
            const double x = w * i / 80.0;
            cairo_line_to(cr, x, y0 + amp * std::sin(phase + cycles * 2 * M_PI * i / 80.0));
        }
        SetColor(cr, Alpha(Mix(p.ink, p.accent, k / 6.0), 0.9 - k * 0.1));
        cairo_set_line_width(cr, 7 - k * 0.7);
        cairo_stroke(cr);
    }
}

void SpeakerCone(cairo_t* cr, double w, double h, const Palette& p) {
    const double cx = w / 2, cy = h / 2, r = w * 0.4;
    FillCircle(cr, cx, cy, r * 1.08, Alpha(Hex(0x000000), 0.5));
    StrokeCircle(cr, cx, cy, r, p.accent, w * 0.05);
    // The bright inner circle sits 0.2 r above the centre, which makes the cone look lit from
    // above. It must stay inside the outer circle, as it does here (0.2 + 0.1 < 1), because cairo
    // leaves part of the plane unpainted otherwise.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy - r * 0.2, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(g, 0, p.ink.r, p.ink.g, p.ink.b);
    cairo_pattern_add_color_stop_rgb(g, 1, p.to.r * 0.5, p.to.g * 0.5, p.to.b * 0.5);
    // The cone's radius of 0.95 r overlaps the ring's inner edge, which lies at 0.9375 r, so no
    // gap shows between them.
    Circle(cr, cx, cy, r * 0.95);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (double f : {0.55, 0.7, 0.85}) StrokeCircle(cr, cx, cy, r * f, Alpha(p.to, 0.25), 2);
    FillCircle(cr, cx, cy, r * 0.22, Mix(p.accent, Hex(0x000000), 0.3));
    FillCircle(cr, cx - r * 0.06, cy - r * 0.07, r * 0.08, Alpha(Hex(0xFFFFFF), 0.25));
}

void PianoKeys(cairo_t* cr, double w, double h, const Palette& p) {
    cairo_save(cr);
    // The keyboard is laid out around the origin and turned about the card's centre, so the
    // coordinates below are upright ones and may be negative.
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.38);
    // Eighteen keys of 0.11 w run from -0.95 w to 1.03 w. The turned card reaches only about 0.65
    // w either way along the row, so both ends of the keyboard stay out of sight.
    const double keyW = w * 0.11, keyH = h * 0.62, left = -w * 0.95;
    for (int i = 0; i < 18; ++i) {
        RoundedRect(cr, left + i * keyW, -keyH / 2, keyW - 3, keyH, 4);
        SetColor(cr, Mix(p.ink, Hex(0xFFFFFF), 0.6));
        cairo_fill(cr);
    }
    // Index i stands for the joint after white key i, so 18 white keys leave 17 joints. The black
    // keys come in a second pass because they lie across two white ones.
    for (int i = 0; i < 17; ++i) {
        const int n = i % 7;
        if (n == 2 || n == 6) continue;  // no black key between E-F and B-C
        // The key spans from 0.32 of a key width before the joint to 0.28 after it. The slight
        // shift left centres it near the 3-unit gap, which belongs to the left-hand key.
        RoundedRect(cr, left + (i + 1) * keyW - keyW * 0.32, -keyH / 2, keyW * 0.6, keyH * 0.6, 3);
        SetColor(cr, Hex(0x111217));
        cairo_fill(cr);
    }
    RoundedRect(cr, left, -keyH / 2 - h * 0.05, keyW * 18, h * 0.05, 2);
    SetColor(cr, p.accent);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Notes(cairo_t* cr, double w, double h, const Palette& p) {
    struct Place {
        double x, y, size, angle, alpha;
    };
    const Place places[] = {{0.5, 0.5, 0.55, -0.1, 1.0},
                            {0.2, 0.22, 0.22, 0.3, 0.55},
                            {0.8, 0.2, 0.18, -0.4, 0.45},
                            {0.16, 0.8, 0.2, -0.2, 0.5},
                            {0.84, 0.78, 0.24, 0.25, 0.6}};
    // Picks out the large middle note, which must stay first in the table: it gets the ink colour
    // and the others get the accent.
    bool first = true;
    for (const Place& pl : places) {
        cairo_save(cr);
        cairo_translate(cr, w * pl.x, h * pl.y);
        cairo_rotate(cr, pl.angle);
        // The glyph is centred on the translated origin, so the turn above spins the note on the
        // spot.
        BeginGlyph(cr, 0, 0, w * pl.size);
        GlyphNote(cr, Alpha(first ? p.ink : p.accent, pl.alpha));
        // Two restores for two saves: the first ends BeginGlyph, the second undoes the translation
        // and turn of this note. With one missing, the next note would be placed relative to this
        // one.
        cairo_restore(cr);
        cairo_restore(cr);
        first = false;
    }
}

void Headphones(cairo_t* cr, double w, double h, const Palette& p) {
    const double cx = w / 2, cy = h * 0.55, r = w * 0.3;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // With y pointing down, angles grow clockwise and 1.5 pi is the top, so this sweep passes over
    // the head. It needs an empty path, or a line would be drawn from the old point to the arc.
    cairo_arc(cr, cx, cy, r, M_PI * 1.05, M_PI * 1.95);
    SetColor(cr, p.ink);
    cairo_set_line_width(cr, w * 0.05);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r - w * 0.04, M_PI * 1.1, M_PI * 1.9);
    SetColor(cr, Alpha(p.accent, 0.8));
    cairo_set_line_width(cr, w * 0.015);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        const double x = cx + side * r;
        RoundedRect(cr, x - w * 0.08, cy - h * 0.02, w * 0.16, h * 0.3, w * 0.07);
        SetColor(cr, p.accent);
        cairo_fill(cr);
        RoundedRect(cr, x - w * 0.05 + side * w * 0.04, cy + h * 0.02, w * 0.06, h * 0.22,
                    w * 0.03);
        SetColor(cr, Alpha(p.ink, 0.85));
        cairo_fill(cr);
    }
}

void Cassette(cairo_t* cr, double w, double h, const Palette& p) {
    const double x = w * 0.12, y = h * 0.25, cw = w * 0.76, ch = h * 0.5;
    // The shadow is the shell's own shape moved by fixed units, not by a fraction of the card.
    // Everything after it is painted back to front: shell, label, window, reels and the foot.
    RoundedRect(cr, x + 6, y + 8, cw, ch, 14);
    SetColor(cr, Alpha(Hex(0x000000), 0.35));
    cairo_fill(cr);
    RoundedRect(cr, x, y, cw, ch, 14);
    SetColor(cr, p.accent);
    cairo_fill(cr);
    RoundedRect(cr, x + cw * 0.07, y + ch * 0.1, cw * 0.86, ch * 0.56, 8);
    SetColor(cr, Mix(p.ink, Hex(0xFFFFFF), 0.4));
    cairo_fill(cr);
    RoundedRect(cr, x + cw * 0.25, y + ch * 0.26, cw * 0.5, ch * 0.26, ch * 0.13);
    SetColor(cr, Hex(0x1A1B20));
    cairo_fill(cr);
    for (double fx : {0.34, 0.66}) {
        // 0.39 is the middle of the window, which spans 0.26 to 0.52 of the shell's height. The
        // reel's radius of 0.1 stays within the window's half height of 0.13.
        const double rx = x + cw * fx, ry = y + ch * 0.39;
        FillCircle(cr, rx, ry, ch * 0.1, Mix(p.ink, Hex(0xFFFFFF), 0.2));
        for (int t = 0; t < 6; ++t) {
            // Six dots, 60 degrees apart, form the teeth inside the reel.
            const double a = t * M_PI / 3;
            FillCircle(cr, rx + std::cos(a) * ch * 0.06, ry + std::sin(a) * ch * 0.06, ch * 0.016,
                       Hex(0x1A1B20));
        }
    }
    // A trapezium standing on the shell's bottom edge. It begins at 0.78 of the height, below the
    // label, which ends at 0.66.
    Polygon(cr, {x + cw * 0.2, y + ch, x + cw * 0.27, y + ch * 0.78, x + cw * 0.73, y + ch * 0.78,
                 x + cw * 0.8, y + ch});
    SetColor(cr, Mix(p.accent, Hex(0x000000), 0.25));
    cairo_fill(cr);
}

void Microphone(cairo_t* cr, double w, double h, const Palette& p) {
    const double cx = w / 2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The stand, then the head on it.
    SetColor(cr, Alpha(p.ink, 0.7));
    StrokeLine(cr, cx, h * 0.62, cx, h * 0.86, w * 0.03);
    StrokeLine(cr, cx - w * 0.14, h * 0.88, cx + w * 0.14, h * 0.88, w * 0.035);
    // From 0.15 pi to 0.85 pi the arc passes through 0.5 pi, the lowest point when y points down,
    // so it cradles the head from below.
    cairo_arc(cr, cx, h * 0.42, w * 0.17, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, w * 0.025);
    cairo_stroke(cr);
    RoundedRect(cr, cx - w * 0.12, h * 0.12, w * 0.24, h * 0.42, w * 0.12);
    SetColor(cr, p.accent);
    // The outline is kept because the clip below uses the same path.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The grille lines overshoot the head on purpose and the clip trims them to its rounded
    // outline. Saving first lets the restore lift the clip before the band, which is wider than
    // the head, is drawn.
    cairo_clip(cr);
    SetColor(cr, Alpha(p.ink, 0.35));
    for (double y = h * 0.14; y < h * 0.54; y += h * 0.028)
        StrokeLine(cr, cx - w * 0.13, y, cx + w * 0.13, y, 1.6);
    for (double x = cx - w * 0.12; x < cx + w * 0.13; x += w * 0.03)
        StrokeLine(cr, x, h * 0.12, x, h * 0.54, 1.2);
    cairo_restore(cr);
    RoundedRect(cr, cx - w * 0.13, h * 0.34, w * 0.26, h * 0.04, 3);
    SetColor(cr, p.ink);
    cairo_fill(cr);
}

void GuitarHole(cairo_t* cr, double w, double h, const Palette& p) {
    const double cx = w * 0.5, cy = h * 0.46, r = w * 0.27;
    // Four rings of alternating colour and width around the hole: on a 400 card the hole's radius
    // is 108 and the rings lie at 120, 128.8, 137.6 and 146.4.
    for (int k = 0; k < 4; ++k)
        StrokeCircle(cr, cx, cy, r + w * (0.03 + 0.022 * k), Alpha(k % 2 ? p.accent : p.ink, 0.7),
                     k % 2 ? 3 : 6);
    FillCircle(cr, cx, cy, r, Hex(0x0B0A0C));
    // Six strings over the hole, thicker to the left, down to the bridge.
    for (int s = 0; s < 6; ++s) {
        const double x = cx - w * 0.1 + s * w * 0.04;
        SetColor(cr, Mix(p.ink, Hex(0xFFFFFF), 0.3));
        StrokeLine(cr, x, 0, x, h * 0.86, 3.2 - s * 0.4);
    }
    // Drawn last so that it hides the string ends: the strings stop at 0.86 h and the bridge
    // covers 0.84 h to 0.90 h.
    RoundedRect(cr, cx - w * 0.17, h * 0.84, w * 0.34, h * 0.06, 5);
    SetColor(cr, Hex(0x141012));
    cairo_fill(cr);
}

void Sunburst(cairo_t* cr, double w, double h, const Palette& p) {
    // The centre lies below the card's bottom edge, so only the upper part of the sun and rays is
    // seen.
    const double cx = w / 2, cy = h * 1.05;
    for (int i = 0; i < 18; ++i) {
        // The upper half circle is split into 18 steps of 10 degrees, with a ray filling the first
        // 5 of each. The rays are 1.2 w long; on a 400 card that is 480, enough to pass the top
        // corners at about 465.
        const double a0 = M_PI + i * M_PI / 18, a1 = a0 + M_PI / 36;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, w * 1.2, a0, a1);
        cairo_close_path(cr);
        SetColor(cr, Alpha(p.ink, 0.16));
        cairo_fill(cr);
    }
    FillCircle(cr, cx, cy, w * 0.42, Alpha(p.accent, 0.9));
    FillCircle(cr, cx, cy, w * 0.3, Alpha(p.ink, 0.9));
}

void Spotlights(cairo_t* cr, double w, double h, const Palette& p) {
    const double xs[] = {0.18, 0.5, 0.82};
    for (int i = 0; i < 3; ++i) {
        const double x = w * xs[i], spread = w * 0.22;
        // The gradient is made anew for each beam because the middle one uses a different colour.
        // It ends where the beam does, fading from 0.75 to 0.05 opacity.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h * 0.85);
        const Rgb c = i == 1 ? p.ink : p.accent;
        cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0.75);
        cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.05);
        // A beam widens from 0.03 w to 0.22 w either side of its axis. The axes are 0.32 w apart,
        // so neighbours overlap in their lower part and look brighter there.
        Polygon(cr,
                {x - w * 0.03, 0.0, x + w * 0.03, 0.0, x + spread, h * 0.85, x - spread, h * 0.85});
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.86);
    // Flattens the circle into the pool of light on the floor: on a 400 card, 180 wide by 32.4
    // high from centre to edge.
    cairo_scale(cr, 1, 0.18);
    FillCircle(cr, 0, 0, w * 0.45, Alpha(p.ink, 0.35));
    cairo_restore(cr);
}

void Mosaic(cairo_t* cr, double w, double, const Palette& p) {
    // One number is drawn for each triangle, 72 in total, in row, column, half order. Reordering
    // the loops would rearrange the colours even with the same seed.
    Sequence seq{13};
    const int n = 6;
    // The cell side comes from the width alone and serves for rows too, so the pattern fills the
    // card only while it is square.
    const double s = w / n;
    for (int row = 0; row < n; ++row)
        for (int col = 0; col < n; ++col)
            for (int half = 0; half < 2; ++half) {
                const double x = col * s, y = row * s, t = seq.Next();
                // The cell is cut from its top right to its bottom left corner, and the two halves
                // share that edge.
                if (half == 0)
                    Polygon(cr, {x, y, x + s, y, x, y + s});
                else
                    Polygon(cr, {x + s, y, x + s, y + s, x, y + s});
                // Below 0.5 the number itself is the weight; from 0.5 on it is lowered by 0.3,
                // giving weights from 0.2 to just under 0.7. The first cell's 0.241 therefore
                // takes the `from` and ink pair.
                const Rgb c = t < 0.5 ? Mix(p.from, p.ink, t) : Mix(p.to, p.accent, t - 0.3);
                SetColor(cr, Alpha(c, 0.9));
                cairo_fill(cr);
            }
}

void Waveform(cairo_t* cr, double w, double h, const Palette& p) {
    Sequence seq{7};
    const int bars = 34;
    const double step = w * 0.84 / bars, cy = h / 2;
    for (int i = 0; i < bars; ++i) {
        // The half step samples the middle of each bar, which makes the envelope symmetric and
        // keeps the outer bars above zero.
        const double envelope = std::sin(M_PI * (i + 0.5) / bars);
        // The random share varies from 0.45 to 1 of the envelope. On a 400 card the shortest
        // possible bar is about 6.3 high, still more than the two corner radii of 2.96 that have
        // to fit in it.
        const double a = h * 0.38 * envelope * (0.45 + 0.55 * seq.Next());
        RoundedRect(cr, w * 0.08 + i * step, cy - a, step * 0.6, 2 * a, step * 0.3);
        SetColor(cr, Mix(p.ink, p.accent, static_cast<double>(i) / bars));
        cairo_fill(cr);
    }
    SetColor(cr, Alpha(p.ink, 0.4));
    StrokeLine(cr, w * 0.04, cy, w * 0.96, cy, 1.5);
}

void Drum(cairo_t* cr, double w, double h, const Palette& p) {
    const double cx = w / 2, cy = h / 2, r = w * 0.34;
    FillCircle(cr, cx + 5, cy + 7, r * 1.12, Alpha(Hex(0x000000), 0.4));
    FillCircle(cr, cx, cy, r * 1.1, p.accent);
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5;
        // The lugs straddle the shell's edge. Their inner side is at about 1.035 r, so the skin
        // painted afterwards with radius r does not cover them.
        FillCircle(cr, cx + std::cos(a) * r * 1.1, cy + std::sin(a) * r * 1.1, w * 0.022,
                   Mix(p.ink, Hex(0xFFFFFF), 0.5));
    }
    // Moving the inner point up and to the left makes the skin look lit from there. It is 0.42 r
    // from the centre and so inside the outer circle, which keeps the whole skin painted.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.97, 0.93);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.78, 0.72);
    Circle(cr, cx, cy, r);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Mix(p.ink, Hex(0x8A5A2B), 0.5));
    StrokeLine(cr, w * 0.1, h * 0.12, w * 0.62, h * 0.56, w * 0.03);
    StrokeLine(cr, w * 0.9, h * 0.14, w * 0.42, h * 0.58, w * 0.03);
}

void Staff(cairo_t* cr, double w, double h, const Palette& p) {
    auto lineY = [&](int line, double x) {
        return h * 0.36 + line * h * 0.06 + h * 0.06 * std::sin(x / w * 2 * M_PI);
    };
    for (int line = 0; line < 5; ++line) {
        cairo_move_to(cr, 0, lineY(line, 0));
        for (int i = 1; i <= 60; ++i) cairo_line_to(cr, w * i / 60.0, lineY(line, w * i / 60.0));
        SetColor(cr, Alpha(p.ink, 0.55));
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    const double xs[] = {0.16, 0.32, 0.48, 0.64, 0.8};
    const int steps[] = {3, 1, 4, 2, 0};
    for (int i = 0; i < 5; ++i) {
        // A step is half the line spacing, counted down from the top line: even steps sit on a
        // line and odd ones in a space, so 3 is the space below the second line.
        const double x = w * xs[i], y = lineY(0, x) + steps[i] * h * 0.03;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.35);
        // Scaling after the turn stretches the head along its tilted axis, giving a slanted oval.
        cairo_scale(cr, 1.35, 1);
        FillCircle(cr, 0, 0, h * 0.028, p.accent);
        cairo_restore(cr);
        // The transform is gone by now, so the stem stays vertical and its width is not stretched.
        SetColor(cr, p.accent);
        StrokeLine(cr, x + h * 0.034, y - h * 0.005, x + h * 0.034, y - h * 0.2, 3);
    }
}

void Horizon(cairo_t* cr, double w, double h, const Palette& p) {
    const double horizon = h * 0.58, cx = w / 2;
    cairo_save(cr);
    // The clip is the full circle, but the rectangle filled through it ends at the horizon, which
    // leaves the upper half of the sun.
    Circle(cr, cx, horizon, w * 0.3);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, horizon - w * 0.3, 0, horizon);
    cairo_pattern_add_color_stop_rgb(g, 0, p.ink.r, p.ink.g, p.ink.b);
    cairo_pattern_add_color_stop_rgb(g, 1, p.accent.r, p.accent.g, p.accent.b);
    cairo_rectangle(cr, 0, 0, w, horizon);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Bands cut out of the sun, wider towards the horizon.
    for (int k = 0; k < 5; ++k) {
        // Measured up from the horizon. On a 400 card the lowest band is 8.4 thick at y = 220 and
        // the highest 2 thick at y = 148; they cross the whole card, not just the sun.
        const double y = horizon - h * (0.03 + k * 0.045);
        cairo_rectangle(cr, 0, y, w, 2 + (4 - k) * 1.6);
        SetColor(cr, Mix(p.from, p.to, 0.7));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    SetColor(cr, Mix(p.to, Hex(0x000000), 0.35));
    cairo_fill(cr);
    SetColor(cr, Alpha(p.accent, 0.7));
    // Seventeen lines fan out from the middle: on a 400 card they are 8 apart at the horizon and
    // 80 apart at the bottom, which gives the depth. The outer ones leave through the sides.
    for (int i = -8; i <= 8; ++i)
        StrokeLine(cr, cx + i * w * 0.02, horizon, cx + i * w * 0.2, h, 1.6);
    for (int k = 1; k < 8; ++k) {
        const double y = horizon + (h - horizon) * std::pow(k / 7.0, 1.8);
        StrokeLine(cr, 0, y, w, y, 1.4);
    }
}

void Halftone(cairo_t* cr, double w, double h, const Palette& p) {
    const double step = w / 16, fx = w * 0.3, fy = h * 0.3;
    // Seventeen rows and columns, one more than the steps across, put dots on both edges of the
    // card.
    for (int row = 0; row <= 16; ++row)
        for (int col = 0; col <= 16; ++col) {
            // Odd rows move half a step so that the dots interlock.
            const double x = col * step + (row % 2 ? step / 2 : 0), y = row * step;
            const double d = std::hypot(x - fx, y - fy) / w;
            // The largest dot has 0.46 of a step as its radius, so dots in a row never touch. The
            // floor of 0.05 is needed far from the bright point: at the bottom right corner d is
            // 0.99 and the formula would give a negative radius.
            const double r = step * 0.46 * std::max(0.05, 1.0 - d * 1.1);
            FillCircle(cr, x, y, r, Alpha(Mix(p.ink, p.accent, std::min(1.0, d)), 0.9));
        }
}

void Ribbons(cairo_t* cr, double w, double h, const Palette& p) {
    for (int k = 0; k < 5; ++k) {
        const double y0 = h * (0.2 + k * 0.13), t = h * 0.07;
        // Both ends lie 10 units outside the card, which hides the ribbon's cut ends.
        cairo_move_to(cr, -10, y0);
        cairo_curve_to(cr, w * 0.35, y0 - h * 0.3, w * 0.6, y0 + h * 0.3, w + 10, y0 - h * 0.05);
        cairo_line_to(cr, w + 10, y0 - h * 0.05 + t);
        // The way back uses the same control points in reverse order, lowered by t, so the ribbon
        // has one vertical thickness throughout. Ribbons are 0.13 h apart and 0.07 h thick,
        // leaving backdrop between them.
        cairo_curve_to(cr, w * 0.6, y0 + h * 0.3 + t, w * 0.35, y0 - h * 0.3 + t, -10, y0 + t);
        cairo_close_path(cr);
        SetColor(cr, Alpha(Mix(p.ink, p.accent, k / 4.0), 0.55));
        cairo_fill(cr);
    }
}

void SpeakerBox(cairo_t* cr, double w, double h, const Palette& p) {
    const double x = w * 0.24, y = h * 0.1, bw = w * 0.52, bh = h * 0.8;
    RoundedRect(cr, x + 6, y + 8, bw, bh, 16);
    SetColor(cr, Alpha(Hex(0x000000), 0.4));
    cairo_fill(cr);
    RoundedRect(cr, x, y, bw, bh, 16);
    SetColor(cr, Mix(p.to, Hex(0x000000), 0.45));
    // Keeps the outline so the same path can be stroked as the rim.
    cairo_fill_preserve(cr);
    SetColor(cr, Alpha(p.ink, 0.35));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    const double cx = w / 2;
    // Each driver is a stack of shrinking discs, so the larger ones have to be painted first.
    FillCircle(cr, cx, y + bh * 0.2, bw * 0.14, p.accent);
    FillCircle(cr, cx, y + bh * 0.2, bw * 0.06, Mix(p.ink, Hex(0xFFFFFF), 0.3));
    FillCircle(cr, cx, y + bh * 0.64, bw * 0.36, p.accent);
    FillCircle(cr, cx, y + bh * 0.64, bw * 0.3, Mix(p.accent, Hex(0x000000), 0.45));
    FillCircle(cr, cx, y + bh * 0.64, bw * 0.11, p.ink);
}

void Turntable(cairo_t* cr, double w, double h, const Palette& p) {
    const double cx = w * 0.44, cy = h * 0.54, r = w * 0.36;
    FillCircle(cr, cx, cy, r * 1.06, Mix(p.accent, Hex(0x000000), 0.2));
    FillCircle(cr, cx, cy, r, Hex(0x121316));
    // The first groove is at 0.4 r, clear of the label of 0.3 r painted afterwards.
    for (double g = r * 0.4; g < r * 0.96; g += r * 0.05)
        StrokeCircle(cr, cx, cy, g, Alpha(p.ink, 0.08), 1.4);
    FillCircle(cr, cx, cy, r * 0.3, p.ink);
    FillCircle(cr, cx, cy, r * 0.03, Hex(0x121316));
    // The tone arm from its pivot at the top right down onto the record.
    const double px = w * 0.84, py = h * 0.18;
    FillCircle(cr, px, py, w * 0.06, Mix(p.ink, Hex(0xFFFFFF), 0.5));
    FillCircle(cr, px, py, w * 0.025, Hex(0x2A2B30));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // One path for both pieces, so the elbow is a proper join. On a 400 card the arm ends at (272,
    // 296), 125 from the record's centre: inside its radius of 144 and well outside the label.
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px - w * 0.04, py + h * 0.42);
    cairo_line_to(cr, px - w * 0.16, py + h * 0.56);
    SetColor(cr, Mix(p.ink, Hex(0xFFFFFF), 0.5));
    cairo_set_line_width(cr, w * 0.022);
    cairo_stroke(cr);
    // The cartridge is placed over the arm's end and therefore drawn after it.
    RoundedRect(cr, px - w * 0.21, py + h * 0.54, w * 0.08, h * 0.05, 3);
    SetColor(cr, p.accent);
    cairo_fill(cr);
}

void Metronome(cairo_t* cr, double w, double h, const Palette& p) {
    const double cx = w / 2;
    Polygon(cr, {cx - w * 0.1, h * 0.1, cx + w * 0.1, h * 0.1, cx + w * 0.26, h * 0.9,
                 cx - w * 0.26, h * 0.9});
    SetColor(cr, p.accent);
    cairo_fill(cr);
    Polygon(cr, {cx - w * 0.07, h * 0.16, cx + w * 0.07, h * 0.16, cx + w * 0.17, h * 0.66,
                 cx - w * 0.17, h * 0.66});
    SetColor(cr, Mix(p.accent, Hex(0x000000), 0.5));
    cairo_fill(cr);
    SetColor(cr, Alpha(p.ink, 0.6));
    for (int i = 0; i < 9; ++i) {
        const double y = h * (0.2 + i * 0.05);
        StrokeLine(cr, cx - w * 0.02, y, cx + w * 0.02, y, 2);
    }
    cairo_save(cr);
    // The origin moves to the pivot, so the arm can be drawn straight up and then leans to the
    // right by 0.32 radians. The sliding weight shares the transform and stays aligned with the
    // arm.
    cairo_translate(cr, cx, h * 0.72);
    cairo_rotate(cr, 0.32);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, p.ink);
    StrokeLine(cr, 0, 0, 0, -h * 0.62, w * 0.018);
    RoundedRect(cr, -w * 0.045, -h * 0.4, w * 0.09, h * 0.07, 4);
    cairo_fill(cr);
    cairo_restore(cr);
    // Painted after the body because it covers the body's lower edge at 0.9 h.
    RoundedRect(cr, cx - w * 0.3, h * 0.88, w * 0.6, h * 0.05, 4);
    SetColor(cr, Mix(p.accent, Hex(0x000000), 0.3));
    cairo_fill(cr);
}

using Motif = void (*)(cairo_t*, double, double, const Palette&);

// Pairs a drawing function with its colours. A plain function pointer is enough because a motif
// keeps nothing between calls.
struct Card {
    Motif motif;
    Palette palette;
};

// Position sets the file name: Vinyl is default1 and Metronome default22, so inserting or moving a
// row renames the pictures after it. The colours are in the order from, to, ink, accent. Staff
// reverses the usual scheme, with dark ink on a light backdrop.
const Card kCards[] = {
    {Vinyl, {Hex(0x0E4D5C), Hex(0x061621), Hex(0xBDEFF7), Hex(0x00AEDB)}},
    {Equalizer, {Hex(0x2B0F3A), Hex(0x0B0718), Hex(0xFF7AB6), Hex(0xFFD36E)}},
    {Waves, {Hex(0x07203F), Hex(0x020812), Hex(0x7FD8FF), Hex(0xB28CFF)}},
    {SpeakerCone, {Hex(0x5A1E0E), Hex(0x1C0804), Hex(0xFFC27A), Hex(0xE36A2E)}},
    {PianoKeys, {Hex(0x123524), Hex(0x04120B), Hex(0xF3EEDC), Hex(0x5FD38D)}},
    {Notes, {Hex(0x6E0F1F), Hex(0x22040A), Hex(0xFFEBD6), Hex(0xFF8F8F)}},
    {Headphones, {Hex(0x6B4A0C), Hex(0x1E1404), Hex(0xFFF4D8), Hex(0xF5B82E)}},
    {Cassette, {Hex(0x2C3440), Hex(0x0C0F14), Hex(0xE9EEF4), Hex(0xE2473B)}},
    {Microphone, {Hex(0x4A0E4E), Hex(0x12031A), Hex(0xF3D9FF), Hex(0xC04FD1)}},
    {GuitarHole, {Hex(0x7A4516), Hex(0x2A1406), Hex(0xF6D9A8), Hex(0x3B2110)}},
    {Sunburst, {Hex(0x8F2D56), Hex(0x2B0B2E), Hex(0xFFE0B5), Hex(0xFF8A5B)}},
    {Spotlights, {Hex(0x141838), Hex(0x05060F), Hex(0xFFF3C4), Hex(0x7AA2FF)}},
    {Mosaic, {Hex(0x0D5C4B), Hex(0x04201C), Hex(0x9FF0D0), Hex(0x1FA37F)}},
    {Waveform, {Hex(0x1B2F4F), Hex(0x070C18), Hex(0xE6F2FF), Hex(0x4DA3FF)}},
    {Drum, {Hex(0x3A1010), Hex(0x120404), Hex(0xE8D7C3), Hex(0xB3262A)}},
    {Staff, {Hex(0xE9DFC8), Hex(0xB89A6A), Hex(0x3B2A18), Hex(0x6B1E1E)}},
    {Horizon, {Hex(0x2A0D4A), Hex(0x0A0420), Hex(0xFFE066), Hex(0xFF3D8B)}},
    {Halftone, {Hex(0x003B5C), Hex(0x00121E), Hex(0xFFB347), Hex(0xFF5E3A)}},
    {Ribbons, {Hex(0x3E0A5E), Hex(0x0D0420), Hex(0x3DE0FF), Hex(0xFF4FD8)}},
    {SpeakerBox, {Hex(0x3B4A2A), Hex(0x10150A), Hex(0xE4F0C8), Hex(0x9CC24A)}},
    {Turntable, {Hex(0x52311C), Hex(0x170C06), Hex(0xF2E6D8), Hex(0xD9822B)}},
    {Metronome, {Hex(0x10394F), Hex(0x041118), Hex(0xF4F7FA), Hex(0xC7573A)}},
};

}  // namespace

ArtList ProgramFolderArt() {
    ArtList set;
    set.push_back({"Catalog/zvc", kCoverSize, kCoverSize, PaintFallbackCover, ".jpg"});
    int n = 0;
    for (const Card& card : kCards) {
        set.push_back({"Genre Images/default" + std::to_string(++n), kCardSize, kCardSize,
                       [card](cairo_t* cr, double w, double h) {
                           Backdrop(cr, w, h, card.palette);
                           card.motif(cr, w, h, card.palette);
                           // Last on purpose, so the motif is darkened towards the corners
                           // together with the backdrop.
                           Vignette(cr, w, h);
                       },
                       ".jpg"});
    }
    return set;
}

}  // namespace artwork
