// The second control group: the import page, the jukebox-style bottom bar and the home-style
// right panel (controls 31 to 60).
#include "mainwindow/MainWindow.h"
#include "mainwindow/controls/ControlDesign.h"
#include "platform/ui/DesktopCanvas.h"

using namespace design;
using platform::DesktopCanvas;
using W = MainWindow;

namespace {

std::vector<Control<W>> Group2() {
    return {
        {{.name = "BottomPanel",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = 1,
          .bounds = {0, 458, 983, 100},
          .locks = kLockLeft | kLockRight | kLockBottom}},
        {{.name = "RightPanel",
          .make = Make<DesktopCanvas>,
          .parent = "PagePanel1",
          .page = 10,
          .bounds = {807, 0, 176, 558},
          .locks = kLockTop | kLockRight | kLockBottom}},
    };
}

}  // namespace

void MainWindow::_CreateControls1() {
    static const std::vector<Control<W>> group = Group2();
    design::Build(*this, group);
}
