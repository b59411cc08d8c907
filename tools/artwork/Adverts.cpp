// The three built-in adverts (full window) and the two built-in covers, all opaque.
#include <cmath>
#include <string>

#include "Artwork.h"
#include "Draw.h"

namespace artwork {
namespace {

using namespace palette;

// Paints five fixed pictures with cairo and adds them to the caller's list as name, pixel size and
// painter function, so nothing is drawn until the list's user calls a painter. Each painter lays
// down a corner-to-corner gradient first, then its artwork, then the text on top, and takes its
// positions mostly as fractions of the size it is given. Shapes are drawn between BeginGlyph and a
// cairo_restore, which must stay paired, since the painters draw on in window coordinates
// afterwards.
constexpr int kWindowWidth = 983;
constexpr int kWindowHeight = 558;

void DiagonalGradient(cairo_t* cr, double w, double h, Rgb from, Rgb to) {
    // The axis runs from (0, 0) to (w, h), so GradientAt has to project onto that same axis to
    // give matching colours.
    FillLinearGradient(cr, w, h, w, h, from, to);
}

// The colour DiagonalGradient gives at (x, y), for what shows through a disc's hole.
Rgb GradientAt(double w, double h, Rgb from, Rgb to, double x, double y) {
    // Projects the point onto the diagonal: (0, 0) gives 0, (w, h) gives 1 and the middle 0.5. For
    // Advert1's disc at 0.78 w and 0.5 h of 983 by 558 it gives about 0.71.
    return Mix(from, to, (x * w + y * h) / (w * w + h * h));
}

// Heading, sub-line and an accent bar on the left half of an advert.
void Headline(cairo_t* cr, double h, const char* line1, const char* line2, const char* sub,
              Rgb accent) {
    // The text column ends at x 534, left of the chart in Advert3, which starts near 619. Longer
    // lines are shrunk by Text to fit 470.
    const double left = 64, width = 470;
    Text(cr, line1, left, h * 0.30, 66, Weight::Bold, Ink, width, Align::Left);
    Text(cr, line2, left, h * 0.45, 66, Weight::Bold, accent, width, Align::Left);
    RoundedRect(cr, left, h * 0.56, 120, 10, 5);
    SetColor(cr, accent);
    cairo_fill(cr);
    Text(cr, sub, left, h * 0.67, 27, Weight::Normal, Hex(0xC9D6E3), width, Align::Left);
    Text(cr, "ZELVORA", left, h * 0.88, 22, Weight::Bold, Hex(0x8FA3B8), 0, Align::Left);
}

void Advert1(cairo_t* cr, double w, double h) {
    const Rgb from = Hex(0x07103A), to = Hex(0x00506E);
    DiagonalGradient(cr, w, h, from, to);
    const double x = w * 0.78, y = h * 0.5;
    // The glyph box stays in force until the cairo_restore below, and Headline needs plain window
    // coordinates again.
    BeginGlyph(cr, x, y, h * 0.74);
    // A hole colour with some alpha makes GlyphDisc paint the hole instead of erasing it, so the
    // advert stays opaque there.
    GlyphDisc(cr, Magenta, GradientAt(w, h, from, to, x, y));
    cairo_restore(cr);
    Headline(cr, h, "Your music.", "Your night.", "Touch the screen, pick the next song", Accent);
}

void Advert2(cairo_t* cr, double w, double h) {
    DiagonalGradient(cr, w, h, Hex(0x2A0838), Hex(0x0B0220));
    // A fan of record sleeves on the right.
    const Rgb sleeves[] = {Accent, Gold, Magenta};
    // Later sleeves cover earlier ones. The angles are -0.35, -0.05 and 0.25 radians, turned about
    // a point 30 below each sleeve's middle, which spreads them like a fan.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, w * 0.77, h * 0.55);
        cairo_rotate(cr, -0.35 + i * 0.3);
        RoundedRect(cr, -120, -150, 240, 240, 10);
        SetColor(cr, Mix(sleeves[i], Hex(0x000000), 0.15));
        cairo_fill(cr);
        // The sleeve spans y -150 to 90, so its middle is at -30, where the note is centred.
        BeginGlyph(cr, 0, -30, 150);
        GlyphNote(cr, Hex(0xFFFFFF, 0.85));
        // Two restores: the first undoes BeginGlyph, the second the turn of this sleeve, so that
        // the next starts from window coordinates.
        cairo_restore(cr);
        cairo_restore(cr);
    }
    Headline(cr, h, "Pick a hit.", "Make it loud.", "Browse by genre, by album, by song", Magenta);
}

void Advert3(cairo_t* cr, double w, double h) {
    DiagonalGradient(cr, w, h, Hex(0x1E1400), Hex(0x05070F));
    // A chart of tonight's favourites under a star.
    const double x0 = w * 0.63, y0 = h * 0.42;
    for (int i = 0; i < 5; ++i) {
        const double y = y0 + i * 52;
        // Bars shrink from 300 to 132 wide over the five rows, and below the first their alpha
        // falls from 0.47 to 0.23.
        RoundedRect(cr, x0, y, 300 - i * 42, 34, 8);
        SetColor(cr, i == 0 ? Gold : Hex(0xF5B82E, 0.55 - i * 0.08));
        cairo_fill(cr);
        Text(cr, std::to_string(i + 1), x0 - 26, y + 17, 26, Weight::Bold, Ink);
    }
    // Without a current point the first cairo_line_to acts as a move, so no stray line leads into
    // the star.
    cairo_new_sub_path(cr);
    // Ten corners, 36 degrees apart from the top, alternate between radius 80 and 33 and give five
    // points. The centre lies over the middle of the 300 wide first bar.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 80 : 33;
        const double a = -M_PI / 2 + i * M_PI / 5;
        cairo_line_to(cr, x0 + 150 + r * std::cos(a), h * 0.22 + r * std::sin(a));
    }
    cairo_close_path(cr);
    SetColor(cr, Gold);
    cairo_fill(cr);
    Headline(cr, h, "Tonight's", "favourites", "Tap the star for the most played songs", Gold);
}

