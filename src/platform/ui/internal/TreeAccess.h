// Inside the user-interface layer only: the window's and the backends' way into the
// protected entries of controls and the private input and paint paths of windows.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/DesktopUIControl.h"

typedef struct _cairo cairo_t;

namespace platform {
class DesktopWindow;
}

namespace platform::internal {

class NativeWindow;

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    IntRect Intersect(const IntRect& o) const;
    bool Intersects(const IntRect& o) const { return !Intersect(o).Empty(); }
};

class TreeAccess {
public:
    static void Paint(DesktopUIControl& c, Graphics& g, const PaintAreas& a) { c.HandlePaint(g, a); }
    static bool MouseDown(DesktopUIControl& c, int x, int y) { return c.HandleMouseDown(x, y); }
    static void MouseDrag(DesktopUIControl& c, int x, int y) { c.HandleMouseDrag(x, y); }
    static void MouseUp(DesktopUIControl& c, int x, int y) { c.HandleMouseUp(x, y); }
    static void BrokenMouseUp(DesktopUIControl& c, int x, int y) {
        c.releaseBroken_ = true;
        struct Reset {
            DesktopUIControl& c;
            ~Reset() { c.releaseBroken_ = false; }
        } reset{c};
        c.HandleMouseUp(x, y);
    }
    static void MouseMove(DesktopUIControl& c, int x, int y) { c.HandleMouseMove(x, y); }
    static void MouseEnter(DesktopUIControl& c) { c.HandleMouseEnter(); }
    static void MouseExit(DesktopUIControl& c) { c.HandleMouseExit(); }
    static bool KeyDown(DesktopUIControl& c, const std::string& k) { return c.HandleKeyDown(k); }
    static void KeyUp(DesktopUIControl& c, const std::string& k) { c.HandleKeyUp(k); }
    static void FocusChanged(DesktopUIControl& c, bool f) { c.HandleFocusChanged(f); }
    static void Opening(DesktopUIControl& c) { c.HandleOpening(); }
    static void Resized(DesktopUIControl& c) { c.HandleResized(); }
    static bool PassesPress(const DesktopUIControl& c) { return c.PassesUnhandledPress(); }
    static bool OwnSpace(const DesktopUIControl& c) { return c.StartsOwnSpace(); }
    static void Closed(DesktopUIControl& c) { c.HandleClosed(); }
    static void SetOwnerWindow(DesktopUIControl& c, DesktopWindow* w) { c.ownerWindow_ = w; }
    static void SetRegistry(DesktopUIControl& c, DesktopControlRegistry* r) { c.registry_ = r; }
    static void SetOwnerContainer(DesktopUIControl& c, DesktopUIControl* o) { c.ownerContainer_ = o; }
    static DesktopWindow* OwnerWindow(const DesktopUIControl& c) { return c.ownerWindow_; }
    static DesktopWindow* WindowOf(const DesktopUIControl& c) { return c.WindowPtr(); }
    // True the first time only: Opening runs once per control.
    static bool MarkOpened(DesktopUIControl& c) { bool first = !c.opened_; c.opened_ = true; return first; }
    static bool RaisesResized(const DesktopUIControl& c) { return c.RaisesResized(); }
    static void InvalidateWhole(DesktopUIControl& c) { c.InvalidateWhole(); }
    static DesktopUIControl* RawParent(const DesktopUIControl& c) { return c.parent_; }
    static void AttachTo(DesktopUIControl& c, DesktopUIControl* p) { c.AttachTo(p); }
    static void ApplyLocks(DesktopUIControl& c, int dW, int dH) { c.ApplyLocks(dW, dH); }
    // The lock rule for a list of siblings whose parent (a control or the window) changed size.
    static void ApplyLockRule(const std::vector<DesktopUIControl*>& kids, int dW, int dH);
    static void SetSizeRaw(DesktopUIControl& c, int w, int h) { c.width_ = w; c.height_ = h; }
    static void RelayoutChildren(DesktopUIControl& c);
    static unsigned long long Serial(const DesktopUIControl& c) { return c.serial_; }
    // The control's rectangle in window coordinates, clipped by its parents (not the window).
    static IntRect ClippedRect(const DesktopUIControl& c);
    static IntRect WindowRect(const DesktopUIControl& c);
    // Own flag and page only (not the ancestors).
    static bool ShownHere(const DesktopUIControl& c);
};

class WindowAccess {
public:
    // Paints the given rectangles (window coordinates) into cr; counts one pass.
    static void Paint(DesktopWindow& w, cairo_t* cr, const std::vector<IntRect>& rects);
    static void Press(DesktopWindow& w, int x, int y);
    static void Drag(DesktopWindow& w, int x, int y);
    static void Release(DesktopWindow& w, int x, int y);
    static void Motion(DesktopWindow& w, int x, int y);
    static void Leave(DesktopWindow& w);
    static void Key(DesktopWindow& w, const std::string& key);
    static void KeyUp(DesktopWindow& w, const std::string& key);
    static void ContentResized(DesktopWindow& w, int width, int height);
    // The window manager's close button: refused without HasCloseButton, held during long work.
    static void CloseRequested(DesktopWindow& w);
    static void ActiveChanged(DesktopWindow& w, bool active);
    // The window manager maximised the window (true) or restored it (false).
    static void MaximizedChanged(DesktopWindow& w, bool maximized);
    // Grab broken or focus lost: the capture ends with a MouseUp at the last position.
    static void CaptureBroken(DesktopWindow& w);
    static void EndCapture(DesktopWindow& w) { CaptureBroken(w); }
    // After a change that may hide or disable the captured control.
    static void CheckCapture(DesktopWindow& w);
    // A control leaves the tree: its capture, hover and focus are dropped silently.
    static void ControlRemoved(DesktopWindow& w, DesktopUIControl* c);
    static void AddTopLevel(DesktopWindow& w, DesktopUIControl* c);
    static void RemoveTopLevel(DesktopWindow& w, DesktopUIControl* c);
    static NativeWindow* Native(DesktopWindow& w);
    // A rectangle to repaint, through the window's pacing; nothing before the window is built.
    static void Invalidate(DesktopWindow& w, const IntRect& r);
    // Paints what is marked, and what the pacing keeps back, now.
    static void PaintNow(DesktopWindow& w);
    static bool HasOpened(const DesktopWindow& w);
    static void RetireTimers(DesktopWindow& w);
};

// Opening for every control of a registry, in creation order, depth first (each once).
void RaiseOpeningTree(DesktopControlRegistry& registry);

// Inserts c into a list kept in creation order.
void InsertBySerial(std::vector<DesktopUIControl*>& list, DesktopUIControl* c);
void RemoveFrom(std::vector<DesktopUIControl*>& list, DesktopUIControl* c);

}  // namespace platform::internal
