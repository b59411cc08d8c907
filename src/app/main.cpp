// Zelvora: the touch-screen jukebox. For now it opens its window, painted by one canvas.
#include <cstdio>

#include "platform/core/Ref.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Graphics.h"

namespace {

class StartWindow : public platform::DesktopWindow {
protected:
    void Layout() override {
        SetTitle("Zelvora");
        SetSize(983, 558);
        SetHasBackgroundColor(true);
        SetBackgroundColor(platform::Color::RGB(20, 24, 32));
    }
    void CreateControls() override {
        auto canvas = Add<platform::DesktopCanvas>("Canvas1");
        canvas->SetBounds(0, 0, 983, 558);
        canvas->SetLockLeft(true);
        canvas->SetLockTop(true);
        canvas->SetLockRight(true);
        canvas->SetLockBottom(true);
        canvas->Paint.Bind([](platform::DesktopCanvas*, platform::Graphics& g, const platform::PaintAreas&) {
            g.SetDrawingColor(platform::Color::RGB(40, 90, 160));
            g.FillRoundRectangle(40, 40, g.Width() - 80, g.Height() - 80, 40, 40);
            g.SetDrawingColor(platform::Color::White());
            g.SetFontSize(48);
            g.DrawText("Zelvora", 80, 140);
        });
    }
};

}  // namespace

int main() {
    auto app = platform::New<platform::DesktopApplication>();
    platform::DesktopApplication::Register(app);
    app->SetVersion("V0.9");
    app->SetDescription("Zelvora");
    try {
        platform::DesktopWindow::Make<StartWindow>();
    } catch (platform::RuntimeException& e) {
        std::fprintf(stderr, "Zelvora: %s: %s\n", e.ClassName(), e.Message().c_str());
        return 1;
    }
    return app->Run();
}
