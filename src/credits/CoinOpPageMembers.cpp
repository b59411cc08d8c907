// The coin-op page's handlers, empty until credits and coin-op provide them.
#include "mainwindow/MainWindow.h"

bool MainWindow::PercentButton1_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::PercentButton1_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                      const platform::PaintAreas&) {}
bool MainWindow::UpButton1_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::UpButton1_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                 const platform::PaintAreas&) {}
bool MainWindow::DownButton1_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::DownButton1_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                   const platform::PaintAreas&) {}
bool MainWindow::PercentButton2_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::PercentButton2_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                      const platform::PaintAreas&) {}
bool MainWindow::UpButton2_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::UpButton2_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                 const platform::PaintAreas&) {}
bool MainWindow::DownButton2_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::DownButton2_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                   const platform::PaintAreas&) {}
bool MainWindow::PercentButton3_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::PercentButton3_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                      const platform::PaintAreas&) {}
bool MainWindow::UpButton3_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::UpButton3_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                 const platform::PaintAreas&) {}
bool MainWindow::DownButton3_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::DownButton3_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                   const platform::PaintAreas&) {}
bool MainWindow::PercentButton4_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::PercentButton4_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                      const platform::PaintAreas&) {}
bool MainWindow::UpButton4_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::UpButton4_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                 const platform::PaintAreas&) {}
bool MainWindow::DownButton4_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::DownButton4_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                   const platform::PaintAreas&) {}
bool MainWindow::PercentButton5_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::PercentButton5_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                      const platform::PaintAreas&) {}
bool MainWindow::UpButton5_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::UpButton5_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                 const platform::PaintAreas&) {}
bool MainWindow::DownButton5_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::DownButton5_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                   const platform::PaintAreas&) {}
bool MainWindow::PercentButton6_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::PercentButton6_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                      const platform::PaintAreas&) {}
bool MainWindow::UpButton6_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::UpButton6_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                 const platform::PaintAreas&) {}
bool MainWindow::DownButton6_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
void MainWindow::DownButton6_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                   const platform::PaintAreas&) {}
void MainWindow::FreePlayButton_ValueChanged(FlatToggleSwitch*) {}
void MainWindow::Backbtn11_Paint(platform::DesktopCanvas*, platform::Graphics&,
                                 const platform::PaintAreas&) {}
bool MainWindow::Backbtn11_MouseDown(platform::DesktopUIControl*, int, int) { return false; }
