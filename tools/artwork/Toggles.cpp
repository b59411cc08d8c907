// On and Off faces of the picture toggle buttons: lit in the accent colour when on, grey when off.
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "Artwork.h"
#include "Draw.h"

namespace artwork {
namespace {

using namespace palette;

// Colours of one button state: the face, its rim, and the label or glyph on top.
struct State {
    Rgb fill, edge, ink;
};

State Lit() { return {Accent, Mix(Accent, Ink, 0.45), Ink}; }
State Unlit() { return {OffFace, OffEdge, OffInk}; }
State For(bool on) { return on ? Lit() : Unlit(); }

// Sizes are fractions of the picture, so the layout scales with it. At 100 by 100 the text is
// centred on 50, 50 with a size of 34.
void LabelFace(cairo_t* cr, double w, double h, bool on, const std::string& label) {
    const State s = For(on);
    Face(cr, w, h, s.fill, s.edge);
    Text(cr, label, w / 2, h / 2, h * 0.34, Weight::Bold, s.ink, w * 0.76);
}

// The hour buttons' pictures, hour by hour: the On and the Off picture number of each hour.
constexpr std::array<int, 24> kOnPicture = {46, 2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 44,
                                            48, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 42};
// Across both tables each number from 1 to 48 must occur once. The Off number is the On number
// plus one, except at hour 12, which has 48 and 1.
constexpr std::array<int, 24> kOffPicture = {47, 3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 45,
                                             1,  5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 43};

// Inverts the two hour tables so that the pictures can be added by number rather than by hour:
// time1 is 12:00 off and time2 is 01:00 on.
void AddHours(ArtList& list) {
    // 49 slots let the picture numbers 1 to 48 index directly; slot 0 stays unused.
    std::array<int, 49> seen{};
    struct HourFace {
        int hour;
        bool on;
    };
    std::array<HourFace, 49> byPicture{};
    for (int hour = 0; hour < 24; ++hour) {
        byPicture[kOnPicture[hour]] = {hour, true};
        byPicture[kOffPicture[hour]] = {hour, false};
        ++seen[kOnPicture[hour]];
        ++seen[kOffPicture[hour]];
    }
    for (int n = 1; n <= 48; ++n) {
        // With 48 entries for 48 numbers, a repeated number leaves another one out, so a count of
        // 0 or 2 both mean a broken table.
        if (seen[n] != 1) throw std::logic_error("hour picture table is not a pairing");
        const HourFace f = byPicture[n];
        char label[8];
        std::snprintf(label, sizeof label, "%02d:00", f.hour);
        // The painter runs after this function has returned, so it holds its own copies of the
        // face and the label text.
        list.push_back({"time" + std::to_string(n), 95, 95,
                        [f, text = std::string(label)](cairo_t* cr, double w, double h) {
                            // Same layout as LabelFace but with smaller text, since "12:00" is
                            // longer than "MON".
                            const State s = For(f.on);
                            Face(cr, w, h, s.fill, s.edge);
                            Text(cr, text, w / 2, h / 2, h * 0.26, Weight::Bold, s.ink, w * 0.78);
                        }});
    }
}

void AddWeekdays(ArtList& list) {
    const char* days[][2] = {{"monday", "MON"},   {"tuesday", "TUE"}, {"wednesday", "WED"},
                             {"thursday", "THU"}, {"friday", "FRI"},  {"saturday", "SAT"},
                             {"sunday", "SUN"}};
    // Each day gives two pictures: the plain name is the On face and the name with "off" added is
    // the Off face, as in monday and mondayoff.
    for (const auto& day : days) {
        const std::string name = day[0], label = day[1];
        for (bool on : {true, false}) {
            list.push_back(
                {on ? name : name + "off", 100, 100,
                 [on, label](cairo_t* cr, double w, double h) { LabelFace(cr, w, h, on, label); }});
        }
    }
}

void TickBox(cairo_t* cr, double w, double h, bool on) {
    if (on) {
        Face(cr, w, h, Go, Mix(Go, Ink, 0.45));
        // Opens a saved drawing state that the cairo_restore below must close, as in StyleFace.
        BeginCentredGlyph(cr, w, h, 0.7);
        GlyphTick(cr, Ink, 15);
        cairo_restore(cr);
    } else {
        Face(cr, w, h, OffFace, OffInk);  // an empty box with a plain rim
    }
}

// Drawn in glyph units around the centre 50, whatever the picture size; the caller sets up the
// scaling.
void House(cairo_t* cr, const State& s) {
    Polygon(cr, {50, 10, 92, 48, 80, 48, 80, 88, 20, 88, 20, 48, 8, 48});
    SetColor(cr, s.ink);
    // Keeps the outline so the stroke can follow it in the same colour, which thickens the shape
    // by 2.5 units all round.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    RoundedRect(cr, 42, 60, 16, 28, 2);
    SetColor(cr, s.fill);
    cairo_fill(cr);
    // The chimney reaches down to 36, below the roof slope at its right side (about 33.5), so no
    // gap shows between them.
    cairo_rectangle(cr, 66, 16, 10, 20);
    SetColor(cr, s.ink);
    cairo_fill(cr);
}

// A classic arched jukebox: the record behind its arched window, light tubes, the grille.
void Kiosk(cairo_t* cr, const State& s) {
    // Layers go from back to front, ink and face colour in turn, so their order matters. The arc
    // runs from the left side over the top at y = 8 to the right side at x = 86.
    cairo_move_to(cr, 14, 94);
    cairo_line_to(cr, 14, 44);
    cairo_arc(cr, 50, 44, 36, M_PI, 2 * M_PI);
    cairo_line_to(cr, 86, 94);
    cairo_close_path(cr);
    SetColor(cr, s.ink);
    cairo_fill(cr);
    cairo_move_to(cr, 28, 58);
    cairo_line_to(cr, 28, 44);
    cairo_arc(cr, 50, 44, 22, M_PI, 2 * M_PI);
    cairo_line_to(cr, 72, 58);
    cairo_close_path(cr);
    SetColor(cr, s.fill);
    cairo_fill(cr);
    // The fill before this cleared the path; otherwise the arc would be joined to the window
    // outline by a line.
    cairo_arc(cr, 50, 45, 13, 0, 2 * M_PI);
    SetColor(cr, s.ink);
    cairo_fill(cr);
    cairo_arc(cr, 50, 45, 3.5, 0, 2 * M_PI);
    SetColor(cr, s.fill);
    cairo_fill(cr);
    SetColor(cr, s.fill);
    // The tubes at 21 and 79 stand midway between the body's edges (14 and 86) and the window's
    // (28 and 72).
    StrokeLine(cr, 21, 46, 21, 86, 3.5);
    StrokeLine(cr, 79, 46, 79, 86, 3.5);
    // Four bars at y = 67, 73, 79 and 85, below the window's lower edge at 58.
    for (int i = 0; i < 4; ++i) StrokeLine(cr, 32, 67 + i * 6, 68, 67 + i * 6, 3);
}

// The glyph is a plain function pointer, so House and Kiosk share the same face and scaling in
// both states.
void StyleFace(cairo_t* cr, double w, double h, bool on, void (*glyph)(cairo_t*, const State&)) {
    const State s = For(on);
    Face(cr, w, h, s.fill, s.edge);
    BeginCentredGlyph(cr, w, h, 0.64);
    glyph(cr, s);
    cairo_restore(cr);
}

}  // namespace

// Appends 68 pictures: 14 weekdays, 48 hours, two tick boxes and four style faces. A name added
// here must also be in the program's name list and be unique, or OrderedArt throws.
void AddToggles(ArtList& list) {
    AddWeekdays(list);
    AddHours(list);
    list.push_back(
        {"tickyes", 60, 60, [](cairo_t* cr, double w, double h) { TickBox(cr, w, h, true); }});
    list.push_back(
        {"tickno", 60, 60, [](cairo_t* cr, double w, double h) { TickBox(cr, w, h, false); }});
    list.push_back({"House800", 800, 800,
                    [](cairo_t* cr, double w, double h) { StyleFace(cr, w, h, true, House); }});
    list.push_back({"HouseGrey800", 800, 800,
                    [](cairo_t* cr, double w, double h) { StyleFace(cr, w, h, false, House); }});
    list.push_back({"Kiosk800", 800, 800,
                    [](cairo_t* cr, double w, double h) { StyleFace(cr, w, h, true, Kiosk); }});
    list.push_back({"KioskGrey800", 800, 800,
                    [](cairo_t* cr, double w, double h) { StyleFace(cr, w, h, false, Kiosk); }});
}

}  // namespace artwork
