// What the keyboard tests share: a window that holds one keyboard at a given place and size,
// run offscreen, pixel reading and the folder the pictures go to.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "keyboard/Keyboard.h"
#include "platform/core/Ref.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Picture.h"
#include "support/OffscreenDriver.h"

namespace keyboardtest {

inline const platform::Color kWindowGrey = platform::Color::RGB(40, 40, 40);

class HostWindow : public platform::DesktopWindow {
  public:
    // Runs after the keyboard is registered, as an owner's design values do.
    std::function<void(Keyboard&)> design;
    platform::Ref<Keyboard> keyboard;
    int left = 0, top = 0, width = 950, height = 317;

  protected:
    void Layout() override {
        SetSize(1000, 600);
        SetHasBackgroundColor(true);
        SetBackgroundColor(kWindowGrey);
    }
    void CreateControls() override {
        keyboard = Add<Keyboard>("Keyboard1");
        keyboard->SetBounds(left, top, width, height);
        if (design) design(*keyboard);
    }
};

struct Host {
    test::OffscreenDriver driver;
    platform::Ref<HostWindow> win;

    explicit Host(std::function<void(Keyboard&)> design = nullptr, int left = 0, int top = 0,
                  int width = 950, int height = 317) {
        win = platform::New<HostWindow>();
        win->design = std::move(design);
        win->left = left;
        win->top = top;
        win->width = width;
        win->height = height;
        // Opened, not painted yet: each test decides when the keys first paint.
        win->Build();
    }
    Keyboard& Kb() { return *win->keyboard; }
    platform::Ref<platform::Picture> Render() { return driver.Render(*win); }
    // A touch at the middle of key n, in window coordinates (the container is at 0, 0).
    void Touch(int n) {
        platform::DesktopCanvas& k = *Kb().KeyCanvas(n);
        driver.Tap(*win, Kb().Left() + k.Left() + k.Width() / 2,
                   Kb().Top() + k.Top() + k.Height() / 2);
    }
};

inline uint32_t Rgb(const platform::Ref<platform::Picture>& p, int x, int y) {
    return p->PixelAt(x, y) & 0xFFFFFF;
}
inline uint32_t Rgb(platform::Color c) { return c.ToInteger() & 0xFFFFFF; }

inline std::string PictureFolder() {
    const char* env = std::getenv("ZELVORA_KEYBOARD_PNG_DIR");
    std::filesystem::path dir = env && *env ? env : "keyboard-pictures";
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace keyboardtest
