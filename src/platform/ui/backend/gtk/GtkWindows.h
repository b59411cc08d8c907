// Inside the platform layer only: the GTK windows behind DesktopWindows, for the system
// dialogs (they are made transient for the frontmost window so they stay above full screen).
#pragma once

typedef struct _GtkWindow GtkWindow;

namespace platform {
class DesktopWindow;
}

namespace platform::gtkbackend {

// The GTK window of w (null on the offscreen backend or once closed).
GtkWindow* NativeWindowOf(DesktopWindow& w);
// The frontmost open window's GTK window (null when none).
GtkWindow* DialogParent();

}  // namespace platform::gtkbackend
