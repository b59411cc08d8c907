// The two ways zelvora-drive reaches the window: the offscreen backend (input, test clock and
// pixels from the layer), and the real window on an X display (input through xdotool, real
// time, pixels read back from the screen).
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
    void SetWallTime(int64_t unixMicroseconds) override;

  private:
    test::OffscreenDriver& driver_;
    platform::DesktopWindow* window_;
};

class XSurface : public Surface {
  public:
    explicit XSurface(platform::DesktopWindow& window);
    void SetTarget(platform::DesktopWindow& window) override { window_ = &window; }
    void Press(int x, int y) override;
    void Drag(int x, int y) override;
    void Release(int x, int y) override;
    void Key(const std::string& text) override;
    void Advance(int ms) override;
    void Wait(int ms) override;
    std::string Shot(const std::string& path) override;
    void Resize(int width, int height) override;
    void SetWallTime(int64_t unixMicroseconds) override;

  private:
    void Xdotool(const std::string& args);

    platform::DesktopWindow* window_;
};

// Runs the main loop for ms of real time.
void RunFor(int ms);

// How two screenshots differ: pixels whose colour is off by more than a rounding step in any
// channel. They show the same when sizes agree and at most 0.2 % of the pixels differ.
struct PictureDifference {
    long differing = 0;
    long total = 0;
    bool sameSize = false;
    bool Same() const { return sameSize && differing * 500 <= total; }
};
PictureDifference Difference(const platform::Picture& a, const platform::Picture& b);

}  // namespace drive
