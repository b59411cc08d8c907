// The confirm page: the chosen track's picture between a back and a go button.
#include "app/NamedPictures.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Picture.h"

using namespace platform;

namespace {

void DrawWhole(Graphics& g, const Ref<Picture>& face) {
    Picture& p = face.Get();  // no picture: this paint ends, the control stays blank
    g.DrawPicture(face, 0, 0, g.Width(), g.Height(), 0, 0, p.Width(), p.Height());
}

}  // namespace

void MainWindow::ConfirmNoButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawWhole(g, Pictures::ConfirmBack());
}
void MainWindow::TrackImageCanvas_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawWhole(g, TrackImage);
}
void MainWindow::ConfirmYesButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawWhole(g, Pictures::ConfirmGo());
}

bool MainWindow::ConfirmNoButton_MouseDown(DesktopUIControl*, int, int) {
    PagePanel1()->SetSelectedPanelIndex(HomePage);
    return true;
}

bool MainWindow::ConfirmYesButton_MouseDown(DesktopUIControl*, int, int) {
    AddTrack();
    PagePanel1()->SetSelectedPanelIndex(HomePage);
    return true;
}
