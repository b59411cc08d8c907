// The control group 6 (controls 151 to 180).
#include "mainwindow/MainWindow.h"
#include "mainwindow/controls/ControlDesign.h"

using W = MainWindow;

void MainWindow::_CreateControls5() {
    static const std::vector<design::Control<W>> group = {};
    design::Build(*this, group);
}
