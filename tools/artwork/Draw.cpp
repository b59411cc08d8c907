// Shared drawing helpers of the artwork tool.
#include "Draw.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace artwork {

// Holds the drawing primitives that the picture painters share: colours, gradients, faces, single
// lines of text and glyphs. They all work on the caller's cairo context, and many leave its
// colour, line width or path changed, so callers set what they need before drawing. Glyph
// functions draw in a box of 100 by 100 units that BeginGlyph sets up and the caller ends with
// cairo_restore. Path builders such as RoundedRect only add a shape, which the caller then fills
// or strokes.
void SetColor(cairo_t* cr, Rgb c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

// t = 0 gives a and t = 1 gives b, alpha included. t is not clamped, so values outside 0 to 1 run
// past the two colours.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping. At r = h / 2 the ends become half circles, as with
    // a bar 120 by 10 and radius 5.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // Only the corners are drawn: cairo_arc joins each to the previous one with a straight line,
    // which makes the sides. The order, clockwise from the top right, therefore matters.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void Face(cairo_t* cr, double w, double h, Rgb fill, Rgb edge) {
    const double side = std::min(w, h);
    // Half of the rim falls outside the path, so the inset must be larger than half the rim. For a
    // side of 100 they are 3 and 2.5, which leaves 1.75 clear at the edge; the minimum of 1 keeps
    // tiny faces visible.
    const double inset = std::max(1.0, side * 0.03);
    const double rim = std::max(1.0, side * 0.025);
    RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, side * 0.16);
    SetColor(cr, fill);
    // Keeps the path, since the stroke below needs the same outline.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, rim);
    SetColor(cr, edge);
    cairo_stroke(cr);
}

void StandardFace(cairo_t* cr, double w, double h) {
    Face(cr, w, h, palette::Tile, palette::TileEdge);
}

