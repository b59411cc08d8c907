// What the PIN lock does on the main window: the settings-menu gate (the Tab key), the three
// PIN buttons of the settings menu and the menu editor's change-PIN button. Digests are stored
// in the preferences as the dialog hands them back; no PIN or digest is ever logged or shown.
#pragma once

class MainWindow;

namespace pin {

inline constexpr int kMenuEditorPage = 13;

// The settings menu: at once, or while "RequirePin" is on only after a PIN whose digest equals
// "Pin" or "Pin2". A wrong or missing PIN leaves the page as it was, without a message.
void OpenMenu(MainWindow& w);

// Asks for a new PIN under the warning and stores its digest under key ("Pin" or "Pin2"),
// announcing "Pin changed"; "X" or the time-out changes nothing.
void ChangePin(MainWindow& w, const char* key);

// Flips "RequirePin" and tells the new state in the banner.
void SwitchRequirePin(MainWindow& w);

// Shows the menu editor after the menu-editor PIN ("Pin2"), whatever "RequirePin" says.
void OpenMenuEditor(MainWindow& w);

}  // namespace pin
