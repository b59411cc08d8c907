// The stored settings carried into the main window at start, in four stretches that the
// settings loader runs in this order. A failing step raises and ends the loader; only the full
// screen, the credit labels, the popular list and the language file swallow their failures.
#pragma once

class MainWindow;

namespace settings {

// Minimum width, full screen, credit labels and tile rows.
void ApplyWindowSettings(MainWindow& w);
// Interface style, card size switch and bars, navigation method.
void ApplyStyleAndCards(MainWindow& w);
// Player volume and its bar, the player's queue, background-music genres and weekdays.
void ApplyPlayerAndMusic(MainWindow& w);
// Popular list, the settings menus, the coin-op labels and the language file.
void ApplyPopularMenusAndLanguage(MainWindow& w);

}  // namespace settings
