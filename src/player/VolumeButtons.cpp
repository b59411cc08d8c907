// The volume slot of the "home" style's right panel: two picture buttons that step the volume
// at the touch and every 80 ms while held, and the bar that shows it until 700 ms after the
// last release of a button or of any key.
#include "app/NamedPictures.h"
#include "controls/FlatValueBar.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/Color.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Timer.h"
#include "player/Player.h"
#include "player/VolumeRules.h"

using platform::Ref;
using platform::Timer;

namespace {

void DrawWhole(platform::Graphics& g, const Ref<platform::Picture>& picture) {
    g.DrawPicture(picture, 0, 0, g.Width(), g.Height(), 0, 0, picture->Width(), picture->Height());
}

// One step at the touch, then the repeat every 80 ms; the touch is taken so that its release
// comes back here wherever the finger goes.
bool PressVolume(MainWindow& w, bool up) {
    Player& player = *w.Player1();
    if (up)
        player.VolPlus();
    else
        player.VolMinus();
    w.VolKey = up ? "up" : "down";
    w.VolRepeatTimer()->SetRunMode(Timer::Multiple);
    FlatValueBar& bar = *w.VolumeBar();
    bar.SetVisible(true);
    bar.SetValue(player::VolumeBarValue(player.Volume()));
    w.Browsing();
    return true;
}

}  // namespace

void MainWindow::VolumeCanvas_Paint(platform::DesktopCanvas*, platform::Graphics& g,
                                    const platform::PaintAreas&) {
    g.SetDrawingColor(platform::Color::RGB(38, 46, 53));
    g.FillRectangle(0, 0, g.Width(), g.Height());
}

void MainWindow::VolUpCanvas_Paint(platform::DesktopCanvas*, platform::Graphics& g,
                                   const platform::PaintAreas&) {
    DrawWhole(g, Pictures::VolumeUp800());
}

void MainWindow::VolDownCanvas_Paint(platform::DesktopCanvas*, platform::Graphics& g,
                                     const platform::PaintAreas&) {
    DrawWhole(g, Pictures::VolumeDown800());
}

bool MainWindow::VolUpCanvas_MouseDown(platform::DesktopUIControl*, int, int) {
    return PressVolume(*this, true);
}

bool MainWindow::VolDownCanvas_MouseDown(platform::DesktopUIControl*, int, int) {
    return PressVolume(*this, false);
}

void MainWindow::VolUpCanvas_MouseUp(platform::DesktopUIControl*, int, int) {
    VolRepeatTimer()->SetRunMode(Timer::Off);
    Qinm42PtTo()->SetRunMode(Timer::Single);
}

void MainWindow::VolDownCanvas_MouseUp(platform::DesktopUIControl*, int, int) {
    VolRepeatTimer()->SetRunMode(Timer::Off);
    Qinm42PtTo()->SetRunMode(Timer::Single);
}

// Every released key, whatever it is, moves the bar's hide to 700 ms from now.
void MainWindow::Event_KeyUp(const std::string&) { Qinm42PtTo()->SetRunMode(Timer::Single); }
