// Touch, pointer and key routing of a window: hit list, capture, fall-through, hover, keys.
#include <algorithm>

#include "platform/ui/DesktopWindow.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/DesktopWindowImpl.h"
#include "platform/ui/internal/TreeAccess.h"

namespace platform::internal {
namespace {

// Children are walked last to first and before their parent, so the list runs from topmost to
// bottommost. The clip narrows at each level, so the part of a child that sticks out of its parent
// cannot be hit: with a parent covering 10 to 60 on both axes and a child covering 40 to 90, the
// point 70,70 finds neither.
void Collect(DesktopUIControl* c, const IntRect& clip, int x, int y, std::vector<Ref<DesktopUIControl>>& out) {
    if (c->IsClosed() || !TreeAccess::ShownHere(*c)) return;
    IntRect r = TreeAccess::WindowRect(*c).Intersect(clip);
    if (r.Empty() || !r.Contains(x, y)) return;
    const auto& kids = c->Children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) Collect(*it, r, x, y, out);
    // A disabled control is left out rather than ending the search, so a press on it reaches
    // whatever lies beneath.
    if (c->Enabled()) {
        // A disabled ancestor disables its whole subtree.
        if (c->IsEnabledInTree()) out.push_back(c->SelfAs<DesktopUIControl>());
    }
}

// The shown, enabled controls under the point, topmost first.
std::vector<Ref<DesktopUIControl>> HitList(DesktopWindow& w, int x, int y) {
    std::vector<Ref<DesktopUIControl>> out;
    IntRect all{0, 0, w.Width(), w.Height()};
    const auto& top = w.Controls();
    for (auto it = top.rbegin(); it != top.rend(); ++it) Collect(*it, all, x, y, out);
    // Null references are dropped here because Press and Motion dereference the entries unchecked.
    out.erase(std::remove_if(out.begin(), out.end(), [](const Ref<DesktopUIControl>& r) { return !r; }), out.end());
    return out;
}

int LocalX(const DesktopUIControl& c, int x) { return x - c.WindowLeft(); }
int LocalY(const DesktopUIControl& c, int y) { return y - c.WindowTop(); }

}  // namespace

// Offers the press to the hit controls in order until one takes it, one refuses without passing it
// on, or one throws; the window's own handler runs only when the walk reached its end. Whoever
// took it becomes the capture that Drag and Release then address.
void WindowAccess::Press(DesktopWindow& w, int x, int y) {
    DesktopWindow::Impl& s = *w.impl_;
    if (w.closed_ || InputBlocked(&w)) return;
    // A second finger is ignored; a finger that came up while its MouseDown still runs has
    // ended its touch.
    if (s.touchDown && !(s.press && s.press->released)) return;
    DispatchScope scope;
    // Handlers may close the window, and its state is still read after they return.
    Ref<DesktopWindow> keep = w.SelfAs<DesktopWindow>();
    s.touchDown = true;
    s.lastX = x;
    s.lastY = y;
    DesktopWindow::Impl::Press mine;
    // The record lives on this stack frame and is reachable through the window, so a Release
    // arriving inside a nested loop can mark it. A nested Press puts its own record in front and
    // restores this one when done.
    DesktopWindow::Impl::Press* outer = s.press;
    s.press = &mine;
    // Numbers the touch so that a later one can be told apart: if this is touch 5 and a nested
    // Press made it 6, the count no longer matches below and touchDown is left to touch 6.
    const unsigned touch = ++s.touches;

    Ref<DesktopUIControl> taker;
    bool stopped = false;
    for (const Ref<DesktopUIControl>& c : HitList(w, x, y)) {
        if (c->IsClosed()) continue;
        bool took = false;
        DesktopUIControl* raw = c.get();
        int lx = LocalX(*raw, x), ly = LocalY(*raw, y);
        if (!Enter((raw->Name() + ".MouseDown").c_str(), [&] { took = TreeAccess::MouseDown(*raw, lx, ly); })) {
            stopped = true;  // a MouseDown that threw counts as false and goes no further
            break;
        }
        if (took) {
            taker = c;
            break;
        }
        // Stopping here also keeps the press from the window's own MouseDown.
        if (!TreeAccess::PassesPress(*raw) || w.closed_) {
            stopped = true;
            break;
        }
    }
    bool windowTook = false;
    if (!taker && !stopped && !w.closed_)
        EnterBool("Window.MouseDown", [&] { return windowTook = w.Event_MouseDown(x, y); });
    // This has to come before the returns below, or the window would keep a pointer into a
    // finished stack frame.
    s.press = outer;

    if (w.closed_) return;
    if (mine.released) {
        // The touch ended while MouseDown ran (a modal loop or long work inside it): release
        // at once. A touch taken since keeps the window's touch state.
        if (s.touches == touch) s.touchDown = false;
        // The local position is worked out from where the control lies now, as its MouseDown may
        // have moved it.
        if (taker && !taker->IsClosed()) {
            DesktopUIControl* raw = taker.get();
            Enter("MouseUp", [&] { TreeAccess::MouseUp(*raw, LocalX(*raw, mine.upX), LocalY(*raw, mine.upY)); });
        } else if (windowTook) {
            Enter("Window.MouseUp", [&] { w.Event_MouseUp(mine.upX, mine.upY); });
        }
        return;
    }
    if (taker && !taker->IsClosed()) s.capture = taker.get();
    else if (windowTook) s.windowCapture = true;
    // The handler may have hidden or disabled the control that took the press; its touch then ends
    // at once instead of waiting for the release.
    CheckCapture(w);
}

