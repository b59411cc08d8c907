// Small windows and controls the control-tree tests share.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Graphics.h"
#include "support/OffscreenDriver.h"

namespace treetest {

// A window whose controls the test makes in a callback (run as CreateControls).
class TestWindow : public platform::DesktopWindow {
public:
    std::function<void(TestWindow&)> build;
    int width = 983, height = 558;
    int resizedCount = 0;

    template <class T>
    platform::Ref<T> Make(const std::string& name, int l, int t, int w, int h,
                          const platform::Ref<platform::DesktopUIControl>& parent = nullptr) {
        platform::Ref<T> c = Add<T>(name);
        if (parent) c->SetParent(parent);
        c->SetBounds(l, t, w, h);
        return c;
    }

protected:
    void Layout() override { SetSize(width, height); }
    void CreateControls() override {
        if (build) build(*this);
    }
    void Event_Resized() override { ++resizedCount; }
};

inline platform::Ref<TestWindow> OpenWindow(std::function<void(TestWindow&)> build, int w = 983, int h = 558) {
    auto win = platform::New<TestWindow>();
    win->build = std::move(build);
    win->width = w;
    win->height = h;
    win->Build();
    return win;
}

// A canvas that fills itself with one colour and counts its paints.
class ColorCanvas : public platform::DesktopCanvas {
public:
    platform::Color color = platform::Color::RGB(255, 0, 0);
    bool fill = true;
    int paints = 0;

protected:
    void Event_Paint(platform::Graphics& g, const platform::PaintAreas&) override {
        ++paints;
        if (!fill) return;
        g.SetDrawingColor(color);
        g.FillRectangle(0, 0, g.Width(), g.Height());
    }
};

// Records the touches a control receives ("Name:Down 3,4").
struct TouchLog {
    std::vector<std::string> lines;
    void Add(const std::string& who, const std::string& what, int x, int y) {
        lines.push_back(who + ":" + what + " " + std::to_string(x) + "," + std::to_string(y));
    }
};

// Opaque ARGB of a rendered pixel.
inline uint32_t Rgb(const platform::Ref<platform::Picture>& p, int x, int y) { return p->PixelAt(x, y) & 0xFFFFFF; }

}  // namespace treetest
