/*
 * Keeps the tree of controls: their place, size, locks, visibility and closing. The links are
 * plain pointers; a control sits in its parent's child list or, without a parent, in the list of
 * its owner window if it has one. A visible change mostly invalidates the old area, alters the
 * fields, invalidates the new area and has the window check its mouse capture. Size changes go
 * through ChangeSize, which passes the difference down to the children by their locks.
 */
#include "platform/ui/DesktopUIControl.h"

#include <algorithm>

#include "platform/ui/DesktopPagePanel.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/backend/NativeWindow.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/TreeAccess.h"

namespace platform {

using internal::CheckMainThread;
using internal::IntRect;
using internal::TreeAccess;
using internal::WindowAccess;

namespace {
// Grows with each control made, so a higher serial means a later creation. The child lists are
// sorted by it.
unsigned long long g_serial = 0;
}

namespace internal {

// Rectangles that only touch count as apart. {0, 0, 10, 10} with {5, 5, 10, 10} gives {5, 5, 5,
// 5}, but with {10, 0, 5, 5} it gives width and height 0.
IntRect IntRect::Intersect(const IntRect& o) const {
    int l = std::max(x, o.x), t = std::max(y, o.y);
    int r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
}

// Keeps creation order even when an old control joins late: serial 7 put into 2, 5, 9 lands before
// 9.
void InsertBySerial(std::vector<DesktopUIControl*>& list, DesktopUIControl* c) {
    auto serial = TreeAccess::Serial(*c);
    auto it = std::upper_bound(list.begin(), list.end(), serial,
                               [](unsigned long long s, DesktopUIControl* x) { return s < TreeAccess::Serial(*x); });
    list.insert(it, c);
}

// A control is in a list once, and the list is in creation order: a binary search finds it in
// whatever order controls leave, and the newest leaving first moves nothing, so clearing a long
// list is not quadratic.
void RemoveFrom(std::vector<DesktopUIControl*>& list, DesktopUIControl* c) {
    if (!list.empty() && list.back() == c) {  // the usual case, without touching other controls
        list.pop_back();
        return;
    }
    auto serial = TreeAccess::Serial(*c);
    auto it = std::lower_bound(list.begin(), list.end(), serial,
                               [](DesktopUIControl* x, unsigned long long s) { return TreeAccess::Serial(*x) < s; });
    if (it == list.end() || *it != c) it = std::find(list.begin(), list.end(), c);  // order not kept
    if (it != list.end()) list.erase(it);
}

IntRect TreeAccess::WindowRect(const DesktopUIControl& c) {
    return {c.WindowLeft(), c.WindowTop(), c.width_, c.height_};
}

// Cuts the control's area by every ancestor's. Visibility plays no part, so a control that has
// just been hidden still yields the area to repaint.
IntRect TreeAccess::ClippedRect(const DesktopUIControl& c) {
    IntRect r = WindowRect(c);
    if (r.Empty()) return {r.x, r.y, 0, 0};
    for (const DesktopUIControl* p = c.parent_; p; p = p->parent_) r = r.Intersect(WindowRect(*p));
    return r;
}

// Looks at this control and its page only; IsShown repeats the test up the tree.
bool TreeAccess::ShownHere(const DesktopUIControl& c) {
    if (!c.visible_) return false;
    if (c.parent_ && !c.parent_->ShowsPage(c.panelIndex_)) return false;
    return true;
}

void TreeAccess::RelayoutChildren(DesktopUIControl& c) {
    // The layout size is the one the children were last fitted to. It is updated before the locks
    // run, so a nested call for the same size sees a difference of zero.
    int dW = c.width_ - c.layoutWidth_, dH = c.height_ - c.layoutHeight_;
    c.layoutWidth_ = c.width_;
    c.layoutHeight_ = c.height_;
    c.ApplyLocks(dW, dH);
}

}  // namespace internal

DesktopUIControl::DesktopUIControl() : serial_(++g_serial) { CheckMainThread(); }

DesktopUIControl::~DesktopUIControl() {
    // The window is looked up before any unlinking, because the search climbs through parent_.
    DesktopWindow* w = WindowPtr();
    if (w) WindowAccess::ControlRemoved(*w, this);
    // Children are unlinked, not destroyed; their parent_ would otherwise point at freed memory.
    for (DesktopUIControl* c : children_) c->parent_ = nullptr;
    children_.clear();
    if (parent_) internal::RemoveFrom(parent_->children_, this);
    else if (ownerWindow_) WindowAccess::RemoveTopLevel(*ownerWindow_, this);
}

void DesktopUIControl::SetName(const std::string& name) {
    CheckMainThread();
    name_ = name;
}

// The owner window of the topmost ancestor decides; a nested control's own ownerWindow_ is not
// consulted.
DesktopWindow* DesktopUIControl::WindowPtr() const {
    const DesktopUIControl* c = this;
    while (c->parent_) c = c->parent_;
    return c->ownerWindow_;
}

Ref<DesktopWindow> DesktopUIControl::Window() const {
    DesktopWindow* w = WindowPtr();
    return w ? w->SelfAs<DesktopWindow>() : Ref<DesktopWindow>();
}

Ref<DesktopUIControl> DesktopUIControl::Parent() const {
    return parent_ ? parent_->SelfAs<DesktopUIControl>() : Ref<DesktopUIControl>();
}

// Leaves ownerWindow_ set, which lets AttachTo put a control without a parent back into the
// window's list.
void DesktopUIControl::Detach() {
    if (parent_) {
        internal::RemoveFrom(parent_->children_, this);
        parent_ = nullptr;
    } else if (ownerWindow_) {
        WindowAccess::RemoveTopLevel(*ownerWindow_, this);
    }
}

void DesktopUIControl::AttachTo(DesktopUIControl* parent) {
    Detach();
    parent_ = parent;
    if (parent) internal::InsertBySerial(parent->children_, this);
    else if (ownerWindow_) WindowAccess::AddTopLevel(*ownerWindow_, this);
}

void DesktopUIControl::SetParent(const Ref<DesktopUIControl>& parent) {
    CheckMainThread();
    DesktopUIControl* p = parent.get();
    // A null parent means the owner container, or the top level when there is none.
    if (!p) p = ownerContainer_;
    // Runs before anything changes, so a refused parent leaves the tree as it was. A loop in the
    // tree would make walks such as WindowPtr endless.
    for (DesktopUIControl* a = p; a; a = a->parent_)
        if (a == this) throw InvalidArgumentException("A control cannot be placed inside itself.");
    if (p == parent_) return;
    InvalidateWhole();
    AttachTo(p);
    InvalidateWhole();
    CheckCaptureAfterChange();
}

// Positions count from the nearest ancestor that starts its own space, not from the direct parent.
// With such an ancestor at window x 100, a control with left 30 is at 130, even if an ordinary
// parent at left 20 lies between.
int DesktopUIControl::SpaceOriginX() const {
    for (const DesktopUIControl* p = parent_; p; p = p->parent_)
        if (p->StartsOwnSpace()) return p->WindowLeft();
    return 0;
}

int DesktopUIControl::SpaceOriginY() const {
    for (const DesktopUIControl* p = parent_; p; p = p->parent_)
        if (p->StartsOwnSpace()) return p->WindowTop();
    return 0;
}

int DesktopUIControl::WindowLeft() const { return SpaceOriginX() + left_; }
int DesktopUIControl::WindowTop() const { return SpaceOriginY() + top_; }

// Children of an ordinary container share its coordinates, so they must be shifted with it: moving
// it from left 10 to 25 adds 15 to each child's left.
void DesktopUIControl::MoveBy(int dx, int dy) {
    left_ += dx;
    top_ += dy;
    if (StartsOwnSpace()) return;  // children in the control's own space keep their values
    for (DesktopUIControl* c : children_) c->MoveBy(dx, dy);
}

void DesktopUIControl::SetLeft(int v) {
    CheckMainThread();
    if (v == left_) return;
    InvalidateWhole();
    MoveBy(v - left_, 0);
    InvalidateWhole();
    CheckCaptureAfterChange();
}

void DesktopUIControl::SetTop(int v) {
    CheckMainThread();
    if (v == top_) return;
    InvalidateWhole();
    MoveBy(0, v - top_);
    InvalidateWhole();
    CheckCaptureAfterChange();
}

void DesktopUIControl::SetWidth(int v) {
    CheckMainThread();
    ChangeSize(v, height_, false);
}

void DesktopUIControl::SetHeight(int v) {
    CheckMainThread();
    ChangeSize(width_, v, false);
}

void DesktopUIControl::SetBounds(int left, int top, int width, int height) {
    CheckMainThread();
    if (left != left_ || top != top_) {
        InvalidateWhole();
        MoveBy(left - left_, top - top_);
    }
    ChangeSize(width, height, false);
    // ChangeSize returns early when only the position changed, so the new area is invalidated
    // here.
    InvalidateWhole();
}

// With raiseAlways an unchanged size still goes through; the children then see no difference, but
// HandleResized can run. Children are fitted before it is called, so it sees them in their new
// places.
void DesktopUIControl::ChangeSize(int w, int h, bool raiseAlways) {
    if (w == width_ && h == height_ && !raiseAlways) return;
    InvalidateWhole();
    width_ = w;
    height_ = h;
    TreeAccess::RelayoutChildren(*this);
    InvalidateWhole();
    CheckCaptureAfterChange();
    if (RaisesResized()) HandleResized();
}

void DesktopUIControl::ApplyLocks(int dW, int dH) { TreeAccess::ApplyLockRule(children_, dW, dH); }

void internal::TreeAccess::ApplyLockRule(const std::vector<DesktopUIControl*>& list, int dW, int dH) {
    if (dW == 0 && dH == 0) return;
    // Walks a copy, since a HandleResized reached through ChangeSize could alter the list.
    std::vector<DesktopUIControl*> kids = list;
    for (DesktopUIControl* c : kids) {
        int l = c->left_, t = c->top_, w = c->width_, h = c->height_;
        // If the parent grows from 200 to 260, a child locked left and right goes from width 80 to
        // 140, one locked only right moves from left 100 to 160, and one without a right lock
        // stays.
        if (dW != 0 && c->lockRight_) {
            if (c->lockLeft_) w += dW;
            else l += dW;
        }
        if (dH != 0 && c->lockBottom_) {
            if (c->lockTop_) h += dH;
            else t += dH;
        }
        if (l != c->left_ || t != c->top_) c->MoveBy(l - c->left_, t - c->top_);
        if (w != c->width_ || h != c->height_) c->ChangeSize(w, h, false);
    }
}

void DesktopUIControl::SetLockLeft(bool v) { CheckMainThread(); lockLeft_ = v; }
void DesktopUIControl::SetLockTop(bool v) { CheckMainThread(); lockTop_ = v; }
void DesktopUIControl::SetLockRight(bool v) { CheckMainThread(); lockRight_ = v; }
void DesktopUIControl::SetLockBottom(bool v) { CheckMainThread(); lockBottom_ = v; }

void DesktopUIControl::SetVisible(bool v) {
    CheckMainThread();
    if (v == visible_) return;
    visible_ = v;
    // One call serves both showing and hiding, as the invalidated area does not depend on
    // visible_.
    InvalidateWhole();
    CheckCaptureAfterChange();
}

void DesktopUIControl::SetEnabled(bool v) {
    CheckMainThread();
    if (v == enabled_) return;
    enabled_ = v;  // drawn the same either way
    CheckCaptureAfterChange();
}

bool DesktopUIControl::IsShown() const {
    for (const DesktopUIControl* c = this; c; c = c->parent_)
        if (!TreeAccess::ShownHere(*c)) return false;
    return !closed_;
}

bool DesktopUIControl::IsEnabledInTree() const {
    for (const DesktopUIControl* c = this; c; c = c->parent_)
        if (!c->enabled_) return false;
    return true;
}

bool DesktopUIControl::ShowsPage(int) const { return true; }

// Finds the nearest control, starting with this one, that sits directly on a page panel and
// returns its index, so nested controls report their page. With no page panel above, the stored
// index is returned.
int DesktopUIControl::PanelIndex() const {
    for (const DesktopUIControl* c = this; c; c = c->parent_)
        if (c->parent_ && dynamic_cast<const DesktopPagePanel*>(c->parent_)) return c->panelIndex_;
    return panelIndex_;
}

void DesktopUIControl::SetPanelIndex(int index) {
    CheckMainThread();
    if (index < -1) index = -1;
    if (index == panelIndex_) return;
    InvalidateWhole();
    panelIndex_ = index;
    InvalidateWhole();
    CheckCaptureAfterChange();
}

void DesktopUIControl::InvalidateWhole() {
    DesktopWindow* w = WindowPtr();
    if (!w) return;
    IntRect r = TreeAccess::ClippedRect(*this);
    if (r.Empty()) return;
    WindowAccess::Invalidate(*w, r);
}

void DesktopUIControl::Refresh(bool immediate) {
    CheckMainThread();
    if (closed_) return;
    InvalidateWhole();
    if (immediate) {
        DesktopWindow* w = WindowPtr();
        if (w) WindowAccess::PaintNow(*w);
    }
}

void DesktopUIControl::InvalidateArea(double x, double y, double w, double h) {
    CheckMainThread();
    DesktopWindow* win = WindowPtr();
    if (!win || closed_) return;
    // Casting drops fractions, so a pixel or more is added around the area. For x 10.6 and width
    // 5.2 it covers 9 to 17, enough for 10.6 to 15.8.
    int x0 = WindowLeft() + static_cast<int>(x) - 1, y0 = WindowTop() + static_cast<int>(y) - 1;
    IntRect r{x0, y0, static_cast<int>(w) + 3, static_cast<int>(h) + 3};
    r = r.Intersect(TreeAccess::ClippedRect(*this));
    if (!r.Empty()) WindowAccess::Invalidate(*win, r);
}

void DesktopUIControl::RequireMainThread() { CheckMainThread(); }

void DesktopUIControl::CheckCaptureAfterChange() {
    if (DesktopWindow* w = WindowPtr()) WindowAccess::CheckCapture(*w);
}

void DesktopUIControl::SetFocus() {
    CheckMainThread();
    if (DesktopWindow* w = WindowPtr()) w->SetFocusedControl(this);
}

bool DesktopUIControl::HasFocus() const {
    DesktopWindow* w = WindowPtr();
    return w && w->FocusedControl() == this;
}

void DesktopUIControl::HandlePaint(Graphics&, const PaintAreas&) {}
bool DesktopUIControl::HandleKeyDown(const std::string&) { return false; }
void DesktopUIControl::HandleKeyUp(const std::string&) {}
void DesktopUIControl::HandleFocusChanged(bool) {}

void DesktopUIControl::Close() {
    CheckMainThread();
    if (closed_) return;
    InvalidateWhole();
    // Each child's Close detaches it from children_, so the loop needs a copy.
    std::vector<DesktopUIControl*> kids = children_;
    for (DesktopUIControl* c : kids) c->Close();
    // Set before HandleClosed, so a Close called from there returns at once.
    closed_ = true;
    // The window must hear of it before Detach and the clearing of ownerWindow_, after which
    // WindowPtr could no longer find it.
    if (DesktopWindow* w = WindowPtr()) WindowAccess::ControlRemoved(*w, this);
    HandleClosed();
    Detach();
    // A closed control may outlive its window: nothing may lead back to it.
    ownerWindow_ = nullptr;
    if (registry_) {
        // The reference taken from the registry may be the last one. Its release is deferred
        // because this method or its callers may still be using the object.
        Ref<Object> self = registry_->Remove(this);
        registry_ = nullptr;
        internal::DeferRelease(self.shared());
    }
}

}  // namespace platform