void WindowAccess::Drag(DesktopWindow& w, int x, int y) {
    DesktopWindow::Impl& s = *w.impl_;
    if (w.closed_) return;
    // Without a capture this is plain pointer movement, which counts as hover only while no touch
    // is down.
    if (!s.capture && !s.windowCapture) {
        if (!s.touchDown) Motion(w, x, y);
        s.lastX = x;
        s.lastY = y;
        return;
    }
    DispatchScope scope;
    // Stored before the handler runs, so a capture broken inside it ends at the newest point.
    s.lastX = x;
    s.lastY = y;
    if (DesktopUIControl* c = s.capture) {
        Ref<DesktopUIControl> keep = c->SelfAs<DesktopUIControl>();
        Enter((c->Name() + ".MouseDrag").c_str(), [&] { TreeAccess::MouseDrag(*c, LocalX(*c, x), LocalY(*c, y)); });
    } else {
        Enter("Window.MouseDrag", [&] { w.Event_MouseDrag(x, y); });
    }
}

void WindowAccess::Release(DesktopWindow& w, int x, int y) {
    DesktopWindow::Impl& s = *w.impl_;
    s.lastX = x;
    s.lastY = y;
    // While a MouseDown is still running the release is only noted with its position; Press
    // delivers the MouseUp after the handler returns, so a control never sees them out of order.
    if (s.press && !s.press->released) {
        s.press->released = true;
        s.press->upX = x;
        s.press->upY = y;
        return;
    }
    // The touch may have ended already through CaptureBroken or ControlRemoved, and the late
    // release is then ignored.
    if (!s.touchDown) return;
    s.touchDown = false;
    if (w.closed_) return;
    DispatchScope scope;
    if (DesktopUIControl* c = s.capture) {
        // Cleared before the handler runs, so a MouseUp that hides or disables its control does
        // not bring a second one through CheckCapture.
        s.capture = nullptr;
        Ref<DesktopUIControl> keep = c->SelfAs<DesktopUIControl>();
        Enter((c->Name() + ".MouseUp").c_str(), [&] { TreeAccess::MouseUp(*c, LocalX(*c, x), LocalY(*c, y)); });
    } else if (s.windowCapture) {
        s.windowCapture = false;
        Enter("Window.MouseUp", [&] { w.Event_MouseUp(x, y); });
    }
}

// Ends a touch without a real release, using the last known position. A control hears of it
// through BrokenMouseUp, whereas the window gets its ordinary MouseUp.
void WindowAccess::CaptureBroken(DesktopWindow& w) {
    DesktopWindow::Impl& s = *w.impl_;
    if (s.press && !s.press->released) {
        s.press->released = true;
        s.press->upX = s.lastX;
        s.press->upY = s.lastY;
        return;
    }
    s.touchDown = false;
    DispatchScope scope;
    if (DesktopUIControl* c = s.capture) {
        s.capture = nullptr;
        Ref<DesktopUIControl> keep = c->SelfAs<DesktopUIControl>();
        Enter((c->Name() + ".MouseUp").c_str(), [&] { TreeAccess::BrokenMouseUp(*c, LocalX(*c, s.lastX), LocalY(*c, s.lastY)); });
    } else if (s.windowCapture) {
        s.windowCapture = false;
        Enter("Window.MouseUp", [&] { w.Event_MouseUp(s.lastX, s.lastY); });
    }
}

void WindowAccess::CheckCapture(DesktopWindow& w) {
    DesktopWindow::Impl& s = *w.impl_;
    // A control must be shown and enabled, its ancestors included, to keep the capture; the hover
    // below follows the same rule.
    if (s.capture && (!s.capture->IsShown() || !s.capture->IsEnabledInTree())) CaptureBroken(w);
    if (s.hover && (!s.hover->IsShown() || !s.hover->IsEnabledInTree())) {
        DesktopUIControl* h = s.hover;
        s.hover = nullptr;
        DispatchScope scope;
        Enter("MouseExit", [h] { TreeAccess::MouseExit(*h); });
    }
}

