// What the X screen itself offers the windows: whether a window manager runs and does full
// screen, the screen's own visual, and keeping the dialogs above when nobody else stacks them.
// Asked of the X server at each call: a window manager may come or go at any time.
#pragma once

typedef struct _GtkWindow GtkWindow;
typedef struct _GtkWidget GtkWidget;

namespace platform::gtkbackend {

// A window manager that follows the EWMH runs (its check window answers for it).
bool WindowManagerRunning();
// It also supports _NET_WM_STATE_FULLSCREEN.
bool WindowManagerDoesFullScreen();

// From now on every GTK toplevel not given a visual of its own is realised on the X screen's
// default visual, the root window's. GDK's system visual is the GLX one once any GTK program
// left GDK_VISUALS on the root window, and xwd -root then shows such windows black.
void UseScreenVisualForEveryWindow();

// The windows that lie above the others (dialogs, modal windows), in the order they came.
// With no window manager to stack them, each raise of another window puts them back on top.
void KeepAbove(GtkWindow* w);
void StopKeepingAbove(GtkWindow* w);
void RestackKeptAbove();

}  // namespace platform::gtkbackend
