// Button faces and menu icons: a glyph on a flat tile, sized for the control that shows it.
#include <cmath>

#include "Artwork.h"
#include "Draw.h"

namespace artwork {
namespace {

using namespace palette;
using Glyph = void (*)(cairo_t*);

// An arc stroked clockwise from a0 to a1 with an arrowhead at its end.
void ArcArrow(cairo_t* cr, double r, double a0, double a1, double width, Rgb color) {
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_arc(cr, 50, 50, r, a0, a1);
    cairo_stroke(cr);
    // The arrowhead is built where the arc ends, from the direction of travel and the direction
    // away from the centre. For a width of 10 its tip is 20.8 ahead of the end and its base
    // reaches 16 to either side.
    const double ex = 50 + r * std::cos(a1), ey = 50 + r * std::sin(a1);
    const double tx = -std::sin(a1), ty = std::cos(a1);  // clockwise tangent
    const double rx = std::cos(a1), ry = std::sin(a1);
    const double head = width * 1.6;
    Polygon(cr, {ex + tx * head * 1.3, ey + ty * head * 1.3, ex + rx * head, ey + ry * head,
                 ex - rx * head, ey - ry * head});
    cairo_fill(cr);
}

void Chevron(cairo_t* cr, bool right) {
    // The left version mirrors the right one about x = 50: 36 becomes 64 and 66 becomes 34.
    const double a = right ? 36 : 64, b = right ? 66 : 34;
    cairo_move_to(cr, a, 16);
    cairo_line_to(cr, b, 50);
    cairo_line_to(cr, a, 84);
    SetColor(cr, Ink);
    cairo_set_line_width(cr, 15);
    cairo_stroke(cr);
}

void UTurn(cairo_t* cr) {
    SetColor(cr, Ink);
    cairo_set_line_width(cr, 12);
    cairo_move_to(cr, 36, 32);
    cairo_line_to(cr, 60, 32);
    // The arc's centre and radius are chosen to meet both straight parts: 55 - 23 is the upper
    // line's y of 32 and 55 + 23 the lower line's 78.
    cairo_arc(cr, 60, 55, 23, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, 32, 78);
    cairo_stroke(cr);
    // The head reaches back to x = 38, over the shaft's start at 36, so no gap shows.
    Polygon(cr, {12, 32, 38, 12, 38, 52});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void Skip(cairo_t* cr) {
    SetColor(cr, Stop);
    Polygon(cr, {12, 24, 44, 50, 12, 76});
    // Both triangles go into one path and are painted together. The second starts at x = 44,
    // exactly where the first one's tip is.
    Polygon(cr, {44, 24, 76, 50, 44, 76});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    RoundedRect(cr, 78, 22, 11, 56, 3);
    cairo_fill(cr);
}

void Star(cairo_t* cr) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Even corners are points and odd ones notches, 36 degrees apart and starting at the top.
        // The centre is at 54 rather than 50 because a star reaches less far down: it spans y from
        // 8 to about 91.
        const double r = i % 2 == 0 ? 46 : 19;
        const double a = -M_PI / 2 + i * M_PI / 5;
        cairo_line_to(cr, 50 + r * std::cos(a), 54 + r * std::sin(a));
    }
    cairo_close_path(cr);
    SetColor(cr, Gold);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void Magnifier(cairo_t* cr) {
    SetColor(cr, Ink);
    cairo_arc(cr, 42, 42, 25, 0, 2 * M_PI);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // The handle starts 26.9 from the lens centre, inside the ring's stroke, which covers 20 to
    // 30, so the two parts join.
    StrokeLine(cr, 61, 61, 85, 85, 15);
}

void Refresh(cairo_t* cr) {
    // The two arcs are the same shape half a turn apart. Each sweeps 144 degrees, and the 36 left
    // over make room for the arrowheads.
    ArcArrow(cr, 32, M_PI * 0.95, M_PI * 1.75, 10, Accent);
    ArcArrow(cr, 32, M_PI * -0.05, M_PI * 0.75, 10, Accent);
}

void Bin(cairo_t* cr) {
    SetColor(cr, Ink);
    RoundedRect(cr, 40, 12, 20, 12, 3);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    RoundedRect(cr, 18, 22, 64, 9, 3);
    cairo_fill(cr);
    Polygon(cr, {24, 36, 76, 36, 71, 88, 29, 88});
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The grooves use the ordinary face colour so that they look cut through the bin. On a face of
    // another colour they would show as painted bars.
    SetColor(cr, Tile);
    for (double x : {38.0, 50.0, 62.0}) StrokeLine(cr, x, 46, x, 78, 4.5);
}

// Every measure but the centre is a multiple of r, so the clock keeps its proportions at both
// sizes used here.
void ClockAt(cairo_t* cr, double cx, double cy, double r) {
    SetColor(cr, Ink);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_line_width(cr, r * 0.17);
    cairo_stroke(cr);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // Every third mark, at 12, 3, 6 and 9, begins further in and is longer.
        const double inner = i % 3 == 0 ? 0.68 : 0.76;
        StrokeLine(cr, cx + r * inner * std::cos(a), cy + r * inner * std::sin(a),
                   cx + r * 0.84 * std::cos(a), cy + r * 0.84 * std::sin(a), r * 0.07);
    }
    SetColor(cr, Accent);
    StrokeLine(cr, cx, cy, cx, cy - r * 0.62, r * 0.13);             // minute hand on 12
    StrokeLine(cr, cx, cy, cx - r * 0.40, cy - r * 0.23, r * 0.15);  // hour hand on 10
    cairo_arc(cr, cx, cy, r * 0.12, 0, 2 * M_PI);
    cairo_fill(cr);
}

void Clock(cairo_t* cr) { ClockAt(cr, 50, 50, 42); }

void ClockWithNote(cairo_t* cr) {
    ClockAt(cr, 42, 42, 36);
    cairo_save(cr);
    // The note's box becomes 44 units wide at the clock's lower right, with its middle at (78,
    // 74). The halo uses the scaled coordinates too, so its radius of 56 is about 25 in the icon's
    // own units.
    cairo_translate(cr, 56, 52);
    cairo_scale(cr, 0.44, 0.44);
    // A dark halo keeps the note apart from the clock's rim.
    cairo_arc(cr, 50, 50, 56, 0, 2 * M_PI);
    SetColor(cr, Tile);
    cairo_fill(cr);
    GlyphNote(cr, Gold);
    cairo_restore(cr);
}

void List(cairo_t* cr) {
    for (int i = 0; i < 4; ++i) {
        const double y = 22 + i * 19;
        SetColor(cr, Accent);
        cairo_arc(cr, 18, y, 6, 0, 2 * M_PI);
        cairo_fill(cr);
        SetColor(cr, Ink);
        StrokeLine(cr, 33, y, 86, y, 9);
    }
}

void Calendar(cairo_t* cr) {
    RoundedRect(cr, 12, 20, 76, 70, 8);
    SetColor(cr, Ink);
    cairo_fill(cr);
    cairo_save(cr);
    // The fill above used up the outline, so it is built again as a clip. It gives the
    // square-cornered header the rounded top corners of the sheet.
    RoundedRect(cr, 12, 20, 76, 70, 8);
    cairo_clip(cr);
    cairo_rectangle(cr, 12, 20, 76, 18);
    SetColor(cr, Accent);
    cairo_fill(cr);
    cairo_restore(cr);
    SetColor(cr, Ink);
    StrokeLine(cr, 32, 11, 32, 28, 7);
    StrokeLine(cr, 68, 11, 68, 28, 7);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            RoundedRect(cr, 20 + col * 16.5, 45 + row * 14.5, 11, 9, 2);
            // One day in the grid is marked in the signal colour; the others look like holes in
            // the sheet.
            SetColor(cr, row == 1 && col == 2 ? Stop : Tile);
            cairo_fill(cr);
        }
    }
}

