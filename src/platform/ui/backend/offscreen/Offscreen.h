// The offscreen backend's controls for tests: windows without a display, input from the
// caller, time from a test clock, and the window's pixels as a picture.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Ref.h"

namespace platform {
class Clock;
class DesktopWindow;
class Picture;
}  // namespace platform

namespace platform::offscreen {

// The screen that full screen and window placement use.
void SetScreenSize(int w, int h);
// A user resize of the window's content.
void SetWindowSize(DesktopWindow& w, int width, int height);
// The window becomes the active one (Activated when it was not).
void Activate(DesktopWindow& w);
void Deactivate(DesktopWindow& w);
// One touch, in window coordinates.
void Press(DesktopWindow& w, int x, int y);
void Drag(DesktopWindow& w, int x, int y);
void Release(DesktopWindow& w, int x, int y);
// The pointer moves with no touch down (hover).
void Move(DesktopWindow& w, int x, int y);
void Leave(DesktopWindow& w);
// A key as its text ("a", "\r", "\x08", "\xC2\xBE" for code point 190).
void Key(DesktopWindow& w, const std::string& text);
void KeyUp(DesktopWindow& w, const std::string& text);
// The window manager's close button.
void CloseButton(DesktopWindow& w);
// The pointer grab is lost (another window took it).
void BreakGrab(DesktopWindow& w);
// Runs what the main loop has pending (paints included), and timers due now on a test clock.
void RunPending();
// Moves the test clock on by ms, firing due timers in order (the real clock: sleeps).
void Advance(int ms);
// Installs clock (nullptr: the system clock) and restarts armed timers on it.
void ReplaceClock(std::shared_ptr<Clock> clock);
// Paints what is marked, then a copy of the window's pixels.
Ref<Picture> Render(DesktopWindow& w);
// Whether the backend shows the window now.
bool IsShown(DesktopWindow& w);
// Between tests: closes every window, forgets scripts, answers and a quit, restores the clock.
void ResetForTest();

}  // namespace platform::offscreen
