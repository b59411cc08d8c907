// The look of the standard controls, drawn with Graphics: button faces, scroll bars, sliders,
// progress bars and field frames. Each function draws into (0, 0, g.Width(), g.Height()).
#pragma once

#include "platform/ui/Color.h"

namespace platform {
class Graphics;
}

namespace platform::internal {

namespace look {
inline constexpr Color kFace = Color::RGB(246, 245, 244);
inline constexpr Color kFacePressed = Color::RGB(214, 213, 210);
inline constexpr Color kBorder = Color::RGB(168, 166, 162);
inline constexpr Color kTrack = Color::RGB(225, 224, 222);
inline constexpr Color kThumb = Color::RGB(150, 149, 146);
inline constexpr Color kAccent = Color::RGB(53, 132, 228);
inline constexpr Color kSelection = Color::RGB(53, 132, 228);
inline constexpr Color kFieldBorder = Color::RGB(160, 158, 154);
inline constexpr double kScrollbarThickness = 10;
inline constexpr double kMinThumb = 16;
inline constexpr double kKnob = 16;
}  // namespace look

// A push button's face; pressed while the button holds the touch.
void PaintButtonFace(Graphics& g, bool pressed);

// A scroll bar track with its thumb (horizontal or vertical).
void PaintScrollbar(Graphics& g, bool horizontal, double thumbStart, double thumbLength);

// The knob's travel along a slider of this size (knob centre from travelStart to travelEnd).
struct SliderTravel {
    double start, length;
};
SliderTravel SliderTravelFor(double width, double height, bool horizontal);
void PaintSlider(Graphics& g, bool horizontal, double knobCentre);

// fraction 0..1 for a determinate bar; for an indeterminate one, phase 0..1 places the
// moving block.
void PaintProgressBar(Graphics& g, bool indeterminate, double fraction, double phase);

// A field's background and, when wanted, its one-pixel frame.
void PaintFieldFrame(Graphics& g, Color background, bool border);

}  // namespace platform::internal