void PlusBars(cairo_t* cr) {
    SetColor(cr, Ink);
    StrokeLine(cr, 24, 50, 76, 50, 15);
    StrokeLine(cr, 50, 24, 50, 76, 15);
}

void MinusBar(cairo_t* cr) {
    SetColor(cr, Ink);
    StrokeLine(cr, 24, 50, 76, 50, 15);
}

void MusicFolder(cairo_t* cr) {
    Polygon(cr, {8, 20, 38, 20, 46, 28, 92, 28, 92, 84, 8, 84});
    SetColor(cr, Mix(Ink, Tile, 0.25));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Polygon(cr, {8, 38, 92, 38, 92, 84, 8, 84});
    SetColor(cr, Ink);
    cairo_fill_preserve(cr);
    // Uses the line width of 4 set for the back of the folder, since cairo keeps it between
    // strokes.
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 30, 41);
    cairo_scale(cr, 0.4, 0.4);
    GlyphNote(cr, AccentDeep);
    cairo_restore(cr);
}

void FlashDrive(cairo_t* cr) {
    // Turns the upright drawing by 45 degrees about the middle of the box. Nothing here restores
    // the transform: the caller's cairo_restore, which closes the glyph box, undoes it.
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, M_PI / 4);
    cairo_translate(cr, -50, -50);
    SetColor(cr, Ink);
    RoundedRect(cr, 38, 6, 24, 26, 2);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The two contacts are one path, filled in a single call.
    cairo_rectangle(cr, 43, 13, 5, 6);
    cairo_rectangle(cr, 52, 13, 5, 6);
    cairo_fill(cr);
    RoundedRect(cr, 31, 32, 38, 62, 8);
    cairo_fill(cr);
    cairo_rectangle(cr, 31, 32, 38, 9);
    SetColor(cr, Accent);
    cairo_fill(cr);
    cairo_arc(cr, 50, 80, 4.5, 0, 2 * M_PI);
    cairo_fill(cr);
}

