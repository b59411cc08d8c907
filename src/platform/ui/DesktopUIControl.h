// DesktopUIControl: the base of every control in a window's own-drawn control tree. It keeps
// the geometry (owner coordinates), the locks, the flags, the page membership and the z-order,
// and is the one place where the framework enters a control: to paint it, to hand it touches
// and keys, and to tell it about focus, opening and size changes.
//
// Writing a control on this base:
//  - Painting: override HandlePaint. The Graphics is translated to the control's top-left and
//    clipped to the control (and its parents); g.Width()/g.Height() are the control's size.
//    Call Refresh()/Invalidate() whenever what you draw changes; the next frame repaints only
//    what was marked. Never paint outside HandlePaint.
//  - Touches: override HandleMouseDown (local x, y). Return true to take the touch: every
//    HandleMouseDrag and the HandleMouseUp of that touch then come to you, wherever the finger
//    goes. Return false to let the press go on to the control beneath, or override
//    PassesUnhandledPress to return false when your kind keeps every press it gets (buttons,
//    list boxes, scroll bars). The defaults raise the bindable events below.
//    A capture can end early (control hidden or disabled, page change, modal loop, grab
//    broken): you still get exactly one HandleMouseUp, at the last position.
//  - Keys: every key goes to the active window's KeyDown first; when that returns false, the
//    window's focused control gets HandleKeyDown. SetFocus makes a control the focused one.
//  - Handlers run inside the exception barrier; an exception that escapes HandleMouseDown
//    counts as false and the press goes no further.
//
// Every setter must be called on the main thread (ThreadAccessingUIException otherwise).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class DesktopWindow;
class DesktopControlRegistry;
class Graphics;
namespace internal {
class TreeAccess;
}

// A rectangle of a paint, in the painted control's own coordinates.
struct PaintArea {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};
using PaintAreas = std::vector<PaintArea>;

class DesktopUIControl : public Object {
public:
    DesktopUIControl();
    ~DesktopUIControl() override;
    DesktopUIControl(const DesktopUIControl&) = delete;
    DesktopUIControl& operator=(const DesktopUIControl&) = delete;

    // --- names and links ---
    // By default the name the control was registered under; lookups keep using that one.
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    // The window the control lies in (Nil before it is placed or after the window's tree
    // went away) and its parent control (Nil on the window itself).
    Ref<DesktopWindow> Window() const;
    Ref<DesktopUIControl> Parent() const;
    // Moves the control under another parent (Nil: the window or owning container itself).
    // Left and Top keep their stored values.
    void SetParent(const Ref<DesktopUIControl>& parent);
    // The children, bottom to top (creation order).
    const std::vector<DesktopUIControl*>& Children() const { return children_; }

    // --- geometry, in owner coordinates ---
    // Owner coordinates are window coordinates for a window's controls, also when nested in a
    // canvas or page panel, and the container's own for a container's controls. Values are
    // stored as set (negative positions, sizes of zero or below); a size <= 0 draws and hits
    // nothing. Moving a control moves every descendant in the same space by the same delta.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);
    // One change: a single Resized when the size changed.
    void SetBounds(int left, int top, int width, int height);
    // The control's top-left in window coordinates.
    int WindowLeft() const;
    int WindowTop() const;

    // Lock rule: when this control's width changes by dW, each child locked right moves by dW,
    // or stretches by dW when also locked left; the same for heights and bottom locks. The
    // rule runs down the tree, children before the parent's Resized.
    bool LockLeft() const { return lockLeft_; }
    bool LockTop() const { return lockTop_; }
    bool LockRight() const { return lockRight_; }
    bool LockBottom() const { return lockBottom_; }
    void SetLockLeft(bool v);
    void SetLockTop(bool v);
    void SetLockRight(bool v);
    void SetLockBottom(bool v);

    // --- flags ---
    // The control's own flag, read back as set whatever page shows.
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    // Disabled controls are drawn as usual but take no touches (the press falls beneath).
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    // Stored; what a control draws decides what shows through.
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool v) { RequireMainThread(); transparent_ = v; }
    // Own flag, page current, and every ancestor shown.
    bool IsShown() const;
    // Own flag and every ancestor's.
    bool IsEnabledInTree() const;

    // --- pages ---
    // The page of the nearest page panel above (0-based, -1 = on no page). Setting it moves
    // the control, with its descendants, to another page; it keeps its rank in the z-order.
    int PanelIndex() const;
    void SetPanelIndex(int index);
    // The design form: page + 1, 0 = none.
    int TabPanelIndex() const { return PanelIndex() + 1; }
    void SetTabPanelIndex(int n) { SetPanelIndex(n - 1); }

    // --- painting ---
    // Marks the control and its children for the next frame; paints nothing during the call
    // unless immediate is true. Marks coalesce.
    void Refresh(bool immediate = false);
    void Invalidate() { Refresh(false); }
    // Marks part of the control (local coordinates).
    void InvalidateArea(double x, double y, double w, double h);

    // --- focus ---
    void SetFocus();
    bool HasFocus() const;

    // Removes the control from its parent at once (no longer drawn, hit or sent events) and
    // releases it, its children and its timers after the current dispatch.
    void Close();
    bool IsClosed() const { return closed_; }

    // --- stored only ---
    int TabIndex() const { return tabIndex_; }
    void SetTabIndex(int v) { RequireMainThread(); tabIndex_ = v; }
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool v) { RequireMainThread(); tabStop_ = v; }
    bool AllowFocus() const { return allowFocus_; }
    void SetAllowFocus(bool v) { RequireMainThread(); allowFocus_ = v; }
    bool AllowFocusRing() const { return allowFocusRing_; }
    void SetAllowFocusRing(bool v) { RequireMainThread(); allowFocusRing_ = v; }
    bool AllowTabs() const { return allowTabs_; }
    void SetAllowTabs(bool v) { RequireMainThread(); allowTabs_ = v; }
    bool AllowAutoDeactivate() const { return allowAutoDeactivate_; }
    void SetAllowAutoDeactivate(bool v) { RequireMainThread(); allowAutoDeactivate_ = v; }
    const std::string& Tooltip() const { return tooltip_; }
    void SetTooltip(const std::string& v) { RequireMainThread(); tooltip_ = v; }
    int Index() const { return index_; }
    void SetIndex(int v) { RequireMainThread(); index_ = v; }
    bool Composited() const { return composited_; }
    void SetComposited(bool v) { RequireMainThread(); composited_ = v; }
    const std::string& InitialParent() const { return initialParent_; }
    void SetInitialParent(const std::string& v) { RequireMainThread(); initialParent_ = v; }

    // --- events an owner binds (sender first; x, y local) ---
    Event<bool(DesktopUIControl*, int, int)> MouseDown;
    Event<void(DesktopUIControl*, int, int)> MouseDrag;
    Event<void(DesktopUIControl*, int, int)> MouseUp;
    Event<void(DesktopUIControl*, int, int)> MouseMove;
    Event<void(DesktopUIControl*)> MouseEnter;
    Event<void(DesktopUIControl*)> MouseExit;
    Event<void(DesktopUIControl*)> Opening;
    Event<void(DesktopUIControl*)> Resized;

