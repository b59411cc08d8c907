#include "Surfaces.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xcomposite.h>
#include <gdk/gdkx.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <cstdlib>
#include <thread>

#include "XTestKey.h"
#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/io/FolderItem.h"
#include "platform/io/Shell.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Picture.h"
#include "platform/ui/backend/gtk/GtkTesting.h"
#include "support/OffscreenDriver.h"

namespace drive {

using platform::Picture;
using platform::Ref;

namespace {

std::string SavePicture(const Ref<Picture>& p, const std::string& path) {
    if (!p) throw platform::NilObjectException("The window shows nothing to take.");
    if (!p->Save(platform::FolderItem::FromPath(path), Picture::Formats::PNG))
        throw platform::IOException("Cannot write " + path);
    return std::to_string(p->Width()) + "x" + std::to_string(p->Height());
}

// Real time on the X display, with the wall time moved by the script.
class ShiftedClock final : public platform::Clock {
  public:
    // The monotonic time goes on from the clock it replaces.
    explicit ShiftedClock(int64_t unixMicroseconds)
        : wallShift_(unixMicroseconds - system_.UnixMicroseconds()),
          monoShift_(platform::CurrentClock().MonotonicMicroseconds() -
                     system_.MonotonicMicroseconds()) {}
    int64_t MonotonicMicroseconds() const override {
        return system_.MonotonicMicroseconds() + monoShift_;
    }
    int64_t UnixMicroseconds() const override { return system_.UnixMicroseconds() + wallShift_; }

  private:
    platform::SystemClock system_;
    int64_t wallShift_, monoShift_;
};

}  // namespace

void RunFor(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        platform::DesktopApplication::DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < end);
}

namespace {

// The region within the picture; all of it for a width of 0.
Region Within(const Picture& p, Region r) {
    if (r.width == 0) return {0, 0, p.Width(), p.Height()};
    if (r.x < 0 || r.y < 0 || r.width < 1 || r.height < 1 || r.x + r.width > p.Width() ||
        r.y + r.height > p.Height())
        throw std::invalid_argument("the region is not inside the " + std::to_string(p.Width()) +
                                    "x" + std::to_string(p.Height()) + " picture");
    return r;
}

}  // namespace

PictureDifference Difference(const Picture& a, const Picture& b, Region region) {
    PictureDifference d;
    d.sameSize = a.Width() == b.Width() && a.Height() == b.Height();
    if (!d.sameSize) return d;
    const Region r = Within(a, region);
    d.total = long(r.width) * r.height;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) {
            uint32_t p = a.PixelAt(x, y), q = b.PixelAt(x, y);
            int most = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                int u = (p >> shift) & 0xFF, v = (q >> shift) & 0xFF;
                most = std::max(most, std::abs(u - v));
            }
            if (most > 8) ++d.differing;
            if (most > 64) ++d.clearly;
        }
    return d;
}

std::string MeanColour(const Picture& p, Region region) {
    const Region r = Within(p, region);
    double sum[3] = {0, 0, 0};
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            for (int c = 0; c < 3; ++c) sum[c] += (p.PixelAt(x, y) >> (16 - 8 * c)) & 0xFF;
    const double n = double(r.width) * r.height;
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", unsigned(sum[0] / n + 0.5),
                  unsigned(sum[1] / n + 0.5), unsigned(sum[2] / n + 0.5));
    return text;
}

void OffscreenSurface::Press(int x, int y) {
    // A finger lands on what the screen shows: what is pending (paints included) comes first.
    driver_.RunPending();
    driver_.Press(*window_, x, y);
}
void OffscreenSurface::Drag(int x, int y) { driver_.Drag(*window_, x, y); }
void OffscreenSurface::Release(int x, int y) {
    driver_.Release(*window_, x, y);
    // What the finger set off on a worker (a pick's look at its file) has answered.
    driver_.RunPending();
}
void OffscreenSurface::Key(const std::string& text) { driver_.Type(*window_, text); }
void OffscreenSurface::Advance(int ms) { driver_.Advance(ms); }

void OffscreenSurface::Wait(int ms) {
    // The media plays in real time, so the program's clock goes along with it: its timers (the
    // queue driver, the cross-fade) see the same time pass as the media does, as on the X
    // display.
    using namespace std::chrono;
    const auto start = steady_clock::now();
    int moved = 0;
    do {
        driver_.RunPending();
        std::this_thread::sleep_for(milliseconds(2));
        int now = int(duration_cast<milliseconds>(steady_clock::now() - start).count());
        now = now < ms ? now : ms;
        if (now > moved) driver_.Advance(now - moved);
        moved = now;
    } while (moved < ms);
    driver_.RunPending();
}

std::string OffscreenSurface::Shot(const std::string& path) {
    return SavePicture(driver_.Render(*window_), path);
}

