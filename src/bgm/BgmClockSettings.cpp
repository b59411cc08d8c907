#include "bgm/BgmClockSettings.h"

#include "mainwindow/MainWindow.h"

namespace bgm {

void LoadClockSettings(MainWindow&) {}

}  // namespace bgm
