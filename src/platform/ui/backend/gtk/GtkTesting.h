// Checks on the real backend for tests: the native window's X id and what it shows.
#pragma once

#include "platform/core/Ref.h"

namespace platform {
class DesktopWindow;
class Picture;
}  // namespace platform

namespace platform::gtkbackend {

// The X11 window id of the window's drawing surface (0 when not realised or not on X11).
unsigned long NativeWindowId(DesktopWindow& w);
// The X11 window id of the top-level window (0 when not realised or not on X11).
unsigned long ToplevelWindowId(DesktopWindow& w);
// The size of the top-level window as the X server has it (0 x 0 when not realised).
void ToplevelSize(DesktopWindow& w, int& width, int& height);
// Whether the native window is mapped (shown on the screen).
bool IsMapped(DesktopWindow& w);
// The pixels the window shows now, read back from the screen; Nil when not mapped.
Ref<Picture> Screenshot(DesktopWindow& w);

}  // namespace platform::gtkbackend
