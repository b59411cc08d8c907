// The main window opened at start-up.
#include "app/Startup.h"
#include "mainwindow/MainWindow.h"

namespace Startup {
void _MakeDefaultView() { MainWindow::Instance(); }
}  // namespace Startup
