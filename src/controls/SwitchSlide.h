// The sliding switch's knob: where it rests at the right end and where each tick of the
// slide timer puts it. The knob is a square as tall as the switch.
#pragma once

namespace controls {

// The knob's left edge at the right end: the canvas width less its height.
int SwitchEndPosition(int canvasWidth, int canvasHeight);

struct SlideTick {
    bool stop;     // the knob is already at its end: the timer goes off, nothing repaints
    int position;  // the knob's left edge after the tick
};

// One tick toward the end that matches value: 10 pixels at a time, the rest in one jump once
// the knob is within one knob width of that end.
SlideTick SlideStep(bool value, int position, int endPosition, int canvasHeight);

}  // namespace controls
