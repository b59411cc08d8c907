// The window's player members, empty until the player provides them.
#include "mainwindow/MainWindow.h"
#include "player/Player.h"

void MainWindow::Player1_TrackChanged(Player*) {}
void MainWindow::Event_KeyUp(const std::string&) {}
void MainWindow::AddTrack() {}
