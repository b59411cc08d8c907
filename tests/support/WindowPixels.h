// Reading a window's painted pixels in tests: one pixel of a fresh offscreen render, as an
// opaque colour, and a colour comparison that allows for rounding in the blend.
#pragma once

#include "platform/ui/Color.h"

namespace platform {
class DesktopWindow;
}

namespace test {

class OffscreenDriver;

// Refreshes the window, renders it and returns its pixel at x, y without alpha.
platform::Color PixelAt(OffscreenDriver& driver, platform::DesktopWindow& window, int x, int y);

bool SameColour(platform::Color a, platform::Color b, int tolerance = 2);

}  // namespace test