void TitleCards(cairo_t* cr) {
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 2; ++col) {
            // Two cards of 38 at a pitch of 44 span 9 to 91, leaving equal margins.
            const double x = 9 + col * 44, y = 9 + row * 44;
            RoundedRect(cr, x, y, 38, 38, 5);
            SetColor(cr, Ink);
            cairo_fill(cr);
            RoundedRect(cr, x + 4, y + 4, 30, 20, 3);
            // Cards on one diagonal share a colour, so neighbours always differ.
            SetColor(cr, row == col ? Accent : Magenta);
            cairo_fill(cr);
            SetColor(cr, Tile);
            StrokeLine(cr, x + 6, y + 29, x + 32, y + 29, 3.5);
            StrokeLine(cr, x + 6, y + 34, x + 22, y + 34, 3.5);
        }
    }
}

void FullScreen(cairo_t* cr) {
    SetColor(cr, Ink);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        // Only the top left corner is drawn, then turned about the middle in quarter turns. The
        // angle is absolute, so the save and restore in each round are needed to keep turns from
        // adding up.
        cairo_rotate(cr, i * M_PI / 2);
        cairo_translate(cr, -50, -50);
        cairo_move_to(cr, 12, 38);
        cairo_line_to(cr, 12, 12);
        cairo_line_to(cr, 38, 12);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
        StrokeLine(cr, 14, 14, 36, 36, 7);
        cairo_restore(cr);
    }
    RoundedRect(cr, 40, 40, 20, 20, 3);
    SetColor(cr, Accent);
    cairo_fill(cr);
}

