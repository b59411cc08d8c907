// What a backend gives each DesktopWindow: the native window (or its offscreen stand-in).
// The window tree calls these; the backend calls back through internal::WindowAccess.
#pragma once

#include <memory>
#include <string>

namespace platform {
class DesktopWindow;
}

namespace platform::internal {

struct WindowStyle {
    int type = 0;
    bool hasCloseButton = true;
    bool hasMaximizeButton = true;
    bool hasMinimizeButton = true;
    bool resizeable = true;
};

class NativeWindow {
public:
    virtual ~NativeWindow() = default;
    virtual void SetTitle(const std::string& title) = 0;
    // The content size the tree now has; the backend resizes to it.
    virtual void SetContentSize(int w, int h) = 0;
    virtual void SetPosition(int x, int y) = 0;
    virtual void SetSizeLimits(int minW, int minH, int maxW, int maxH) = 0;
    // The usable width of the screen the window is on (0: not known).
    virtual int ScreenWidth() const = 0;
    virtual void SetStyle(const WindowStyle& style) = 0;
    virtual void SetFullScreen(bool on) = 0;
    virtual void SetBackground(unsigned rgb) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Present() = 0;
    // A modal loop for this window starts or ends.
    virtual void SetModal(bool on) = 0;
    // Marks a rectangle in window coordinates for the next frame.
    virtual void Invalidate(int x, int y, int w, int h) = 0;
    // Paints what is marked, now.
    virtual void PaintNow() = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool IsOffscreen() const = 0;
    virtual std::unique_ptr<NativeWindow> CreateWindow(DesktopWindow& window) = 0;
    virtual void ScreenSize(int& w, int& h) const = 0;
};

// The backend chosen at start (made on first use).
Backend& CurrentBackend();
bool HaveBackend();

// Made by each backend's file.
std::unique_ptr<Backend> MakeGtkBackend();  // null when there is no display
std::unique_ptr<Backend> MakeOffscreenBackend();

}  // namespace platform::internal
