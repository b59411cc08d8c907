// The control group 5 (controls 121 to 150).
#include "mainwindow/MainWindow.h"
#include "mainwindow/controls/ControlDesign.h"

using W = MainWindow;

void MainWindow::_CreateControls4() {
    static const std::vector<design::Control<W>> group = {};
    design::Build(*this, group);
}
