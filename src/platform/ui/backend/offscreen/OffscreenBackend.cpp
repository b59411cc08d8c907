// The offscreen backend: each window is an image surface; input, time and dialog answers
// come from the caller. It runs on the same GLib main loop as the real one.
#include <cairo.h>
#include <glib.h>

#include "platform/core/Clock.h"
#include "platform/ui/ApplicationDialogs.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Picture.h"
#include "platform/ui/backend/NativeWindow.h"
#include "platform/ui/backend/offscreen/Offscreen.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/TimerScheduler.h"
#include "platform/ui/internal/TreeAccess.h"

namespace platform::internal {
namespace {

// Shared by all offscreen windows. A change does not resize a window already full screen; it
// counts from the next switch to full screen.
int g_screenW = 1280, g_screenH = 800;

// Keeps a window's pixels in an image surface and gathers invalid areas in dirty_, painted
// together from one idle callback or at once by PaintNow. It holds a plain reference to the
// window, which must outlive it.
class OffscreenWindow final : public NativeWindow {
public:
    // The region has to exist before MakeSurface runs, because that invalidates the whole new
    // surface.
    explicit OffscreenWindow(DesktopWindow& w) : window_(w), dirty_(cairo_region_create()) {
        MakeSurface(w.Width(), w.Height());
    }
    ~OffscreenWindow() override {
        // The idle source carries a raw pointer to this object and would otherwise fire after its
        // destruction.
        if (idle_) g_source_remove(idle_);
        cairo_region_destroy(dirty_);
        cairo_surface_destroy(surface_);
    }

    void SetTitle(const std::string&) override {}
    void SetContentSize(int w, int h) override { MakeSurface(w, h); }
    void SetPosition(int, int) override {}
    void SetSizeLimits(int, int, int, int) override {}
    int ScreenWidth() const override { return g_screenW; }
    void SetStyle(const WindowStyle&) override {}
    void SetBackground(unsigned) override {}
    void Show() override { shown_ = true; }
    void Hide() override { shown_ = false; }
    void Present() override {}
    void SetModal(bool) override {}

    void SetFullScreen(bool on) override {
        // A repeated switch on must not get past here: an 800 x 600 window on the 1280 x 800
        // screen would then save 1280 x 800 as the size to return to.
        if (on == full_) return;
        full_ = on;
        if (on) {
            savedW_ = window_.Width();
            savedH_ = window_.Height();
            WindowAccess::ContentResized(window_, g_screenW, g_screenH);
        } else {
            WindowAccess::ContentResized(window_, savedW_, savedH_);
        }
    }

    void Invalidate(int x, int y, int w, int h) override {
        cairo_rectangle_int_t r{x, y, w, h};
        cairo_region_union_rectangle(dirty_, &r);
        // Any number of invalidations share one queued paint. The priority equals GDK's redraw
        // priority, so input and ordinary timers go first and default idle work comes after.
        if (!idle_) idle_ = g_idle_add_full(G_PRIORITY_HIGH_IDLE + 20, &OffscreenWindow::OnIdle, this, nullptr);
    }

    void PaintNow() override {
        // This paint covers whatever the queued one would have, so the source is dropped.
        if (idle_) {
            g_source_remove(idle_);
            idle_ = 0;
        }
        // A resize from outside (the user, full screen) reaches the window, not this surface.
        if (window_.Width() != surfaceW_ || window_.Height() != surfaceH_) {
            MakeSurface(window_.Width(), window_.Height());
            // MakeSurface has just invalidated everything and queued an idle again; the painting
            // below makes that one needless too.
            if (idle_) {
                g_source_remove(idle_);
                idle_ = 0;
            }
        }
        cairo_rectangle_int_t bounds{0, 0, window_.Width(), window_.Height()};
        // Cuts off what lies outside the window: an area of 50 x 20 at (-10, 0) becomes 40 x 20 at
        // (0, 0). If nothing is left, no paint takes place.
        cairo_region_intersect_rectangle(dirty_, &bounds);
        int n = cairo_region_num_rectangles(dirty_);
        if (n == 0) return;
        std::vector<IntRect> rects;
        for (int i = 0; i < n; ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(dirty_, i, &r);
            rects.push_back({r.x, r.y, r.width, r.height});
        }
        // The region is swapped for an empty one before painting, so an Invalidate made during
        // Paint lands in the new region and queues its own idle instead of being lost.
        cairo_region_destroy(dirty_);
        dirty_ = cairo_region_create();
        cairo_t* cr = cairo_create(surface_);
        WindowAccess::Paint(window_, cr, rects);
        cairo_destroy(cr);
    }

