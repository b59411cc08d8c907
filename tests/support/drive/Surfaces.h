// The two ways zelvora-drive reaches the window: the offscreen backend (input, test clock and
// pixels from the layer), and the real window on an X display (the pointer through xdotool,
// keys through the server's test input, real time, pixels read back from the screen).
#pragma once

#include <memory>
#include <string>

#include "DriveSession.h"

namespace platform {
class DesktopWindow;
class Picture;
}  // namespace platform
namespace test {
class OffscreenDriver;
}

namespace drive {

class OffscreenSurface : public Surface {
  public:
    OffscreenSurface(test::OffscreenDriver& driver, platform::DesktopWindow& window)
        : driver_(driver), window_(&window) {}
    void SetTarget(platform::DesktopWindow& window) override { window_ = &window; }
    void Press(int x, int y) override;
    void Drag(int x, int y) override;
    void Release(int x, int y) override;
    void Key(const std::string& text) override;
    void Advance(int ms) override;
    void Wait(int ms) override;
    std::string Shot(const std::string& path) override;
    void Resize(int width, int height) override;
    void SetScreen(int width, int height) override;
    void SetWallTime(int64_t unixMicroseconds) override;

  private:
    test::OffscreenDriver& driver_;
    platform::DesktopWindow* window_;
};

class XSurface : public Surface {
  public:
    // Turns the X server's key auto-repeat off while it lives: a stall between a typed key's
    // press and release must not type it again.
    explicit XSurface(platform::DesktopWindow& window);
    ~XSurface() override;
    void SetTarget(platform::DesktopWindow& window) override { window_ = &window; }
    void Press(int x, int y) override;
    void Drag(int x, int y) override;
    void Release(int x, int y) override;
    void Key(const std::string& text) override;
    void Advance(int ms) override;
    void Wait(int ms) override;
    std::string Shot(const std::string& path) override;
    void Resize(int width, int height) override;
    void SetScreen(int width, int height) override;
    void SetWallTime(int64_t unixMicroseconds) override;

  private:
    void Xdotool(const std::string& args);
    void KeepOwnPixels();

    platform::DesktopWindow* window_;
    bool repeatWasOn_ = false;
    unsigned long redirected_ = 0;
};

// Runs the main loop for ms of real time.
void RunFor(int ms);

// How two screenshots differ: pixels whose colour is off by more than a rounding step (8) in
// any channel, and among them those off by more than a quarter of the range (64). The two
// backends smooth rounded corners a little differently (faint differences, about 0.1 % of the
// search page); a character typed or lost changes about a hundred pixels clearly. So two shots
// show the same when sizes agree, at most 0.2 % of the pixels differ faintly, and at most 16
// differ clearly.
struct PictureDifference {
    long differing = 0;
    long clearly = 0;
    long total = 0;
    bool sameSize = false;
    bool Same() const { return sameSize && differing * 500 <= total && clearly <= 16; }
};
// A part of a picture: all of it when width is 0.
struct Region {
    int x = 0, y = 0, width = 0, height = 0;
};
PictureDifference Difference(const platform::Picture& a, const platform::Picture& b,
                             Region region = {});
// The mean colour of a region, "#RRGGBB".
std::string MeanColour(const platform::Picture& p, Region region);

}  // namespace drive
