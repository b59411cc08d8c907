// The start sequence's step for the background-music clock: the hour buttons whose preference
// is not on are switched off.
#pragma once

class MainWindow;

namespace bgm {

void LoadClockSettings(MainWindow& window);

}  // namespace bgm
