// The main window opened at start-up.
#include "app/Startup.h"
#include "platform/core/Ref.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Graphics.h"

namespace {

// Stands in until the jukebox's main window is built.
class StartWindow : public platform::DesktopWindow {
protected:
    void Layout() override {
        SetTitle("Zelvora");
        SetSize(983, 558);
        SetMinimumWidth(780);
        SetMinimumHeight(420);
        SetHasBackgroundColor(true);
        SetBackgroundColor(platform::Color::RGB(0x01, 0x00, 0x2A));
    }
    void Event_Paint(platform::Graphics& g, const platform::PaintAreas&) override {
        g.SetDrawingColor(platform::Color::RGB(0xE0, 0xE6, 0xF0));
        g.SetFontSize(48);
        g.DrawText("Zelvora", 40, 90);
    }
};

}  // namespace

namespace Startup {
void _MakeDefaultView() { platform::DesktopWindow::Make<StartWindow>(); }
}  // namespace Startup
