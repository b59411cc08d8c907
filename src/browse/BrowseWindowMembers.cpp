// The window's browsing and search members, empty until browsing provides them.
#include "keyboard/Keyboard.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/Timer.h"

// False leaves the press untaken, unlike the page buttons, which return true.
bool MainWindow::Canvas1_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::Canvas1_MouseDrag(platform::DesktopUIControl*, int, int) {}
void MainWindow::Canvas1_Paint(platform::DesktopCanvas*, platform::Graphics&,
                               const platform::PaintAreas&) {}
void MainWindow::Canvas1_MouseUp(platform::DesktopUIControl*, int, int) {}
void MainWindow::Canvas2_Paint(platform::DesktopCanvas*, platform::Graphics&,
                               const platform::PaintAreas&) {}
void MainWindow::Keyboard1_KeyPressed(Keyboard*) {}
bool MainWindow::ArtistLabel_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
bool MainWindow::TitleButton_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
bool MainWindow::TitleLabel_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::BrowsingTimer_Action(platform::Timer*) {}
void MainWindow::SearchTimeOut_Action(platform::Timer*) {}
// Search() calls this once the found nodes and the tile type are stored, and calls Browsing()
// after it.
void MainWindow::MakeTiles() {}
// Button handlers call this before or after their own action, so it cannot count on either order.
void MainWindow::Browsing() {}
void MainWindow::Search() {}
// Both popular buttons call this just before Browsing().
void MainWindow::GetPopular() {}
