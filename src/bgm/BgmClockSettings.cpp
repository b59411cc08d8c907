/*
 * Runs LoadSettings on the window's clock, which needs the store initialized.
 */
#include "bgm/BgmClockSettings.h"

#include "bgm/BgmClock.h"
#include "mainwindow/MainWindow.h"

namespace bgm {

void LoadClockSettings(MainWindow& window) { window.BgmClock1()->LoadSettings(); }

}  // namespace bgm