void Power(cairo_t* cr) {
    SetColor(cr, Stop);
    cairo_set_line_width(cr, 11);
    // The top is -pi/2. The ring starts 0.65 radians after it and stops 0.65 before coming round
    // again, leaving a gap of about 74 degrees for the bar.
    cairo_arc(cr, 50, 55, 33, -M_PI / 2 + 0.65, 1.5 * M_PI - 0.65);
    cairo_stroke(cr);
    StrokeLine(cr, 50, 10, 50, 50, 11);
}

void Speaker(cairo_t* cr, bool up) {
    Polygon(cr, {8, 37, 26, 37, 48, 17, 48, 83, 26, 63, 8, 63});
    SetColor(cr, Ink);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    SetColor(cr, Accent);
    StrokeLine(cr, 60, 50, 92, 50, 11);
    // The upright bar turns the minus into a plus. It is 32 long and centred on x = 76, like the
    // level one.
    if (up) StrokeLine(cr, 76, 34, 76, 66, 11);
}

void VolumeUp(cairo_t* cr) { Speaker(cr, true); }
void VolumeDown(cairo_t* cr) { Speaker(cr, false); }

void Monitor(cairo_t* cr) {
    SetColor(cr, Ink);
    RoundedRect(cr, 8, 14, 84, 58, 6);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    RoundedRect(cr, 18, 24, 30, 38, 3);
    SetColor(cr, Accent);
    cairo_fill(cr);
    RoundedRect(cr, 54, 24, 28, 17, 3);
    RoundedRect(cr, 54, 45, 28, 17, 3);
    SetColor(cr, Magenta);
    cairo_fill(cr);
    SetColor(cr, Ink);
    Polygon(cr, {42, 72, 58, 72, 62, 86, 38, 86});
    cairo_fill(cr);
    StrokeLine(cr, 28, 88, 72, 88, 6);
}

