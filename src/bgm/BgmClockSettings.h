// The start sequence's step for the background-music clock: the hour buttons whose preference
// is not on are switched off.
#pragma once

class MainWindow;

namespace bgm {

// Nothing to do until the window has its background-music clock.
void LoadClockSettings(MainWindow& window);

}  // namespace bgm
