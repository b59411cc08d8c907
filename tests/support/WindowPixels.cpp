/*
 * Renders the window afresh for every pixel asked for and compares colours channel by channel.
 */
#include "support/WindowPixels.h"

#include <cstdint>
#include <cstdlib>

#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"

using platform::Color;

namespace test {

Color PixelAt(OffscreenDriver& driver, platform::DesktopWindow& window, int x, int y) {
    window.Refresh();
    platform::Ref<platform::Picture> shot = driver.Render(window);
    uint32_t argb = shot->PixelAt(x, y);
    // Alpha, the top byte, is dropped: 0x80FF1020 gives red 255, green 16, blue 32.
    return Color::RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

bool SameColour(Color a, Color b, int tolerance) {
    // Each channel must be within the tolerance by itself: with 2, a difference of 3 in blue alone
    // fails.
    return std::abs(a.Red() - b.Red()) <= tolerance &&
           std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

}  // namespace test