void OffscreenSurface::Resize(int width, int height) {
    // Within the window's limits, as a window manager keeps it.
    width = std::clamp(width, window_->MinimumWidthOnScreen(),
                       std::max(window_->MinimumWidthOnScreen(), window_->MaximumWidth()));
    height = std::clamp(height, window_->MinimumHeight(),
                        std::max(window_->MinimumHeight(), window_->MaximumHeight()));
    driver_.SetWindowSize(*window_, width, height);
    driver_.RunPending();
}

void OffscreenSurface::SetScreen(int width, int height) {
    driver_.SetScreenSize(width, height);
    driver_.RunPending();
}

void OffscreenSurface::SetWallTime(int64_t us) {
    driver_.Clock().SetUnixMicroseconds(us);
    driver_.RunPending();
}

XSurface::XSurface(platform::DesktopWindow& window) : window_(&window) {
    if (Display* display = XOpenDisplay(nullptr)) {
        XKeyboardState state;
        XGetKeyboardControl(display, &state);
        repeatWasOn_ = state.global_auto_repeat == AutoRepeatModeOn;
        XAutoRepeatOff(display);
        XCloseDisplay(display);
    }
}

XSurface::~XSurface() {
    if (!repeatWasOn_) return;
    if (Display* display = XOpenDisplay(nullptr)) {
        XAutoRepeatOn(display);
        XCloseDisplay(display);
    }
}

void XSurface::KeepOwnPixels() {
    // Without a compositor, what is drawn under another window (another program's dialog on
    // the same display) is lost, and a shot reads the stale pixels. Redirected, the window
    // draws into a pixmap of its own, which the shot reads whatever lies above it.
    unsigned long id = platform::gtkbackend::ToplevelWindowId(*window_);
    if (!id || id == redirected_) return;
    Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    int event = 0, error = 0;
    if (!XCompositeQueryExtension(display, &event, &error)) return;
    XCompositeRedirectWindow(display, id, CompositeRedirectAutomatic);
    XSync(display, False);
    redirected_ = id;
    platform::DesktopApplication::DoEvents();
}

void XSurface::Xdotool(const std::string& args) {
    KeepOwnPixels();
    unsigned long id = platform::gtkbackend::ToplevelWindowId(*window_);
    if (!id) throw platform::RuntimeException("The window is not on an X display.");
    std::string command = "xdotool " + args;
    size_t at;
    while ((at = command.find("%W")) != std::string::npos)
        command.replace(at, 2, std::to_string(id));
    if (std::system(command.c_str()) != 0) throw platform::RuntimeException("Failed: " + command);
    RunFor(60);
}

void XSurface::Press(int x, int y) {
    Xdotool("mousemove --window %W " + std::to_string(x) + " " + std::to_string(y) +
            " mousedown 1");
}
void XSurface::Drag(int x, int y) {
    Xdotool("mousemove --window %W " + std::to_string(x) + " " + std::to_string(y));
}
void XSurface::Release(int x, int y) {
    Xdotool("mousemove --window %W " + std::to_string(x) + " " + std::to_string(y) + " mouseup 1");
}

void XSurface::Key(const std::string& text) {
    KeepOwnPixels();
    unsigned long id = platform::gtkbackend::ToplevelWindowId(*window_);
    if (!id) throw platform::RuntimeException("The window is not on an X display.");
    // Through the program's own connection: once XSync has returned, what the server sent
    // back (the new key map, the focus, the key) waits in that connection's queue, and the
    // main loop takes it all in before the key's symbol goes.
    Display* display = gdk_x11_display_get_xdisplay(gdk_display_get_default());
    auto settle = [display] {
        for (int pass = 0; pass < 1000; ++pass) {
            platform::DesktopApplication::DoEvents();
            if (XPending(display) == 0) break;
        }
        platform::DesktopApplication::DoEvents();
    };
    XSetInputFocus(display, id, RevertToParent, CurrentTime);
    XSync(display, False);
    settle();
    for (KeySym sym : KeysymsOf(text))
        if (!TypeKeysym(display, sym, settle))
            throw platform::RuntimeException("The X server has no spare keycode.");
}

void XSurface::Resize(int width, int height) {
    Xdotool("windowsize --sync %W " + std::to_string(width) + " " + std::to_string(height));
    RunFor(200);
}

void XSurface::SetScreen(int, int) {
    throw platform::RuntimeException("The X display's screen has the size its server gave it.");
}

void XSurface::SetWallTime(int64_t us) {
    // Only the wall time moves: the timers keep their monotonic due times.
    platform::SetClock(std::make_shared<ShiftedClock>(us));
}

void XSurface::Advance(int ms) {
    KeepOwnPixels();
    RunFor(ms);
}
void XSurface::Wait(int ms) {
    KeepOwnPixels();
    RunFor(ms);
}

std::string XSurface::Shot(const std::string& path) {
    KeepOwnPixels();
    RunFor(100);
    return SavePicture(platform::gtkbackend::Screenshot(*window_), path);
}

}  // namespace drive