protected:
    // The framework's entries into a control. Each runs inside the exception barrier.
    virtual void HandlePaint(Graphics& g, const PaintAreas& areas);
    virtual bool HandleMouseDown(int x, int y) { return MouseDown.Raise(this, x, y); }
    virtual void HandleMouseDrag(int x, int y) { MouseDrag.Raise(this, x, y); }
    virtual void HandleMouseUp(int x, int y) { MouseUp.Raise(this, x, y); }
    // True inside a HandleMouseUp that ends a capture broken early (no finger was lifted):
    // a button does not fire then.
    bool ReleaseIsBroken() const { return releaseBroken_; }
    virtual void HandleMouseMove(int x, int y) { MouseMove.Raise(this, x, y); }
    virtual void HandleMouseEnter() { MouseEnter.Raise(this); }
    virtual void HandleMouseExit() { MouseExit.Raise(this); }
    // Only for the focused control, after the window's KeyDown returned false.
    virtual bool HandleKeyDown(const std::string& key);
    virtual void HandleKeyUp(const std::string& key);
    virtual void HandleFocusChanged(bool focused);
    virtual void HandleOpening() { Opening.Raise(this); }
    // After a real size change, once the lock rule has run below this control.
    virtual void HandleResized() { Resized.Raise(this); }

    // True for kinds whose refused press goes on to the control beneath (labels, rectangles,
    // canvases, containers, page panels); false for kinds that keep every press they get.
    virtual bool PassesUnhandledPress() const { return true; }
    // True for containers: their children are placed in the container's own coordinates.
    virtual bool StartsOwnSpace() const { return false; }
    // Page panels: whether a child on page `index` shows now.
    virtual bool ShowsPage(int index) const;
    // Runs when the control is closed (containers stop their timers here).
    virtual void HandleClosed() {}
    // False while a control does not want Resized yet (a container being built).
    virtual bool RaisesResized() const { return true; }

    // ThreadAccessingUIException off the main thread (every setter calls it first).
    static void RequireMainThread();
    // Call after a change that may hide or disable a control that holds the touch.
    void CheckCaptureAfterChange();
    // The window of the tree, raw (null when not placed).
    DesktopWindow* WindowPtr() const;
    // The registry that owns this control (set when registered).
    DesktopControlRegistry* OwnerRegistry() const { return registry_; }

private:
    friend class internal::TreeAccess;
    friend class DesktopControlRegistry;

    bool releaseBroken_ = false;

    void AttachTo(DesktopUIControl* parent);
    void Detach();
    void MoveBy(int dx, int dy);
    void ChangeSize(int w, int h, bool raiseAlways);
    void ApplyLocks(int dW, int dH);
    void InvalidateWhole();
    int SpaceOriginX() const;
    int SpaceOriginY() const;

    std::string name_;
    DesktopUIControl* parent_ = nullptr;
    DesktopWindow* ownerWindow_ = nullptr;  // for controls on the window itself
    DesktopUIControl* ownerContainer_ = nullptr;  // for controls a container registered
    DesktopControlRegistry* registry_ = nullptr;
    std::vector<DesktopUIControl*> children_;
    unsigned long long serial_;

    int left_ = 0, top_ = 0, width_ = 100, height_ = 100;
    int layoutWidth_ = 100, layoutHeight_ = 100;  // the size the children were laid out for
    bool lockLeft_ = false, lockTop_ = false, lockRight_ = false, lockBottom_ = false;
    bool visible_ = true, enabled_ = true, transparent_ = false;
    int panelIndex_ = -1;
    bool closed_ = false;
    bool opened_ = false;

    int tabIndex_ = 0;
    bool tabStop_ = true, allowFocus_ = false, allowFocusRing_ = true, allowTabs_ = false;
    bool allowAutoDeactivate_ = true, composited_ = false;
    std::string tooltip_, initialParent_;
    int index_ = -1;
};

// The framework's own older name for the same base.
using DesktopControl = DesktopUIControl;

}  // namespace platform