// The fallback cover: a note in a ring on dark slate.
void FallbackCover(cairo_t* cr, double w, double h) {
    DiagonalGradient(cr, w, h, Hex(0x24364F), Hex(0x0A0F18));
    cairo_arc(cr, w / 2, h * 0.45, w * 0.3, 0, 2 * M_PI);
    SetColor(cr, Accent);
    cairo_set_line_width(cr, w * 0.03);
    cairo_stroke(cr);
    BeginGlyph(cr, w / 2, h * 0.45, w * 0.4);
    GlyphNote(cr, Ink);
    cairo_restore(cr);
    Text(cr, "ZELVORA", w / 2, h * 0.88, w * 0.07, Weight::Bold, Hex(0x9FB3C8));
}

// Cover of an imported album: a disc sliding out of its sleeve, "NEW ALBUM" across the top.
void NewAlbumCover(cairo_t* cr, double w, double h) {
    const Rgb from = Hex(0xB02A7A), to = Hex(0x2A0B5A);
    DiagonalGradient(cr, w, h, from, to);
    // The disc goes first so that the sleeve hides its left part. At 500 by 500 the sleeve ends at
    // x 280, while the hole, centred at 310 with radius about 15, stays in view.
    BeginGlyph(cr, w * 0.62, h * 0.6, w * 0.56);
    GlyphDisc(cr, Accent, GradientAt(w, h, from, to, w * 0.62, h * 0.6));
    cairo_restore(cr);
    RoundedRect(cr, w * 0.1, h * 0.36, w * 0.46, w * 0.5, w * 0.02);
    SetColor(cr, Hex(0x140A2E));
    cairo_fill(cr);
    BeginGlyph(cr, w * 0.33, h * 0.6, w * 0.3);
    GlyphNote(cr, Magenta);
    cairo_restore(cr);
    Text(cr, "NEW ALBUM", w / 2, h * 0.17, w * 0.13, Weight::Bold, Ink, w * 0.84);
}

}  // namespace

// Gives code outside this file the painter that the "zvc" entry uses, so both draw the same cover.
void PaintFallbackCover(cairo_t* cr, double w, double h) { FallbackCover(cr, w, h); }

void AddAdverts(ArtList& list) {
    // Entries here leave the extension at its ".png" default.
    list.push_back({"Advert1", kWindowWidth, kWindowHeight, Advert1});
    list.push_back({"Advert2", kWindowWidth, kWindowHeight, Advert2});
    list.push_back({"Advert3", kWindowWidth, kWindowHeight, Advert3});
    list.push_back({"zvc", 400, 400, FallbackCover});
    list.push_back({"NewAlbum", 500, 500, NewAlbumCover});
}

}  // namespace artwork
