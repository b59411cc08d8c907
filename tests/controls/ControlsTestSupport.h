// What the touch-control tests share: a window that builds its controls in a callback, a
// solid picture, pixel reading, and where rendered pictures of the controls are written.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"

namespace controltest {

inline const platform::Color kWindowGrey = platform::Color::RGB(40, 40, 40);

// A window whose controls the test makes in a callback run as CreateControls, so they open
// with the window. Its background is a flat dark grey.
class HostWindow : public platform::DesktopWindow {
public:
    std::function<void(HostWindow&)> build;
    int width = 983, height = 558;

protected:
    void Layout() override {
        SetSize(width, height);
        SetHasBackgroundColor(true);
        SetBackgroundColor(kWindowGrey);
    }
    void CreateControls() override {
        if (build) build(*this);
    }
};

inline platform::Ref<HostWindow> OpenHost(std::function<void(HostWindow&)> build, int w = 983,
                                          int h = 558) {
    auto win = platform::New<HostWindow>();
    win->build = std::move(build);
    win->width = w;
    win->height = h;
    win->Build();
    return win;
}

inline platform::Ref<platform::Picture> Solid(int w, int h, platform::Color c) {
    auto p = platform::New<platform::Picture>(w, h);
    auto g = p->Graphics();
    g->SetDrawingColor(c);
    g->FillRectangle(0, 0, w, h);
    return p;
}

inline uint32_t Rgb(const platform::Ref<platform::Picture>& p, int x, int y) {
    return p->PixelAt(x, y) & 0xFFFFFF;
}
inline uint32_t Rgb(platform::Color c) { return c.ToInteger() & 0xFFFFFF; }

// The folder rendered pictures go to: ZELVORA_CONTROLS_PNG_DIR, else "control-pictures" in
// the working folder (the test folder of the build).
inline std::string PictureFolder() {
    const char* env = std::getenv("ZELVORA_CONTROLS_PNG_DIR");
    std::filesystem::path dir = env && *env ? env : "control-pictures";
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace controltest
