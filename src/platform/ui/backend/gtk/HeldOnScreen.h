// Holds a GTK dialog on its monitor's work area (DialogFit.h): GTK sizes a file chooser by its
// font and remembered settings and places a dialog by its parent, whatever the screen.
#pragma once

typedef struct _GtkWindow GtkWindow;

namespace platform::gtkbackend {

// From now on, until it is destroyed: the dialog and its window manager's frame are at most the
// room of the work area, and are moved back into it whenever they would leave it.
void HoldOnWorkArea(GtkWindow* dialog);

}  // namespace platform::gtkbackend
