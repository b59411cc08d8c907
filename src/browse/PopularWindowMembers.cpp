// The window's popular-list members, empty until the popular list provides them.
#include "mainwindow/MainWindow.h"

void MainWindow::GetPopular() {}

// The full scan empties Popular and calls this to store the empty list.
void MainWindow::SortPopular() {}