// The capture, hover and focus are raw pointers, so a control that leaves the window has to be
// cleared from all three. No event is raised for it.
void WindowAccess::ControlRemoved(DesktopWindow& w, DesktopUIControl* c) {
    DesktopWindow::Impl& s = *w.impl_;
    if (s.capture == c) {
        s.capture = nullptr;  // dropped silently
        s.touchDown = false;
    }
    if (s.hover == c) s.hover = nullptr;
    if (w.focused_ == c) w.focused_ = nullptr;
}

// Only the topmost hit is hovered, and a change raises MouseExit on the old control before
// MouseEnter on the new one. During a capture the hover stays as it was.
void WindowAccess::Motion(DesktopWindow& w, int x, int y) {
    DesktopWindow::Impl& s = *w.impl_;
    if (w.closed_ || InputBlocked(&w) || s.capture || s.windowCapture) return;
    DispatchScope scope;
    std::vector<Ref<DesktopUIControl>> hits = HitList(w, x, y);
    DesktopUIControl* top = hits.empty() ? nullptr : hits.front().get();
    if (top != s.hover) {
        if (DesktopUIControl* old = s.hover) {
            s.hover = nullptr;
            Ref<DesktopUIControl> keep = old->SelfAs<DesktopUIControl>();
            Enter("MouseExit", [old] { TreeAccess::MouseExit(*old); });
        }
        s.hover = top;
        if (top) Enter("MouseEnter", [top] { TreeAccess::MouseEnter(*top); });
    }
    // Read again from the window's state, because the MouseEnter handler may have removed the
    // control.
    if (DesktopUIControl* h = s.hover) {
        if (!h->IsClosed()) Enter("MouseMove", [&] { TreeAccess::MouseMove(*h, LocalX(*h, x), LocalY(*h, y)); });
    }
}

void WindowAccess::Leave(DesktopWindow& w) {
    DesktopWindow::Impl& s = *w.impl_;
    // While a control holds the capture, leaving the window does not end the hover.
    if (!s.hover || s.capture) return;
    DesktopUIControl* old = s.hover;
    s.hover = nullptr;
    DispatchScope scope;
    Enter("MouseExit", [old] { TreeAccess::MouseExit(*old); });
}

namespace {
// Keys go to the innermost modal window while one is open.
DesktopWindow* KeyTarget(DesktopWindow& w) {
    const auto& modal = ModalWindows();
    if (modal.empty()) return &w;
    return modal.back();  // null for a system dialog: nobody gets the key
}
}  // namespace

void WindowAccess::Key(DesktopWindow& w, const std::string& key) {
    if (ClaimKey(key)) return;
    DesktopWindow* t = KeyTarget(w);
    if (!t || t->closed_) return;
    DispatchScope scope;
    Ref<DesktopWindow> keep = t->SelfAs<DesktopWindow>();
    // Noted on the window that gets the key before its handler runs, because KeyUp searches these
    // lists to find where the release belongs.
    t->impl_->keysDown.push_back(key);
    bool handled = EnterBool("Window.KeyDown", [&] { return t->Event_KeyDown(key); });
    // The focused control is asked only when the window declined the key and its handler left the
    // window open.
    if (!handled && t->focused_ && !t->closed_) {
        DesktopUIControl* f = t->focused_;
        EnterBool("KeyDown", [&] { return TreeAccess::KeyDown(*f, key); });
    }
}

// The release goes to the window that saw the key go down, whatever is in front now: if A opens a
// modal B from its KeyDown, A still gets the KeyUp.
void WindowAccess::KeyUp(DesktopWindow& w, const std::string& key) {
    for (DesktopWindow* t : std::vector<DesktopWindow*>(OpenWindows())) {
        auto& down = t->impl_->keysDown;
        auto it = std::find(down.begin(), down.end(), key);
        if (it == down.end()) continue;
        // Removed before the handlers run, so one release is not matched twice.
        down.erase(it);
        if (t->closed_) return;
        DispatchScope scope;
        Ref<DesktopWindow> keep = t->SelfAs<DesktopWindow>();
        Enter("Window.KeyUp", [&] { t->Event_KeyUp(key); });
        if (t->focused_) {
            DesktopUIControl* f = t->focused_;
            Enter("KeyUp", [&] { TreeAccess::KeyUp(*f, key); });
        }
        return;
    }
    (void)w;
}

}  // namespace platform::internal
