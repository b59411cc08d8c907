/*
 * Carries a window from construction to teardown and keeps its stored settings in step with the
 * native window. Setters store their value and pass it on when a native window exists, so they
 * also work before Build. Build lays out, creates the native window and its pacer, then the
 * controls, and raises the Opening events before showing. WindowAccess is where size, activation
 * and close reports enter, inside a DispatchScope that holds back teardown until the handlers have
 * returned. Close marks the window closed at once but defers DestroyTree, so code still running on
 * the stack keeps its tree.
 */
#include "platform/ui/DesktopWindow.h"

#include <glib.h>

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/ui/ApplicationDialogs.h"
#include "platform/ui/DesktopApplication.h"
#include "platform/ui/DesktopContainer.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/DesktopWindowImpl.h"
#include "platform/ui/internal/TimerScheduler.h"
#include "platform/ui/internal/TreeAccess.h"

namespace platform {

using internal::CheckMainThread;
using internal::TreeAccess;
using internal::WindowAccess;

namespace internal {

// Containers are entered before their own event is raised, so inner controls open before the
// container around them. The entries are copied first because an Opening handler may register or
// close controls; one added during the walk is not reached by it.
void RaiseOpeningTree(DesktopControlRegistry& registry) {
    std::vector<DesktopControlRegistry::Entry> entries = registry.Entries();
    for (const auto& e : entries) {
        auto c = RefCast<DesktopUIControl>(e.object);
        // The registry also takes objects that are not controls; they have no Opening.
        if (!c) continue;
        if (auto k = RefCast<DesktopContainer>(c)) RaiseOpeningTree(k->Registry());
        // An event like any other: a throw is offered to the application and the rest of
        // the window still opens.
        if (TreeAccess::MarkOpened(*c))
            Enter((c->Name() + ".Opening").c_str(), [&c] { TreeAccess::Opening(*c); });
    }
}

NativeWindow* WindowAccess::Native(DesktopWindow& w) { return w.impl_->native.get(); }

void WindowAccess::Invalidate(DesktopWindow& w, const IntRect& r) {
    // There is no pacer before Build or after DestroyTree, and marks made then are dropped.
    if (w.impl_->pacer) w.impl_->pacer->Invalidate(r);
}

void WindowAccess::PaintNow(DesktopWindow& w) {
    if (!w.impl_->native) return;
    // The check on the native window covers the pacer too: Build creates it right after the native
    // window and DestroyTree resets both.
    w.impl_->pacer->Release();
    w.impl_->native->PaintNow();
}
bool WindowAccess::HasOpened(const DesktopWindow& w) { return w.opened_; }

void WindowAccess::AddTopLevel(DesktopWindow& w, DesktopUIControl* c) {
    // Looked up first so that a control registered or reparented again does not appear twice in
    // the z-order.
    if (std::find(w.controls_.begin(), w.controls_.end(), c) == w.controls_.end()) InsertBySerial(w.controls_, c);
}

void WindowAccess::RemoveTopLevel(DesktopWindow& w, DesktopUIControl* c) { RemoveFrom(w.controls_, c); }

void WindowAccess::RetireTimers(DesktopWindow& w) { w.registry_.StopTimers(); }

void WindowAccess::ContentResized(DesktopWindow& w, int width, int height) {
    DispatchScope scope;
    w.ApplySize(width, height, true);
}

void WindowAccess::ActiveChanged(DesktopWindow& w, bool active) {
    // A repeated report of the same state is ignored, so the queued activation from Show and the
    // native one together raise a single Activated.
    if (w.closed_ || active == w.active_) return;
    DispatchScope scope;
    // A handler may close the window and drop the last outside reference; this one lasts until the
    // events are done.
    Ref<DesktopWindow> keep = w.SelfAs<DesktopWindow>();
    w.active_ = active;
    if (active) {
        Enter("Window.Activated", [&w] { w.Event_Activated(); });
        Ref<DesktopApplication> app = DesktopApplication::Current();
        if (app) Enter("App.Activated", [&app] { app->Event_Activated(); });
    } else {
        // The touch ends before Deactivated runs, so the handler no longer finds a control holding
        // it.
        CaptureBroken(w);
        Enter("Window.Deactivated", [&w] { w.Event_Deactivated(); });
    }
}

void WindowAccess::MaximizedChanged(DesktopWindow& w, bool maximized) {
    if (w.closed_ || !w.opened_) return;
    DispatchScope scope;
    if (maximized) Enter("Window.Maximized", [&w] { w.Event_Maximized(); });
    else Enter("Window.Restored", [&w] { w.Event_Restored(); });
}

void HoldClose(DesktopWindow& w);

void WindowAccess::CloseRequested(DesktopWindow& w) {
    if (w.closed_ || !w.hasCloseButton_) return;  // no close button: the window manager may not close it
    if (DesktopApplication::LongWorkInProgress()) {
        HoldClose(w);
        return;
    }
    DispatchScope scope;
    Ref<DesktopWindow> keep = w.SelfAs<DesktopWindow>();
    Enter("Window.Close", [&w] { w.Close(); });
}

}  // namespace internal

DesktopWindow::DesktopWindow() : impl_(std::make_unique<Impl>()) { CheckMainThread(); }

DesktopWindow::~DesktopWindow() {
    // A window destroyed without Close raises no Closing; it only stops its timers and leaves the
    // open list.
    if (built_ && !closed_) {
        closed_ = true;
        registry_.StopTimers();
        auto& open = internal::OpenWindows();
        open.erase(std::remove(open.begin(), open.end(), this), open.end());
    }
    auto& modal = internal::ModalWindows();
    // The slot is set to null, not erased, so the other modal windows keep their places. Code that
    // walks this list has to test each entry for null.
    std::replace(modal.begin(), modal.end(), this, static_cast<DesktopWindow*>(nullptr));
    DestroyTree();
}

void DesktopWindow::Build() {
    CheckMainThread();
    if (built_) return;
    // Set before any other work, so a Show or Build called from a handler further down cannot
    // build a second time.
    built_ = true;
    // A close asked for while the window builds or opens takes the tree away only afterwards.
    internal::DispatchScope scope;
    // The framework holds its own reference from here until Close's deferred call drops it, so an
    // open window survives when its creator lets go.
    if (Ref<DesktopWindow> self = SelfAs<DesktopWindow>()) internal::KeepAlive(self.shared());
    // Runs before the native window exists, so sizes and flags set here are only stored, ready for
    // CreateWindow to read.
    Layout();
    impl_->native = internal::CurrentBackend().CreateWindow(*this);
    impl_->pacer = std::make_unique<internal::PaintPacer>(*impl_->native);
    impl_->pacer->SetInterval(paintIntervalMs_);
    internal::OpenWindows().push_back(this);
    // Comes after the native window and the pacer, because Register marks each control for
    // painting and builds containers.
    CreateControls();
    internal::RaiseOpeningTree(registry_);
    // Set after the controls' Opening events, so size changes made while building raise no window
    // Resized.
    opened_ = true;
    internal::Enter("Window.Opening", [this] { Event_Opening(); });
    // Read last: an Opening handler can keep the window hidden by clearing Visible. If it closed
    // the window, Show returns at once.
    if (visible_) Show();
}

void DesktopWindow::Register(const std::string& name, const Ref<Object>& obj) {
    CheckMainThread();
    registry_.Add(name, obj);
    NameForDiagnostics(obj, name);
    if (auto c = RefCast<DesktopUIControl>(obj)) {
        // A name given earlier stays on the control, while the registry still files it under the
        // name passed here.
        if (c->Name().empty()) c->SetName(name);
        TreeAccess::SetRegistry(*c, &registry_);
        TreeAccess::SetOwnerWindow(*c, this);
        // A control that already has a parent is reached through that parent, so only parentless
        // ones join the window's own list.
        if (!TreeAccess::RawParent(*c)) WindowAccess::AddTopLevel(*this, c.get());
        TreeAccess::InvalidateWhole(*c);
        // Last, so the container is already linked to its window and registry when its own
        // controls are created.
        if (auto k = RefCast<DesktopContainer>(obj)) k->Build();
    }
}

void DesktopWindow::DestroyTree() {
    // Can run twice, from Close's deferred call and again from the destructor; the second pass
    // finds the lists empty and the native window gone.
    registry_.JoinThreads();
    focused_ = nullptr;
    impl_->capture = nullptr;
    impl_->hover = nullptr;
    impl_->windowCapture = false;
    impl_->touchDown = false;
    // Empties the registry but keeps the objects alive in this vector until their back pointers
    // are cleared; they are released further down.
    std::vector<DesktopControlRegistry::Entry> entries = registry_.TakeAll();
    for (const auto& e : entries)
        if (auto c = RefCast<DesktopUIControl>(e.object)) {
            TreeAccess::SetOwnerWindow(*c, nullptr);
            TreeAccess::SetRegistry(*c, nullptr);
        }
    // A control taken out of the registry but still held elsewhere must not point at a
    // window that is going away, whether it lies on the window or inside another control.
    std::vector<DesktopUIControl*> pending(controls_.begin(), controls_.end());
    // Walks with an explicit stack, so children at any depth lose their window pointer too.
    while (!pending.empty()) {
        DesktopUIControl* c = pending.back();
        pending.pop_back();
        TreeAccess::SetOwnerWindow(*c, nullptr);
        for (DesktopUIControl* child : c->Children()) pending.push_back(child);
    }
    controls_.clear();
    entries.clear();
    // The pacer was built on a reference to the native window, so it has to go first.
    impl_->pacer.reset();
    impl_->native.reset();
}

// --- size and place ---

void DesktopWindow::ApplySize(int w, int h, bool fromNative) {
    // Also stops the echo: after a change made by code, the native report of the same size ends
    // here.
    if (w == width_ && h == height_) return;
    if (fromNative && opened_) internal::Enter("Window.Resizing", [this] { Event_Resizing(); });
    width_ = w;
    height_ = h;
    // The lock rule works on the difference from the last laid-out size. Going from 400 to 500
    // wide gives dW = 100, so a right-locked child moves by 100, or stretches by it when also
    // locked left.
    int dW = w - layoutWidth_, dH = h - layoutHeight_;
    layoutWidth_ = w;
    layoutHeight_ = h;
    if (!fromNative && impl_->native) impl_->native->SetContentSize(w, h);
    if (fromNative) {
        internal::Enter("Window.Resized", [this, dW, dH] {
            TreeAccess::ApplyLockRule(controls_, dW, dH);
            if (opened_) Event_Resized();
        });
    } else {
        TreeAccess::ApplyLockRule(controls_, dW, dH);
    }
    Refresh();
    // A change made by code raises Resized directly in its caller and has no Resizing; a native
    // change raised both above, inside Enter.
    if (!fromNative && opened_) Event_Resized();
}

namespace {
// An upper limit below the lower one is ignored: Clamp(500, 300, 200) stays 500, and Clamp(100,
// 300, 200) gives 300.
int Clamp(int v, int lo, int hi) {
    if (hi >= lo) v = std::min(v, hi);
    return std::max(v, lo);
}
}  // namespace

void DesktopWindow::SetWidth(int w) { SetSize(w, height_); }
void DesktopWindow::SetHeight(int h) { SetSize(width_, h); }

void DesktopWindow::SetSize(int w, int h) {
    CheckMainThread();
    ApplySize(Clamp(w, MinimumWidthOnScreen(), maxWidth_), Clamp(h, minHeight_, maxHeight_), false);
}

// A minimum wider than the screen gives way to it: 1200 on a screen 800 wide counts as 800. When
// the screen width is unknown, the stored minimum applies.
int DesktopWindow::MinimumWidthOnScreen() const {
    int screen = 0;
    if (impl_->native) {
        screen = impl_->native->ScreenWidth();
    } else if (internal::HaveBackend()) {
        int sh = 0;
        internal::CurrentBackend().ScreenSize(screen, sh);
    }
    return screen > 0 ? std::min(minWidth_, screen) : minWidth_;
}

void DesktopWindow::SetLeft(int v) {
    CheckMainThread();
    left_ = v;
    // From now on Show leaves the position alone instead of choosing one.
    impl_->placed = true;
    if (impl_->native) impl_->native->SetPosition(left_, top_);
}

void DesktopWindow::SetTop(int v) {
    CheckMainThread();
    top_ = v;
    impl_->placed = true;
    if (impl_->native) impl_->native->SetPosition(left_, top_);
}

void DesktopWindow::SetMinimumWidth(int v) {
    CheckMainThread();
    minWidth_ = v;
    ApplySizeLimits();
    if (width_ < MinimumWidthOnScreen()) SetSize(MinimumWidthOnScreen(), height_);
}

void DesktopWindow::ApplySizeLimits() {
    if (impl_->native)
        impl_->native->SetSizeLimits(MinimumWidthOnScreen(), minHeight_, maxWidth_, maxHeight_);
}

void DesktopWindow::SetMinimumHeight(int v) {
    CheckMainThread();
    minHeight_ = v;
    ApplySizeLimits();
    if (height_ < v) SetSize(width_, v);
}

void DesktopWindow::SetMaximumWidth(int v) {
    CheckMainThread();
    maxWidth_ = v;
    ApplySizeLimits();
    // A maximum below the minimum does not shrink the window, in line with Clamp ignoring such a
    // limit.
    if (width_ > v && v >= minWidth_) SetSize(v, height_);
}

void DesktopWindow::SetMaximumHeight(int v) {
    CheckMainThread();
    maxHeight_ = v;
    ApplySizeLimits();
    if (height_ > v && v >= minHeight_) SetSize(width_, v);
}

void DesktopWindow::SetFullScreen(bool on) {
    CheckMainThread();
    fullScreen_ = on;
    if (impl_->native) impl_->native->SetFullScreen(on);
}

void DesktopWindow::SetTitle(const std::string& t) {
    CheckMainThread();
    title_ = t;
    if (impl_->native) impl_->native->SetTitle(t);
}

namespace {
// Reads the window's getters, so a setter must store its field before calling this.
internal::WindowStyle StyleOf(const DesktopWindow& w) {
    return {w.Type(), w.HasCloseButton(), w.HasMaximizeButton(), w.HasMinimizeButton(), w.Resizeable()};
}
}  // namespace

void DesktopWindow::SetType(int t) {
    CheckMainThread();
    type_ = t;
    if (impl_->native) impl_->native->SetStyle(StyleOf(*this));
}

void DesktopWindow::SetHasCloseButton(bool v) {
    CheckMainThread();
    hasCloseButton_ = v;
    if (impl_->native) impl_->native->SetStyle(StyleOf(*this));
}

void DesktopWindow::SetHasMaximizeButton(bool v) {
    CheckMainThread();
    hasMaximizeButton_ = v;
    if (impl_->native) impl_->native->SetStyle(StyleOf(*this));
}

void DesktopWindow::SetHasMinimizeButton(bool v) {
    CheckMainThread();
    hasMinimizeButton_ = v;
    if (impl_->native) impl_->native->SetStyle(StyleOf(*this));
}

void DesktopWindow::SetHasFullScreenButton(bool v) {
    CheckMainThread();
    hasFullScreenButton_ = v;
}

void DesktopWindow::SetDefaultLocation(int v) {
    CheckMainThread();
    defaultLocation_ = v;
}

void DesktopWindow::SetResizeable(bool v) {
    CheckMainThread();
    resizeable_ = v;
    if (impl_->native) impl_->native->SetStyle(StyleOf(*this));
}

void DesktopWindow::SetVisible(bool v) {
    CheckMainThread();
    visible_ = v;
    // Before Build only the flag changes; Build reads it at its end.
    if (!impl_->native || closed_) return;
    if (v) Show();
    else impl_->native->Hide();
}

void DesktopWindow::SetHasBackgroundColor(bool v) {
    CheckMainThread();
    hasBackgroundColor_ = v;
    Refresh();
}

void DesktopWindow::SetBackgroundColor(ColorGroup c) {
    CheckMainThread();
    backgroundColor_ = c;
    Refresh();
}

// --- life ---

namespace {
// Runs from the main loop after Show has returned. The window may have been destroyed, closed or
// hidden by then, hence the weak pointer and the checks.
gboolean ActivateSoon(gpointer data) {
    auto* weak = static_cast<std::weak_ptr<Object>*>(data);
    if (auto o = weak->lock()) {
        auto* w = static_cast<DesktopWindow*>(o.get());
        if (w->IsOpen() && w->Visible()) WindowAccess::ActiveChanged(*w, true);
    }
    return G_SOURCE_REMOVE;
}
}  // namespace

void DesktopWindow::Show() {
    CheckMainThread();
    if (closed_) return;
    // The first Show builds the window, and Build calls back here once built_ is set and the
    // controls exist.
    if (!built_) {
        Build();
        return;
    }
    visible_ = true;
    if (!impl_->native) return;
    if (!impl_->placed && defaultLocation_ != 0) {
        int sw = 0, sh = 0;
        internal::CurrentBackend().ScreenSize(sw, sh);
        // Larger than the screen: fitted to it (not below the minimum) and kept on it.
        if (resizeable_ && sw > 0 && sh > 0 && (width_ > sw || height_ > sh))
            SetSize(std::min(width_, sw), std::min(height_, sh));
        const auto& modal = internal::ModalWindows();
        DesktopWindow* over = nullptr;
        // Searches from the newest modal window down, skipping emptied slots, closed windows and
        // this one.
        for (auto it = modal.rbegin(); it != modal.rend(); ++it)
            if (*it && *it != this && (*it)->IsOpen()) {
                over = *it;
                break;
            }
        if (defaultLocation_ == 1 && over) {
            // Centred over the modal window: one at left 100 and 600 wide puts a 400 wide window
            // at left 200.
            left_ = over->left_ + (over->width_ - width_) / 2;
            top_ = over->top_ + 30;
        } else {
            // On a 1920 by 1080 screen an 800 by 600 window gets left 560, and top 160 for
            // location 1 or 240 otherwise. A window larger than the screen starts at 0.
            left_ = std::max(0, (sw - width_) / 2);
            top_ = std::max(0, defaultLocation_ == 1 ? (sh - height_) / 3 : (sh - height_) / 2);
        }
        impl_->native->SetPosition(left_, top_);
    }
    impl_->placed = true;
    impl_->native->Show();
    if (!active_ && !impl_->activationQueued) {
        impl_->activationQueued = true;
        // The idle source owns the heap copy of the weak pointer; the destroy callback frees it
        // whether or not the source ever ran.
        g_idle_add_full(G_PRIORITY_DEFAULT, &ActivateSoon, new std::weak_ptr<Object>(weak_from_this()),
                        [](gpointer p) { delete static_cast<std::weak_ptr<Object>*>(p); });
    }
}

void DesktopWindow::SetFocus() {
    CheckMainThread();
    if (impl_->native && !closed_) impl_->native->Present();
}

void DesktopWindow::SetFocusedControl(DesktopUIControl* c) {
    CheckMainThread();
    if (focused_ == c) return;
    DesktopUIControl* old = focused_;
    // Changed before either control is told, so both handlers see the new focus; the old control
    // hears first.
    focused_ = c;
    if (old) TreeAccess::FocusChanged(*old, false);
    if (c) TreeAccess::FocusChanged(*c, true);
}

void DesktopWindow::Refresh(bool immediate) {
    CheckMainThread();
    if (!impl_->native || closed_) return;
    WindowAccess::Invalidate(*this, {0, 0, width_, height_});
    if (immediate) WindowAccess::PaintNow(*this);
}

void DesktopWindow::InvalidateRect(double x, double y, double w, double h) {
    CheckMainThread();
    if (!impl_->native || closed_) return;
    // The casts cut off fractions, so the rectangle is widened to cover them: x 10.6 with width
    // 5.7 ends at 16.3, and is marked from 9 to 17.
    WindowAccess::Invalidate(*this, {static_cast<int>(x) - 1, static_cast<int>(y) - 1,
                                     static_cast<int>(w) + 3, static_cast<int>(h) + 3});
}

void DesktopWindow::SetPaintInterval(int ms) {
    CheckMainThread();
    paintIntervalMs_ = std::max(ms, 0);
    if (impl_->pacer) impl_->pacer->SetInterval(paintIntervalMs_);
}

void DesktopWindow::Close() {
    CheckMainThread();
    if (!built_ || closed_) return;
    // A paced window shows its last change before it goes.
    if (impl_->pacer && impl_->pacer->Interval() > 0 && impl_->pacer->Pending())
        WindowAccess::PaintNow(*this);
    if (closed_) return;  // closed meanwhile, from a paint
    // Set before Closing is raised, so a Close from that handler returns at once.
    closed_ = true;
    Ref<DesktopWindow> self = SelfAs<DesktopWindow>();
    internal::DispatchScope scope;  // the tree goes once this unwinds
    internal::Enter("Window.Closing", [this] { Event_Closing(); });
    impl_->capture = nullptr;
    impl_->windowCapture = false;
    impl_->touchDown = false;
    impl_->hover = nullptr;
    if (impl_->native) {
        impl_->pacer->SetInterval(0);
        impl_->native->Hide();
    }
    // Each entry ends one ShowModal loop still running on this window. Copied because ShowModal
    // removes its entry as it unwinds.
    std::vector<std::function<void()>*> ends = impl_->modalEnds;
    for (auto* end : ends) (*end)();
    registry_.StopTimers();
    active_ = false;
    // The captured reference keeps the window alive through DestroyTree, even after DropAlive
    // gives up the framework's own.
    internal::DeferCall([self, this] {
        DestroyTree();
        internal::DropAlive(this);
    });
    internal::WindowClosed(this);
}

// Returns once the window has closed or its loop was ended. Offscreen there is no main loop to
// block in, so timers are pumped by hand.
void DesktopWindow::ShowModal() {
    CheckMainThread();
    if (!built_) Build();
    if (closed_ || DesktopApplication::Quitting()) return;
    Ref<DesktopWindow> self = SelfAs<DesktopWindow>();
    const bool offscreen = internal::CurrentBackend().IsOffscreen();
    GMainLoop* loop = offscreen ? nullptr : g_main_loop_new(nullptr, FALSE);
    bool ended = false;
    std::function<void()> end = [&ended, loop] {
        ended = true;
        if (loop) g_main_loop_quit(loop);
    };
    // Points at a local, so it must be erased again before this call returns.
    impl_->modalEnds.push_back(&end);
    ++modalDepth_;
    {
        NestedLoopScope scope(end, this);
        if (impl_->native) impl_->native->SetModal(true);
        if (offscreen) {
            // Iterates over a copy because a Deactivated handler may open or close windows.
            for (DesktopWindow* other : std::vector<DesktopWindow*>(internal::OpenWindows()))
                if (other != this) WindowAccess::ActiveChanged(*other, false);
        }
        Show();
        if (offscreen) {
            WindowAccess::ActiveChanged(*this, true);
            RunModalScript(*this);
            while (!ended && !closed_ && !DesktopApplication::Quitting()) {
                TimerScheduler::RunPendingLoop();
                if (ended || closed_) break;
                if (CurrentClock().IsVirtual()) {
                    int64_t next = TimerScheduler::NextDue();
                    // Virtual time moves only from timer to timer. With none due the wait could
                    // not end, so it is reported and the window closed.
                    if (next < 0) {
                        ReportScriptFailure("The modal window \"" + title_ +
                                            "\" is still open and no timer is due to close it.");
                        Close();
                        break;
                    }
                    int64_t now = CurrentClock().MonotonicMicroseconds();
                    // Jumps straight to the next timer: due at 5,250,000 with the clock at
                    // 5,000,000 advances 250,000 microseconds. An overdue timer advances 0 and
                    // runs on the next pass.
                    TimerScheduler::AdvanceVirtual(next > now ? next - now : 0);
                } else {
                    g_main_context_iteration(nullptr, TRUE);
                }
            }
        } else if (!ended && !closed_) {
            // Skipped when Show already ended the wait: a quit sent before the loop runs is lost,
            // and the loop would then not return.
            g_main_loop_run(loop);
        }
        if (impl_->native) impl_->native->SetModal(false);
    }
    --modalDepth_;
    impl_->modalEnds.erase(std::remove(impl_->modalEnds.begin(), impl_->modalEnds.end(), &end), impl_->modalEnds.end());
    if (loop) g_main_loop_unref(loop);
    if (offscreen) {
        // The window beneath becomes active again.
        const auto& modal = internal::ModalWindows();
        DesktopWindow* next = nullptr;
        // The newest modal window still open comes first; without one, the last in the open list
        // becomes active.
        for (auto it = modal.rbegin(); it != modal.rend() && !next; ++it)
            if (*it && (*it)->IsOpen()) next = *it;
        const auto& open = internal::OpenWindows();
        if (!next && !open.empty()) next = open.back();
        if (next) WindowAccess::ActiveChanged(*next, true);
    }
}

}  // namespace platform
