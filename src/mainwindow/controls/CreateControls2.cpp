// The control group 3 (controls 61 to 90).
#include "mainwindow/MainWindow.h"
#include "mainwindow/controls/ControlDesign.h"

using W = MainWindow;

void MainWindow::_CreateControls2() {
    static const std::vector<design::Control<W>> group = {};
    design::Build(*this, group);
}
