// The background-music pages' buttons and lists: their faces and cell colours; what a touch
// does comes with the background music.
#include "app/NamedPictures.h"
#include "controls/FlatToggleButton.h"
#include "mainwindow/ButtonFace.h"
#include "mainwindow/MainWindow.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/DesktopListBox.h"
#include "platform/ui/Graphics.h"

using mainwindow::DrawFace;
using platform::Color;
using platform::DesktopCanvas;
using platform::DesktopListBox;
using platform::DesktopUIControl;
using platform::Graphics;
using platform::PaintAreas;

void MainWindow::BgmDaysButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Days());
}
bool MainWindow::BgmDaysButton_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::MenuButton11_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Clock());
}
bool MainWindow::MenuButton11_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::MenuButton12_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::List());
}
bool MainWindow::MenuButton12_MouseDown(DesktopUIControl*, int, int) { return false; }

void MainWindow::SaturdayToggleButton_ValueChanged(FlatToggleButton*) {}
void MainWindow::FridayToggleButton_ValueChanged(FlatToggleButton*) {}
void MainWindow::ThursdayToggleButton_ValueChanged(FlatToggleButton*) {}
void MainWindow::WednesdayToggleButton_ValueChanged(FlatToggleButton*) {}
void MainWindow::TuesdayToggleButton_ValueChanged(FlatToggleButton*) {}
void MainWindow::MondayToggleButton_ValueChanged(FlatToggleButton*) {}
void MainWindow::SundayToggleButton_ValueChanged(FlatToggleButton*) {}

void MainWindow::Backbtn1_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn1_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::Backbtn2_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn2_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::Backbtn3_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn3_MouseDown(DesktopUIControl*, int, int) { return false; }

void MainWindow::AllGenresTickBox_ValueChanged(FlatToggleButton*) {}
void MainWindow::AllGenresTickBox_MouseButtonUp(FlatToggleButton*) {}
void MainWindow::AddGenreButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::ArrowheadRight());
}
bool MainWindow::AddGenreButton_MouseDown(DesktopUIControl*, int, int) { return false; }

// The lists draw their texts in white on a colour of their own; the list box draws the text
// and the selection itself.
bool MainWindow::BgmListBox_PaintCellText(DesktopListBox*, Graphics& g, int, int, int, int) {
    g.SetDrawingColor(Color::White());
    return false;
}
bool MainWindow::BgmListBox_PaintCellBackground(DesktopListBox*, Graphics& g, int, int) {
    mainwindow::FillFace(g, Color::RGB(0x66, 0x6F, 0xF7));
    return false;
}
bool MainWindow::AllBgmListBox_PaintCellBackground(DesktopListBox*, Graphics& g, int, int) {
    mainwindow::FillFace(g, Color::RGB(0xDE, 0x2D, 0x25));
    return false;
}
bool MainWindow::AllBgmListBox_PaintCellText(DesktopListBox*, Graphics& g, int, int, int, int) {
    g.SetDrawingColor(Color::White());
    return false;
}

void MainWindow::SelectedGenresTickBox_ValueChanged(FlatToggleButton*) {}
void MainWindow::SelectedGenresTickBox_MouseButtonUp(FlatToggleButton*) {}
void MainWindow::RemoveGenreButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::ArrowheadLeft());
}
bool MainWindow::RemoveGenreButton_MouseDown(DesktopUIControl*, int, int) { return false; }

void MainWindow::Backbtn4_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Back800());
}
bool MainWindow::Backbtn4_MouseDown(DesktopUIControl*, int, int) { return false; }
void MainWindow::BgmButton_Paint(DesktopCanvas*, Graphics& g, const PaintAreas&) {
    DrawFace(g, Pictures::Clock800());
}
bool MainWindow::BgmButton_MouseDown(DesktopUIControl*, int, int) { return false; }