void MenuEditor(cairo_t* cr) {
    SetColor(cr, Ink);
    for (double y : {22.0, 42.0, 62.0}) StrokeLine(cr, 14, y, 62, y, 10);
    // The last line is short to leave room for the pencil.
    StrokeLine(cr, 14, 82, 38, 82, 10);
    cairo_save(cr);
    cairo_translate(cr, 70, 68);
    // The pencil is drawn lying along the x axis with its tip at +28, and this turn points the tip
    // up and to the right. The translation must come first, so that the turn happens around the
    // pencil's own origin.
    cairo_rotate(cr, -M_PI / 4);
    RoundedRect(cr, -24, -8, 38, 16, 2);
    SetColor(cr, Accent);
    cairo_fill(cr);
    Polygon(cr, {14, -8, 28, 0, 14, 8});
    SetColor(cr, Ink);
    cairo_fill(cr);
    RoundedRect(cr, -32, -8, 7, 16, 2);
    SetColor(cr, Stop);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Padlock(cairo_t* cr) {
    SetColor(cr, Ink);
    cairo_move_to(cr, 30, 46);
    cairo_line_to(cr, 30, 34);
    // Half a circle over the top, joining the two legs at (30, 34) and (70, 34). The legs end at
    // 46, just inside the body that starts at 44 and is drawn over them.
    cairo_arc(cr, 50, 34, 20, M_PI, 2 * M_PI);
    cairo_line_to(cr, 70, 46);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    RoundedRect(cr, 16, 44, 68, 46, 9);
    cairo_fill(cr);
    SetColor(cr, AccentDeep);
    for (int i = 0; i < 4; ++i) {
        cairo_arc(cr, 29 + i * 14, 67, 5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void Keypad(cairo_t* cr) {
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The bottom row keeps just its middle key, as on a phone's keypad.
            if (row == 3 && col != 1) continue;
            RoundedRect(cr, 20 + col * 22, 7 + row * 22, 17, 17, 4);
            SetColor(cr, row == 3 ? Accent : Ink);
            cairo_fill(cr);
        }
    }
}

void Shield(cairo_t* cr) {
    cairo_move_to(cr, 50, 8);
    cairo_line_to(cr, 86, 20);
    cairo_curve_to(cr, 86, 56, 74, 80, 50, 93);
    cairo_curve_to(cr, 26, 80, 14, 56, 14, 20);
    cairo_close_path(cr);
    SetColor(cr, Accent);
    // The outline is kept for the rim, which is stroked over the fill's edge.
    cairo_fill_preserve(cr);
    SetColor(cr, Ink);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_arc(cr, 50, 42, 10, 0, 2 * M_PI);
    cairo_fill(cr);
    // The slot starts at y = 46, above the circle's lowest point at 52, so together they make one
    // keyhole.
    Polygon(cr, {45, 46, 55, 46, 59, 70, 41, 70});
    cairo_fill(cr);
}

void Dialog(cairo_t* cr) {
    SetColor(cr, Ink);
    RoundedRect(cr, 8, 14, 84, 72, 8);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Text(cr, "?", 50, 36, 30, Weight::Bold, Ink);
    RoundedRect(cr, 16, 56, 31, 22, 5);
    SetColor(cr, Go);
    cairo_fill(cr);
    RoundedRect(cr, 53, 56, 31, 22, 5);
    SetColor(cr, Stop);
    cairo_fill(cr);
    // The centre is that of the button: 16 + 31 / 2 = 31.5 and 56 + 22 / 2 = 67. This box is
    // nested in the icon's own, so a stroke of 16 comes out 3.2 wide, and each needs its own
    // restore.
    BeginGlyph(cr, 31.5, 67, 20);
    GlyphTick(cr, Ink, 16);
    cairo_restore(cr);
    BeginGlyph(cr, 68.5, 67, 18);
    GlyphCross(cr, Ink, 16);
    cairo_restore(cr);
}

void Coin(cairo_t* cr, double cx, double cy, double r) {
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, Gold);
    cairo_fill_preserve(cr);
    SetColor(cr, Mix(Gold, Hex(0x000000), 0.35));
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
    // The dark colour set for the rim still applies, so only the width changes for the inner ring.
    cairo_set_line_width(cr, r * 0.07);
    cairo_stroke(cr);
}

void Coins(cairo_t* cr) {
    const Rgb edge = Mix(Gold, Hex(0x000000), 0.35);
    for (int i = 0; i < 4; ++i) {
        // Coins are stacked from the bottom up, 11 apart, so a higher one covers the back of the
        // one below.
        const double y = 82 - i * 11;
        cairo_save(cr);
        cairo_translate(cr, 34, y);
        cairo_scale(cr, 1, 0.34);
        cairo_arc(cr, 0, 0, 25, 0, 2 * M_PI);
        // Restoring keeps the path, whose points are already fixed, and drops the squash. The
        // later stroke therefore gets an even width all around.
        cairo_restore(cr);
        // Joins the lower ellipse in one path to form the coin's side. Both run in the same
        // direction, so cairo's default winding rule fills their overlap too.
        cairo_rectangle(cr, 9, y - 8, 50, 8);
        SetColor(cr, Gold);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, 34, y - 8);
        cairo_scale(cr, 1, 0.34);
        cairo_arc(cr, 0, 0, 25, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, Mix(Gold, Ink, 0.3));
        cairo_fill_preserve(cr);
        SetColor(cr, edge);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    Coin(cr, 68, 44, 26);
    Text(cr, "¢", 68, 44, 30, Weight::Bold, edge);
}

void Percent(cairo_t* cr) {
    SetColor(cr, Gold);
    cairo_set_line_width(cr, 9);
    cairo_arc(cr, 29, 28, 13, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_arc(cr, 71, 72, 13, 0, 2 * M_PI);
    cairo_stroke(cr);
    // The bar and the two rings are symmetric about the middle of the box.
    StrokeLine(cr, 76, 14, 24, 86, 11);
}

void Globe(cairo_t* cr) {
    cairo_arc(cr, 50, 50, 40, 0, 2 * M_PI);
    SetColor(cr, Hex(0x00AEDB, 0.35));
    cairo_fill_preserve(cr);
    SetColor(cr, Ink);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_scale(cr, 0.42, 1);
    cairo_arc(cr, 0, 0, 40, 0, 2 * M_PI);
    // The narrow ellipse is a meridian. The scale is dropped before stroking, or the line would be
    // thinner at the sides than at the top and bottom.
    cairo_restore(cr);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    StrokeLine(cr, 50, 10, 50, 90, 4.5);
    StrokeLine(cr, 10, 50, 90, 50, 4.5);
    for (double y : {30.0, 70.0}) {
        // Half the chord at 20 units from the centre of a circle of radius 40, about 34.6, so
        // these parallels end on the globe's rim.
        const double half = std::sqrt(40.0 * 40.0 - 20.0 * 20.0);
        StrokeLine(cr, 50 - half, y, 50 + half, y, 4.5);
    }
}

void BackArrow(cairo_t* cr) { GlyphArrow(cr, false, Ink); }
void ForwardArrow(cairo_t* cr) { GlyphArrow(cr, true, Ink); }

// Pairs a glyph with the ordinary face. The glyph pointer and fraction are copied into the
// painter, which can outlive this call. The fraction is taken of the shorter side, so 0.62 gives a
// box of 49.6 on an 80 × 80 button.
Art Icon(const char* name, int w, int h, Glyph glyph, double fraction = 0.62) {
    return {name, w, h, [glyph, fraction](cairo_t* cr, double pw, double ph) {
                StandardFace(cr, pw, ph);
                BeginCentredGlyph(cr, pw, ph, fraction);
                glyph(cr);
                // Closes the glyph box and with it discards any transform the glyph left behind,
                // as FlashDrive does.
                cairo_restore(cr);
            }};
}

// A face in a signal colour with a white glyph.
Art ColouredIcon(const char* name, int w, int h, Rgb fill, Glyph glyph, double fraction = 0.6) {
    return {name, w, h, [fill, glyph, fraction](cairo_t* cr, double pw, double ph) {
                // The rim is derived from the fill, so a new signal colour needs no second colour
                // to be chosen.
                Face(cr, pw, ph, fill, Mix(fill, Hex(0x000000), 0.3));
                BeginCentredGlyph(cr, pw, ph, fraction);
                glyph(cr);
                cairo_restore(cr);
            }};
}

void Tick(cairo_t* cr) { GlyphTick(cr, Ink, 14); }
void Cross(cairo_t* cr) { GlyphCross(cr, Ink, 14); }

// The tall panels of the confirm page: a glyph in a ring, upper middle of the panel.
Art ConfirmPanel(const char* name, Rgb fill, Glyph glyph) {
    return {name, 237, 428, [fill, glyph](cairo_t* cr, double w, double h) {
                Face(cr, w, h, fill, Mix(fill, Hex(0xFFFFFF), 0.25));
                const double r = w * 0.34;
                cairo_arc(cr, w / 2, h * 0.45, r, 0, 2 * M_PI);
                SetColor(cr, Ink);
                cairo_set_line_width(cr, w * 0.04);
                cairo_stroke(cr);
                // On a panel 237 wide the ring's radius is about 80.6 and the box about 100.7.
                // Even the box's corners, 71 from the centre, stay inside the ring's inner edge at
                // about 75.8.
                BeginGlyph(cr, w / 2, h * 0.45, r * 1.25);
                glyph(cr);
                cairo_restore(cr);
            }};
}

void BigTick(cairo_t* cr) { GlyphTick(cr, Ink, 13); }

}  // namespace

// Appends to the list and leaves existing entries alone. The names, including their uneven
// capitals, go in exactly as written.
void AddIcons(ArtList& list) {
    // Bottom bar of the jukebox style: 76 high, the scroll buttons twice as wide.
    list.push_back({"LeftButtonImage", 152, 76, [](cairo_t* cr, double w, double h) {
                        StandardFace(cr, w, h);
                        // The box follows the height, which is the shorter side here: 0.72 of 76
                        // is about 55, and the rest of the width stays plain face.
                        BeginGlyph(cr, w / 2, h / 2, h * 0.72);
                        GlyphArrow(cr, false, Ink);
                        cairo_restore(cr);
                    }});
    list.push_back({"RightButtonImage", 152, 76, [](cairo_t* cr, double w, double h) {
                        StandardFace(cr, w, h);
                        BeginGlyph(cr, w / 2, h / 2, h * 0.72);
                        GlyphArrow(cr, true, Ink);
                        cairo_restore(cr);
                    }});
    list.push_back(Icon("BackButtonImage", 76, 76, UTurn));
    list.push_back(Icon("RejectButtonimage", 76, 76, Skip, 0.7));
    list.push_back(Icon("popularbuttonimage", 76, 76, Star, 0.68));
    list.push_back(Icon("SearchButtonSmall", 76, 76, Magnifier));

    list.push_back(ConfirmPanel("ConfirmGo", Go, BigTick));
    list.push_back(ConfirmPanel("ConfirmBack", Tile, UTurn));

    // Import page.
    list.push_back(Icon("Refresh", 80, 80, Refresh));
    list.push_back(ColouredIcon("SelectBlue", 80, 80, Accent, Tick));
    list.push_back(ColouredIcon("DeselectRed", 80, 80, Stop, Cross));
    list.push_back(Icon("Garbage", 80, 80, Bin));

    // Background music.
    list.push_back(Icon("Clock800", 800, 800, ClockWithNote));
    list.push_back(Icon("Clock", 220, 220, Clock));
    list.push_back(Icon("List", 220, 220, List));
    list.push_back(Icon("Days", 220, 220, Calendar));
    // A Glyph takes nothing but the context, so the direction is fixed inside a lambda. It must
    // capture nothing, because only such a lambda converts to a function pointer.
    list.push_back(Icon("ArrowheadRight", 60, 60, [](cairo_t* cr) { Chevron(cr, true); }));
    list.push_back(Icon("ArrowheadLeft", 60, 60, [](cairo_t* cr) { Chevron(cr, false); }));

    // Settings, coin-op, PIN and language.
    list.push_back(Icon("FolderMusic800", 800, 800, MusicFolder));
    list.push_back(Icon("FlashDrive800", 800, 800, FlashDrive));
    list.push_back(Icon("titlecards800", 800, 800, TitleCards));
    list.push_back(Icon("FullScreen800", 800, 800, FullScreen));
    list.push_back(Icon("Back800", 800, 800, BackArrow));
    list.push_back(Icon("Forward800", 800, 800, ForwardArrow));
    list.push_back(Icon("power800", 800, 800, Power));
    list.push_back(Icon("VolumeDown800", 800, 800, VolumeDown));
    list.push_back(Icon("VolumeUp800", 800, 800, VolumeUp));
    list.push_back(Icon("Display800", 800, 800, Monitor));
    list.push_back(Icon("menu800", 800, 800, MenuEditor));
    list.push_back(Icon("Confirm800", 800, 800, Dialog));
    list.push_back(Icon("CoinOp800", 800, 800, Coins));
    list.push_back(Icon("Percent800", 800, 800, Percent));
    list.push_back(Icon("Pin800", 800, 800, Padlock));
    list.push_back(Icon("Pin", 80, 80, Keypad));
    list.push_back(Icon("Enable800", 800, 800, Shield));
    list.push_back(Icon("Language800", 800, 800, Globe));
    list.push_back(ColouredIcon("PlusFlatBlue", 60, 60, Accent, PlusBars));
    list.push_back(ColouredIcon("MinusFlatBlue", 60, 60, Accent, MinusBar));
}

}  // namespace artwork
