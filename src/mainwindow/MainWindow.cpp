/*
 * Sets up the window's frame and controls and answers its own small events. CreateControls runs
 * the builders in a fixed order and only then sets two timer periods, because those timers must
 * exist by then. A resize is handed on to WindowResized, and closing copies the player's volume
 * into the preferences.
 */
#include "mainwindow/MainWindow.h"

#include "app/Prefs.h"
#include "credits/CreditCount.h"
#include "mainwindow/AttractMode.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopCanvas.h"
#include "platform/ui/Timer.h"
#include "player/Player.h"

using platform::Color;
using platform::Ref;

MainWindow::MainWindow() = default;
MainWindow::~MainWindow() = default;

Ref<MainWindow> MainWindow::Instance() { return DesktopWindow::Instance<MainWindow>(); }

void MainWindow::Layout() {
    SetBackgroundColor(Color::RGB(1, 0, 42));
    SetHasBackgroundColor(true);
    SetSize(983, 558);
    SetMinimumWidth(780);
    SetMinimumHeight(420);
    SetMaximumWidth(32000);
    SetMaximumHeight(32000);
    SetType(kTypeDocument);
    SetTitle("Zelvora");
    SetHasCloseButton(true);
    SetHasMaximizeButton(true);
    SetHasMinimizeButton(false);
    SetHasFullScreenButton(true);
    SetResizeable(true);
    SetFullScreen(false);
    SetDefaultLocation(2);
    SetVisible(true);
}

void MainWindow::CreateControls() {
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
    _CreateControls4();
    _CreateControls5();
    _CreateControls6();
    _CreateControls7();
    SetWorkingTimerPeriods();
}

void MainWindow::SetWorkingTimerPeriods() {
    BrowsingTimer()->SetPeriod(mainwindow::kBrowsingPeriod);
    AttractTimer()->SetPeriod(mainwindow::kAttractFirstPeriod);
}

void MainWindow::Event_Resized() { WindowResized(); }

// The window never takes a touch of its own surface.
bool MainWindow::Event_MouseDown(int, int) { return false; }

void MainWindow::Event_Closing() {
    credits::ReleaseCoinKeys();
    PreferencesModule::Prefs& prefs = *PreferencesModule::Preferences();
    Player& player = *Player1();
    // This changes the store in memory; no save is made here.
    prefs["Volume"] = player.Volume();
}

void MainWindow::Event_Maximized() {}
void MainWindow::Event_Restored() {}
void MainWindow::Event_Resizing() {}

// Takes one pixel off each side length, and PopUp adds it back, so each call needs exactly one
// PopUp. Two PopDowns and one PopUp would leave a canvas of 100 by 40 at 99 by 39.
void MainWindow::PopDown(const Ref<platform::DesktopCanvas>& canvas) {
    platform::DesktopCanvas& c = *canvas;
    c.SetWidth(c.Width() - 1);
    c.SetHeight(c.Height() - 1);
}

void MainWindow::PopUp(const Ref<platform::DesktopCanvas>& canvas) {
    platform::DesktopCanvas& c = *canvas;
    c.SetWidth(c.Width() + 1);
    c.SetHeight(c.Height() + 1);
}

void MainWindow::GetColorScheme() {}
