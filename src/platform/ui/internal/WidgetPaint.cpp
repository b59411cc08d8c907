/*
 * Draws the standard controls from the size of the Graphics passed in and the state in the
 * arguments; nothing is kept between calls. Each painter lays down its background first and the
 * moving or outlined parts over it, so the order of the calls decides what stays visible.
 * SliderTravelFor does no drawing: it gives the range for the knob centre that PaintSlider takes,
 * and both must size the knob alike.
 */
#include "platform/ui/internal/WidgetPaint.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Graphics.h"

namespace platform::internal {

using namespace look;

void PaintButtonFace(Graphics& g, bool pressed) {
    double w = g.Width(), h = g.Height();
    // Held to half of each side so the corners still fit a small button: 40 by 10 gives 5, not 8.
    double r = std::min({8.0, w / 2, h / 2});
    g.SetDrawingColor(pressed ? kFacePressed : kFace);
    g.FillRoundRectangle(0, 0, w, h, r, r);
    g.SetDrawingColor(kBorder);
    g.SetPenSize(1);
    g.DrawRoundRectangle(0, 0, w, h, r, r);
}

void PaintScrollbar(Graphics& g, bool horizontal, double thumbStart, double thumbLength) {
    double w = g.Width(), h = g.Height();
    g.SetDrawingColor(kTrack);
    g.FillRectangle(0, 0, w, h);
    g.SetDrawingColor(kThumb);
    double inset = 2;
    if (horizontal) {
        // A bar thinner than the two insets gets a thumb of thickness 0 rather than a negative
        // one; 10 high gives 6.
        double t = std::max(0.0, h - 2 * inset);
        g.FillRoundRectangle(thumbStart, inset, thumbLength, t, t, t);
    } else {
        double t = std::max(0.0, w - 2 * inset);
        g.FillRoundRectangle(inset, thumbStart, t, thumbLength, t, t);
    }
}

SliderTravel SliderTravelFor(double width, double height, bool horizontal) {
    double along = horizontal ? width : height;
    // The knob shrinks to the slider's cross size. A horizontal 100 by 20 slider has a knob of 16,
    // so its centre runs from 8 over a length of 84, up to 92.
    double knob = std::min(kKnob, horizontal ? height : width);
    return {knob / 2, std::max(0.0, along - knob)};
}

void PaintSlider(Graphics& g, bool horizontal, double knobCentre) {
    double w = g.Width(), h = g.Height();
    double knob = std::min(kKnob, horizontal ? h : w);
    double groove = 4;
    g.SetDrawingColor(kTrack);
    if (horizontal)
        g.FillRoundRectangle(0, (h - groove) / 2, w, groove, groove, groove);
    else
        g.FillRoundRectangle((w - groove) / 2, 0, groove, h, groove, groove);
    g.SetDrawingColor(kAccent);
    // The accent fills from the left end when horizontal but from the bottom when vertical, so a
    // vertical slider's low end is at the bottom.
    if (horizontal)
        g.FillRoundRectangle(0, (h - groove) / 2, knobCentre, groove, groove, groove);
    else
        g.FillRoundRectangle((w - groove) / 2, knobCentre, groove, h - knobCentre, groove, groove);
    double x = horizontal ? knobCentre - knob / 2 : (w - knob) / 2;
    double y = horizontal ? (h - knob) / 2 : knobCentre - knob / 2;
    g.SetDrawingColor(kFace);
    g.FillOval(x, y, knob, knob);
    g.SetDrawingColor(kBorder);
    g.SetPenSize(1);
    g.DrawOval(x, y, knob, knob);
}

void PaintProgressBar(Graphics& g, bool indeterminate, double fraction, double phase) {
    double w = g.Width(), h = g.Height();
    double r = std::min(h, 6.0);
    g.SetDrawingColor(kTrack);
    g.FillRoundRectangle(0, 0, w, h, r, r);
    g.SetDrawingColor(kAccent);
    if (indeterminate) {
        // A block a quarter of the bar wide, going back and forth.
        double block = w / 4;
        // Whole turns are dropped and the rest is folded into a there-and-back path: phase 0.25
        // and 0.75 both give at = 0.5, which on a bar 100 wide puts the 25-wide block at 37.5.
        double p = std::fmod(std::max(0.0, phase), 1.0);
        double at = p < 0.5 ? p * 2 : (1 - p) * 2;
        g.FillRoundRectangle(at * (w - block), 0, block, h, r, r);
    } else if (fraction > 0) {
        g.FillRoundRectangle(0, 0, w * std::min(1.0, fraction), h, r, r);
    }
    g.SetDrawingColor(kBorder);
    g.SetPenSize(1);
    g.DrawRoundRectangle(0, 0, w, h, r, r);
}

void PaintFieldFrame(Graphics& g, Color background, bool border) {
    g.SetDrawingColor(background);
    g.FillRectangle(0, 0, g.Width(), g.Height());
    if (border) {
        g.SetDrawingColor(kFieldBorder);
        g.SetPenSize(1);
        g.DrawRectangle(0, 0, g.Width(), g.Height());
    }
}

}  // namespace platform::internal
