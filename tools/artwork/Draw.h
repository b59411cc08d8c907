// Shared drawing helpers of the artwork tool: the palette, shapes, text and the glyphs that
// more than one family of pictures uses. Glyphs draw into a 100 × 100 box placed by the caller.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace artwork {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Rgb Hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// One palette for the whole interface: dark slate surfaces, one cyan accent, a few signal colours.
namespace palette {
constexpr Rgb Night = Hex(0x01002A);     // the window's own background colour
constexpr Rgb Tile = Hex(0x1C2A3E);      // face of an ordinary button
constexpr Rgb TileEdge = Hex(0x31476A);  // its rim
constexpr Rgb Accent = Hex(0x00AEDB);    // lit state, highlights
constexpr Rgb AccentDeep = Hex(0x0087B0);
constexpr Rgb Ink = Hex(0xF4F7FA);  // glyphs and text on dark or lit faces
constexpr Rgb Go = Hex(0x22B573);
constexpr Rgb Stop = Hex(0xE2473B);
constexpr Rgb Gold = Hex(0xF5B82E);
constexpr Rgb Magenta = Hex(0xD63C8F);
constexpr Rgb OffFace = Hex(0x2A3039);  // unlit state of a toggle
constexpr Rgb OffEdge = Hex(0x3C444F);
constexpr Rgb OffInk = Hex(0x7D8694);
}  // namespace palette

void SetColor(cairo_t* cr, Rgb c);
Rgb Mix(Rgb a, Rgb b, double t);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// The common face of a button: a flat rounded tile inset a little from the picture's edges.
void Face(cairo_t* cr, double w, double h, Rgb fill, Rgb edge);
void StandardFace(cairo_t* cr, double w, double h);

// Places a 100 × 100 glyph box of side `size` centred on (cx, cy); pair with cairo_restore.
void BeginGlyph(cairo_t* cr, double cx, double cy, double size);
// Centres the glyph box in the picture, `fraction` of its shorter side large.
void BeginCentredGlyph(cairo_t* cr, double w, double h, double fraction);

void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
void Polygon(cairo_t* cr, std::initializer_list<double> xy);

enum class Weight { Normal, Bold };
enum class Align { Centre, Left };

// Draws one line of DejaVu Sans whose ink is centred on (x, y), or starts at x with Align::Left;
// `px` is the font's pixel size, shrunk so the text is no wider than maxWidth when that is given.
void Text(cairo_t* cr, const std::string& text, double x, double y, double px, Weight weight,
          Rgb color, double maxWidth = 0, Align align = Align::Centre);
// The same line's outline stroked `lineWidth` wide, for glows and rims behind a Text.
void TextStroke(cairo_t* cr, const std::string& text, double x, double y, double px, Weight weight,
                Rgb color, double lineWidth, double maxWidth = 0, Align align = Align::Centre);

// Glyphs shared by several families (all in the 100 × 100 box).
void GlyphNote(cairo_t* cr, Rgb color);               // a pair of beamed quavers
void GlyphArrow(cairo_t* cr, bool right, Rgb color);  // a solid arrow
void GlyphTick(cairo_t* cr, Rgb color, double width);
void GlyphCross(cairo_t* cr, Rgb color, double width);
// A silver compact disc; its hole shows `hole`, or is cut clear when that is transparent.
void GlyphDisc(cairo_t* cr, Rgb label, Rgb hole = {0, 0, 0, 0});

// Linear gradient from the top-left corner (from) to (x1, y1) (to) over the whole picture.
void FillLinearGradient(cairo_t* cr, double w, double h, double x1, double y1, Rgb from, Rgb to);
// Linear gradient from top to bottom over the whole picture.
void VerticalGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom);

}  // namespace artwork