    // Paints pending areas first, then copies the pixels to a separate surface, so later painting
    // does not alter the picture. For an empty window the picture is 1 x 1.
    Ref<Picture> Snapshot() {
        PaintNow();
        int w = cairo_image_surface_get_width(surface_), h = cairo_image_surface_get_height(surface_);
        cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(copy);
        cairo_set_source_surface(cr, surface_, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_destroy(cr);
        return New<Picture>(copy);
    }

    bool Shown() const { return shown_; }

private:
    static gboolean OnIdle(gpointer data) {
        auto* self = static_cast<OffscreenWindow*>(data);
        // Cleared before painting, as returning G_SOURCE_REMOVE already ends this source: PaintNow
        // must not remove it as well, and an Invalidate during the paint must be able to queue a
        // new one.
        self->idle_ = 0;
        self->PaintNow();
        return G_SOURCE_REMOVE;
    }

    void MakeSurface(int w, int h) {
        if (surface_) cairo_surface_destroy(surface_);
        surfaceW_ = w;
        surfaceH_ = h;
        // An empty window still gets a 1 x 1 surface to draw on, while surfaceW_ and surfaceH_
        // keep the size asked for, so PaintNow does not see a mismatch and rebuild it each time.
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w > 0 ? w : 1, h > 0 ? h : 1);
        Invalidate(0, 0, w, h);
    }

    DesktopWindow& window_;
    cairo_surface_t* surface_ = nullptr;
    int surfaceW_ = 0, surfaceH_ = 0;  // the window size the surface was made for
    cairo_region_t* dirty_;
    guint idle_ = 0;
    bool shown_ = false;
    bool full_ = false;
    int savedW_ = 0, savedH_ = 0;
};

class OffscreenBackend final : public Backend {
public:
    bool IsOffscreen() const override { return true; }
    std::unique_ptr<NativeWindow> CreateWindow(DesktopWindow& w) override {
        return std::make_unique<OffscreenWindow>(w);
    }
    void ScreenSize(int& w, int& h) const override {
        w = g_screenW;
        h = g_screenH;
    }
};

// Null when the window has no native window or one from another backend; callers have to check.
OffscreenWindow* Surface(DesktopWindow& w) { return dynamic_cast<OffscreenWindow*>(WindowAccess::Native(w)); }

}  // namespace

std::unique_ptr<Backend> MakeOffscreenBackend() { return std::make_unique<OffscreenBackend>(); }

}  // namespace platform::internal

namespace platform::offscreen {

using internal::WindowAccess;

void SetScreenSize(int w, int h) {
    internal::g_screenW = w;
    internal::g_screenH = h;
}

// Only the window learns the new size here; its surface is rebuilt at the next PaintNow.
void SetWindowSize(DesktopWindow& w, int width, int height) { WindowAccess::ContentResized(w, width, height); }
void Activate(DesktopWindow& w) { WindowAccess::ActiveChanged(w, true); }
void Deactivate(DesktopWindow& w) { WindowAccess::ActiveChanged(w, false); }
void Press(DesktopWindow& w, int x, int y) { WindowAccess::Press(w, x, y); }
void Drag(DesktopWindow& w, int x, int y) { WindowAccess::Drag(w, x, y); }
void Release(DesktopWindow& w, int x, int y) { WindowAccess::Release(w, x, y); }
void Move(DesktopWindow& w, int x, int y) { WindowAccess::Motion(w, x, y); }
void Leave(DesktopWindow& w) { WindowAccess::Leave(w); }
void Key(DesktopWindow& w, const std::string& text) { WindowAccess::Key(w, text); }
void KeyUp(DesktopWindow& w, const std::string& text) { WindowAccess::KeyUp(w, text); }
void CloseButton(DesktopWindow& w) { WindowAccess::CloseRequested(w); }
void BreakGrab(DesktopWindow& w) { WindowAccess::CaptureBroken(w); }

void RunPending() {
    TimerScheduler::RunPendingLoop();
    // Timers that fired may have queued paints or other idle work, so the loop is drained once
    // more when RunDue reports true.
    if (CurrentClock().IsVirtual() && TimerScheduler::RunDue()) TimerScheduler::RunPendingLoop();
}

// Milliseconds to microseconds, 250 becoming 250000. Widening before the multiplication keeps
// large values from overflowing an int, as 3000000 ms would.
void Advance(int ms) { TimerScheduler::AdvanceVirtual(static_cast<int64_t>(ms) * 1000); }

void ReplaceClock(std::shared_ptr<Clock> clock) {
    // The new clock must be in place before the timers are told, since they restart on the current
    // one.
    SetClock(std::move(clock));
    TimerScheduler::ClockReplaced();
}

Ref<Picture> Render(DesktopWindow& w) {
    internal::OffscreenWindow* s = internal::Surface(w);
    if (!s) throw NilObjectException("The window has no offscreen surface (closed, or another backend).");
    return s->Snapshot();
}

void ResetForTest() {
    // Iterates over a copy, because closing windows may change the list of open ones, and holds a
    // reference so the window stays alive throughout its own Close.
    for (DesktopWindow* w : std::vector<DesktopWindow*>(internal::OpenWindows())) {
        Ref<DesktopWindow> keep = w->SelfAs<DesktopWindow>();
        w->Close();
    }
    // Work left over from closing runs while the scripts, answerer and clock of the test are still
    // installed; only then are they cleared.
    RunPending();
    ClearModalScripts();
    SetDialogAnswerer(nullptr);
    SetScriptFailureHandler(nullptr);
    internal::ResetApplicationState();
    ReplaceClock(nullptr);
}

bool IsShown(DesktopWindow& w) {
    internal::OffscreenWindow* s = internal::Surface(w);
    return s && s->Shown();
}

}  // namespace platform::offscreen