// Maps a box of 100 by 100 units to a square of the given size centred on (cx, cy), so (50, 50)
// lands on the centre. Line widths set afterwards scale along: at size 150, width 6 comes out as
// 9. It saves the context, and the caller must call cairo_restore once when the glyph is done.
void BeginGlyph(cairo_t* cr, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size / 100.0, size / 100.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// Like BeginGlyph, this leaves a saved context for the caller to restore.
void BeginCentredGlyph(cairo_t* cr, double w, double h, double fraction) {
    BeginGlyph(cr, w / 2, h / 2, std::min(w, h) * fraction);
}

// Uses the colour already set. An unfinished path would be stroked along with the line.
void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Polygon(cairo_t* cr, std::initializer_list<double> xy) {
    const std::vector<double> p(xy);
    cairo_new_sub_path(cr);
    // Takes the numbers in pairs x, y; an odd last number is dropped. After the new sub-path the
    // first cairo_line_to only sets the starting point.
    for (std::size_t i = 0; i + 1 < p.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
    cairo_close_path(cr);
}

namespace {

// Lays out one line and moves the current point so its ink sits where Text puts it.
PangoLayout* PlaceLine(cairo_t* cr, const std::string& text, double x, double y, double px,
                       Weight weight, double maxWidth, Align align) {
    // The caller owns the returned layout and must release it with g_object_unref.
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Hinting would round glyph metrics and shapes to whole pixels. With it off, text keeps its
    // proportions under any scale, and fill and outline match.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    // The layout does not notice changes to its context by itself; without this call it could keep
    // using the old font options.
    pango_layout_context_changed(layout);

    PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans");
    pango_font_description_set_weight(
        font, weight == Weight::Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in device units, not points, so px does not depend on a resolution
    // setting.
    pango_font_description_set_absolute_size(font, px * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);

    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    // Only shrinks, and maxWidth 0 means no limit. Extents are in Pango units, hence the factor
    // PANGO_SCALE: at size 66 with a limit of 470, ink 600 wide gives 66 * 470 / 600 = 51.7.
    if (maxWidth > 0 && ink.width > maxWidth * PANGO_SCALE) {
        pango_font_description_set_absolute_size(
            font, px * maxWidth * PANGO_SCALE * PANGO_SCALE / ink.width);
        // The layout holds its own copy of the description, so the new size must be set again, and
        // the ink measured again for the placement below.
        pango_layout_set_font_description(layout, font);
        pango_layout_get_extents(layout, &ink, nullptr);
    }
    pango_font_description_free(font);

    // Pango draws from the layout's top left corner, while x and y refer to the visible ink, so
    // the ink's offset is taken off. With ink starting at 2 and 100 wide, centring on 200 puts the
    // corner at 148 and the ink at 150 to 250. Vertically y is the middle of the ink, so lines
    // with different letters need not share a baseline.
    const double left = align == Align::Left ? x - double(ink.x) / PANGO_SCALE
                                             : x - (ink.x + ink.width / 2.0) / PANGO_SCALE;
    cairo_move_to(cr, left, y - (ink.y + ink.height / 2.0) / PANGO_SCALE);
    return layout;
}

}  // namespace

void Text(cairo_t* cr, const std::string& text, double x, double y, double px, Weight weight,
          Rgb color, double maxWidth, Align align) {
    PangoLayout* layout = PlaceLine(cr, text, x, y, px, weight, maxWidth, align);
    SetColor(cr, color);
    pango_cairo_show_layout(cr, layout);
    // Drops the current point that placing the text left behind; otherwise a following cairo_arc
    // would start with a line from the text.
    cairo_new_path(cr);
    g_object_unref(layout);
}

void TextStroke(cairo_t* cr, const std::string& text, double x, double y, double px, Weight weight,
                Rgb color, double lineWidth, double maxWidth, Align align) {
    PangoLayout* layout = PlaceLine(cr, text, x, y, px, weight, maxWidth, align);
    // Turns the letters into a path, so the stroke is centred on their outlines and half of
    // lineWidth lies outside them.
    pango_cairo_layout_path(cr, layout);
    SetColor(cr, color);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    g_object_unref(layout);
}

void GlyphNote(cairo_t* cr, Rgb color) {
    SetColor(cr, color);
    // Two tilted note heads, their stems and a thick beam.
    for (double x : {30.0, 72.0}) {
        const double y = x < 50 ? 76 : 68;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.45);
        cairo_scale(cr, 13, 9.5);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // Restored before the fill: the path keeps its tilted, flattened shape, while the stem
        // below needs plain glyph units.
        cairo_restore(cr);
        cairo_fill(cr);
        // Stems reach x 37.5 to 44 and 79.5 to 86, the same outer edges as the beam below, so a
        // changed offset has to be carried over to its corners.
        cairo_rectangle(cr, x + 7.5, y - 58, 6.5, 58);
        cairo_fill(cr);
    }
    Polygon(cr, {37.5, 18, 86, 8, 86, 24, 37.5, 34});
    cairo_fill(cr);
}

void GlyphArrow(cairo_t* cr, bool right, Rgb color) {
    cairo_save(cr);
    if (!right) {
        // Mirrors the box, x becoming 100 - x, so the tip moves from 88 to 12. The shift must come
        // before the flip.
        cairo_translate(cr, 100, 0);
        cairo_scale(cr, -1, 1);
    }
    Polygon(cr, {12, 40, 52, 40, 52, 18, 88, 50, 52, 82, 52, 60, 12, 60});
    SetColor(cr, color);
    cairo_fill_preserve(cr);
    // Stroking in the fill's colour makes the arrow 3 units larger all round and, with
    // BeginGlyph's joins, rounds its corners.
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void GlyphTick(cairo_t* cr, Rgb color, double width) {
    cairo_move_to(cr, 18, 53);
    cairo_line_to(cr, 40, 75);
    cairo_line_to(cr, 83, 28);
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void GlyphCross(cairo_t* cr, Rgb color, double width) {
    SetColor(cr, color);
    StrokeLine(cr, 24, 24, 76, 76, width);
    StrokeLine(cr, 76, 24, 24, 76, width);
}

// Builds the disc from back to front: silver base, sheen, grooves, rim, label, hub and hole. A
// hole with alpha 0 is cut out to full transparency; other colours are painted in.
void GlyphDisc(cairo_t* cr, Rgb label, Rgb hole) {
    // The inner circle lies off centre, up and to the left, which places the highlight there.
    cairo_pattern_t* silver = cairo_pattern_create_radial(38, 35, 4, 50, 50, 50);
    cairo_pattern_add_color_stop_rgb(silver, 0, 0.97, 0.98, 1.0);
    cairo_pattern_add_color_stop_rgb(silver, 0.6, 0.80, 0.83, 0.88);
    cairo_pattern_add_color_stop_rgb(silver, 1, 0.62, 0.66, 0.73);
    cairo_arc(cr, 50, 50, 49, 0, 2 * M_PI);
    cairo_set_source(cr, silver);
    cairo_fill(cr);
    cairo_pattern_destroy(silver);

    // A smooth rainbow sheen that brightens twice a turn, as light falls on a real disc.
    cairo_pattern_t* sheen = cairo_pattern_create_mesh();
    const int sectors = 48;
    for (int i = 0; i < sectors; ++i) {
        const double a0 = 2 * M_PI * i / sectors, a1 = 2 * M_PI * (i + 1) / sectors;
        auto colour = [](double a) {
            // The hue runs through the spectrum twice a turn. Alpha goes between 0.1 and 0.42 and
            // peaks every 90 degrees, because the absolute value folds the sine's negative halves
            // up.
            const double hue = std::fmod(a * 2 / (2 * M_PI) + 0.1, 1.0);
            Rgb c{0.5 + 0.5 * std::cos(2 * M_PI * hue),
                  0.5 + 0.5 * std::cos(2 * M_PI * (hue - 1 / 3.0)),
                  0.5 + 0.5 * std::cos(2 * M_PI * (hue - 2 / 3.0)), 0};
            c.a = 0.1 + 0.32 * std::pow(std::abs(std::sin(2 * a + 0.6)), 3);
            return c;
        };
        // Colour depends on the angle alone, so neighbouring sectors share the values at their
        // common edge and show no seam. The last edge, at a full turn, matches the first as well.
        const Rgb c0 = colour(a0), c1 = colour(a1);
        cairo_mesh_pattern_begin_patch(sheen);
        cairo_mesh_pattern_move_to(sheen, 50 + 17 * std::cos(a0), 50 + 17 * std::sin(a0));
        cairo_mesh_pattern_line_to(sheen, 50 + 49 * std::cos(a0), 50 + 49 * std::sin(a0));
        cairo_mesh_pattern_line_to(sheen, 50 + 49 * std::cos(a1), 50 + 49 * std::sin(a1));
        cairo_mesh_pattern_line_to(sheen, 50 + 17 * std::cos(a1), 50 + 17 * std::sin(a1));
        // Corners are numbered in the order the points were given: 0 and 3 on the inner edge, 1
        // and 2 on the outer. The lower inner alpha lets the sheen fade towards the label.
        cairo_mesh_pattern_set_corner_color_rgba(sheen, 0, c0.r, c0.g, c0.b, c0.a * 0.3);
        cairo_mesh_pattern_set_corner_color_rgba(sheen, 1, c0.r, c0.g, c0.b, c0.a);
        cairo_mesh_pattern_set_corner_color_rgba(sheen, 2, c1.r, c1.g, c1.b, c1.a);
        cairo_mesh_pattern_set_corner_color_rgba(sheen, 3, c1.r, c1.g, c1.b, c1.a * 0.3);
        cairo_mesh_pattern_end_patch(sheen);
    }
    cairo_arc(cr, 50, 50, 49, 0, 2 * M_PI);
    cairo_set_source(cr, sheen);
    cairo_fill(cr);
    cairo_pattern_destroy(sheen);

    cairo_set_line_width(cr, 0.5);
    // Draws six grooves, from 21 to 43.5, between the label at 17 and the rim at 49.
    for (double r = 21; r < 48; r += 4.5) {
        cairo_arc(cr, 50, 50, r, 0, 2 * M_PI);
        SetColor(cr, Hex(0xFFFFFF, 0.16));
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 0.8);
    cairo_arc(cr, 50, 50, 49, 0, 2 * M_PI);
    SetColor(cr, Hex(0x000000, 0.25));
    cairo_stroke(cr);
    // The label ring, then the clear plastic hub around the hole.
    cairo_arc(cr, 50, 50, 17, 0, 2 * M_PI);
    SetColor(cr, label);
    cairo_fill(cr);
    cairo_arc(cr, 50, 50, 10.5, 0, 2 * M_PI);
    SetColor(cr, Hex(0xE8EEF5));
    cairo_fill(cr);
    cairo_arc(cr, 50, 50, 10.5, 0, 2 * M_PI);
    SetColor(cr, Hex(0x000000, 0.2));
    cairo_stroke(cr);
    // Keeps the clear operator from reaching anything drawn after the disc.
    cairo_save(cr);
    cairo_arc(cr, 50, 50, 5.5, 0, 2 * M_PI);
    if (hole.a == 0) {
        // This also erases what was painted under the disc earlier, so on a background the caller
        // passes a hole colour instead.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);  // what lies beneath shows through
        cairo_fill(cr);
    } else {
        SetColor(cr, hole);
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x000000, 0.3));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Fills the area from (0, 0) to (w, h) with colours running along the axis from (0, 0) to (x1,
// y1). Colour is constant across the axis, and beyond its ends the end colours continue.
void FillLinearGradient(cairo_t* cr, double w, double h, double x1, double y1, Rgb from, Rgb to) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, from.r, from.g, from.b, from.a);
    cairo_pattern_add_color_stop_rgba(p, 1, to.r, to.g, to.b, to.a);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void VerticalGradient(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    FillLinearGradient(cr, w, h, 0, h, top, bottom);
}

}  // namespace artwork
