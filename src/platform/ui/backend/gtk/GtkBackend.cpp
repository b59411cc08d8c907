// The real backend: one GtkWindow with one GtkDrawingArea per DesktopWindow. GTK gives the
// window, the loop, full screen and input; the control tree paints itself into the area.
#include <gdk/gdk.h>
#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <cmath>

#include "platform/core/Utf8.h"
#include "platform/ui/DesktopWindow.h"
#include "platform/ui/Picture.h"
#include "platform/ui/backend/NativeWindow.h"
#include "platform/ui/backend/gtk/GtkKeys.h"
#include "platform/ui/backend/gtk/GtkTesting.h"
#include "platform/ui/backend/gtk/GtkWindows.h"
#include "platform/ui/backend/gtk/X11Screen.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/Fonts.h"
#include "platform/ui/internal/TreeAccess.h"

namespace platform::internal {
namespace {

// Rounds down, also below zero: -0.5 gives -1, where a plain cast would give 0 and put a pointer
// just left of the area inside it.
int Round(double v) { return static_cast<int>(std::floor(v)); }

// One toplevel window with one drawing area as its whole content. Calls from the window tree come
// in through the NativeWindow methods and go to GTK; GTK's signals come in through the static
// handlers, which get this object as data and pass them to the tree through WindowAccess. The tree
// learns its real size only from OnAllocate, whatever size was asked for.
class GtkNative final : public NativeWindow {
public:
    explicit GtkNative(DesktopWindow& w) : window_(w) {
        top_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        area_ = gtk_drawing_area_new();
        gtk_container_add(GTK_CONTAINER(top_), area_);
        gtk_widget_set_can_focus(area_, TRUE);
        // GDK delivers to a widget's window only the kinds of event in its mask; without these
        // bits the pointer and touch handlers below would stay silent.
        gtk_widget_add_events(area_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK |
                                         GDK_TOUCH_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_ENTER_NOTIFY_MASK);
        gtk_window_set_title(GTK_WINDOW(top_), w.Title().c_str());
        gtk_window_set_default_size(GTK_WINDOW(top_), w.Width(), w.Height());
        // Set before SetStyle, whose HoldFixedSize needs both to size a window that cannot be
        // resized.
        width_ = w.Width();
        height_ = w.Height();
        SetSizeLimits(w.MinimumWidthOnScreen(), w.MinimumHeight(), w.MaximumWidth(), w.MaximumHeight());
        SetStyle({w.Type(), w.HasCloseButton(), w.HasMaximizeButton(), w.HasMinimizeButton(), w.Resizeable()});
        if (w.FullScreen()) SetFullScreen(true);

        // Connected after the setup above, so that no step of it can call back into the tree while
        // this object is still being built.
        g_signal_connect(area_, "draw", G_CALLBACK(&GtkNative::OnDraw), this);
        g_signal_connect(area_, "size-allocate", G_CALLBACK(&GtkNative::OnAllocate), this);
        g_signal_connect(area_, "button-press-event", G_CALLBACK(&GtkNative::OnButton), this);
        g_signal_connect(area_, "button-release-event", G_CALLBACK(&GtkNative::OnButton), this);
        g_signal_connect(area_, "motion-notify-event", G_CALLBACK(&GtkNative::OnMotion), this);
        g_signal_connect(area_, "touch-event", G_CALLBACK(&GtkNative::OnTouch), this);
        g_signal_connect(area_, "leave-notify-event", G_CALLBACK(&GtkNative::OnLeave), this);
        g_signal_connect(area_, "grab-broken-event", G_CALLBACK(&GtkNative::OnGrabBroken), this);
        g_signal_connect(area_, "grab-notify", G_CALLBACK(&GtkNative::OnGrabNotify), this);
        g_signal_connect(top_, "key-press-event", G_CALLBACK(&GtkNative::OnKey), this);
        g_signal_connect(top_, "key-release-event", G_CALLBACK(&GtkNative::OnKey), this);
        g_signal_connect(top_, "delete-event", G_CALLBACK(&GtkNative::OnDelete), this);
        g_signal_connect(top_, "notify::is-active", G_CALLBACK(&GtkNative::OnActive), this);
        g_signal_connect(top_, "focus-out-event", G_CALLBACK(&GtkNative::OnFocusOut), this);
        g_signal_connect(top_, "map-event", G_CALLBACK(&GtkNative::OnMap), this);
        g_signal_connect(top_, "window-state-event", G_CALLBACK(&GtkNative::OnState), this);
    }

    ~GtkNative() override {
        // Comes first, while the GtkWindow pointer still names a live window.
        gtkbackend::StopKeepingAbove(GTK_WINDOW(top_));
        // Both disconnects come before the destroy, which can itself emit signals; their handlers
        // would then work on an object that is going away.
        g_signal_handlers_disconnect_by_data(area_, this);
        g_signal_handlers_disconnect_by_data(top_, this);
        gtk_widget_destroy(top_);
    }

    void SetTitle(const std::string& title) override { gtk_window_set_title(GTK_WINDOW(top_), title.c_str()); }

    void SetContentSize(int w, int h) override {
        if (ownFullScreen_) {
            // Kept for when full screen ends; the tree gets the screen's size back.
            restore_.width = w;
            restore_.height = h;
            // Brings a new allocation even though the area's size has not changed, and OnAllocate
            // then reports the real size to the tree.
            gtk_widget_queue_resize(area_);
            return;
        }
        width_ = w;
        height_ = h;
        // GTK accepts only positive sizes here; others are kept in the fields but not passed on.
        if (w > 0 && h > 0) gtk_window_resize(GTK_WINDOW(top_), w, h);
        HoldFixedSize();
    }

    void SetPosition(int x, int y) override {
        if (ownFullScreen_) {
            restore_.x = x;
            restore_.y = y;
            return;
        }
        gtk_window_move(GTK_WINDOW(top_), x, y);
    }

    void SetSizeLimits(int minW, int minH, int maxW, int maxH) override {
        GdkGeometry g{};
        g.min_width = std::max(1, minW);
        g.min_height = std::max(1, minH);
        // The minimum wins over a smaller maximum: minW 800 with maxW 600 gives 800 for both,
        // which fixes the width. A maximum above 32767 is cut to that.
        g.max_width = std::max(g.min_width, std::min(maxW, 32767));
        g.max_height = std::max(g.min_height, std::min(maxH, 32767));
        gtk_window_set_geometry_hints(GTK_WINDOW(top_), nullptr, &g,
                                      static_cast<GdkWindowHints>(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
    }

    // The work area of the monitor the window is on, or of the primary one before it is shown.
    int ScreenWidth() const override {
        GdkDisplay* d = gdk_display_get_default();
        if (!d) return 0;
        // There is no GdkWindow until the widget is realized, so before that the monitor cannot be
        // found by window.
        GdkWindow* gw = top_ ? gtk_widget_get_window(top_) : nullptr;
        GdkMonitor* m = gw ? gdk_display_get_monitor_at_window(d, gw) : nullptr;
        if (!m) m = gdk_display_get_primary_monitor(d);
        // A display may name no primary monitor; its first one serves then.
        if (!m) m = gdk_display_get_monitor(d, 0);
        if (!m) return 0;
        GdkRectangle r;
        gdk_monitor_get_workarea(m, &r);
        return r.width;
    }

    void SetStyle(const WindowStyle& s) override {
        GtkWindow* win = GTK_WINDOW(top_);
        // The frame the type calls for, remembered apart from what is shown: EndOwnFullScreen
        // gives it back after full screen has taken it off.
        decorated_ = s.type == DesktopWindow::kTypeDocument || s.type == DesktopWindow::kTypeMovableModal ||
                     s.type == DesktopWindow::kTypeFloating;
        keptAbove_ = s.type != DesktopWindow::kTypeDocument;
        // A window not yet visible is left out here; Show adds it, going by keptAbove_.
        if (!keptAbove_) gtkbackend::StopKeepingAbove(win);
        else if (gtk_widget_get_visible(top_)) gtkbackend::KeepAbove(win);
        gtk_window_set_decorated(win, decorated_ && !ownFullScreen_);
        gtk_window_set_deletable(win, s.hasCloseButton);
        gtk_window_set_resizable(win, s.resizeable);
        // Must be stored before HoldFixedSize, which decides by it.
        resizeable_ = s.resizeable;
        HoldFixedSize();
        if (s.type != DesktopWindow::kTypeDocument) {
            gtk_window_set_type_hint(win, GDK_WINDOW_TYPE_HINT_DIALOG);
            gtk_window_set_keep_above(win, TRUE);
            for (DesktopWindow* other : OpenWindows()) {
                // The first open document window with a GTK window becomes the parent, so the
                // window manager can keep this one over it. The cast below gives null, and the
                // search goes on, for a window that has no native object or one of another class.
                if (other == &window_ || other->Type() != DesktopWindow::kTypeDocument) continue;
                if (auto* n = dynamic_cast<GtkNative*>(WindowAccess::Native(*other))) {
                    gtk_window_set_transient_for(win, GTK_WINDOW(n->top_));
                    break;
                }
            }
        }
    }

    // A window manager that does full screen is asked at each switch; with none, the window
    // itself covers its monitor, undecorated, and goes back to its own size and place after.
    void SetFullScreen(bool on) override {
        GtkWindow* win = GTK_WINDOW(top_);
        if (!on) {
            // Decided by how full screen was entered, not by asking the window manager again: one
            // that started or ended meanwhile must not leave the window stuck in the other way.
            if (ownFullScreen_) EndOwnFullScreen();
            else gtk_window_unfullscreen(win);
        } else if (ownFullScreen_ || !gtkbackend::WindowManagerDoesFullScreen()) {
            // Called again while already on, this fits the window to its monitor anew and keeps
            // the size and place saved at the first call.
            StartOwnFullScreen();
        } else {
            gtk_window_fullscreen(win);
        }
    }

    void SetBackground(unsigned) override {}
    void Show() override {
        // Done at each Show because Hide takes the window off again, and because SetStyle skips
        // one that is not visible.
        if (keptAbove_) gtkbackend::KeepAbove(GTK_WINDOW(top_));
        gtk_widget_show_all(top_);
        gtkbackend::RestackKeptAbove();
    }
    void Hide() override {
        gtkbackend::StopKeepingAbove(GTK_WINDOW(top_));
        gtk_widget_hide(top_);
    }
    void Present() override {
        gtk_window_present(GTK_WINDOW(top_));
        gtkbackend::RestackKeptAbove();
    }
    void SetModal(bool on) override { gtk_window_set_modal(GTK_WINDOW(top_), on); }

    void Invalidate(int x, int y, int w, int h) override {
        if (w > 0 && h > 0) gtk_widget_queue_draw_area(area_, x, y, w, h);
    }

    void PaintNow() override {
        GdkWindow* gw = gtk_widget_get_window(area_);
        // Not realized yet: there is nothing to paint on, and GTK draws the whole area when it
        // first appears.
        if (!gw) return;
        // The call is deprecated in GTK 3, but it paints before it returns, where a queued draw
        // would wait for the main loop.
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gdk_window_process_updates(gw, TRUE);
        G_GNUC_END_IGNORE_DEPRECATIONS
    }

    GtkWidget* Area() const { return area_; }
    GtkWidget* Top() const { return top_; }
    bool Mapped() const { return mapped_; }

private:
    // GTK sizes a window that cannot be resized by what its content asks for and ignores the
    // size set on it: the drawing surface asks for exactly the window's size.
    void HoldFixedSize() {
        // A fixed 640 x 480 window on a 1920 x 1080 monitor asks for 1920 x 1080 during its own
        // full screen and for 640 x 480 otherwise. The last case, -1, withdraws the request; left
        // in place it would be a lower bound and keep a resizeable window from shrinking.
        if (!resizeable_ && ownFullScreen_)
            gtk_widget_set_size_request(area_, monitor_.width, monitor_.height);
        else if (!resizeable_ && width_ > 0 && height_ > 0)
            gtk_widget_set_size_request(area_, width_, height_);
        else
            gtk_widget_set_size_request(area_, -1, -1);
    }

    // The whole geometry of the monitor the window is on (the primary one before it is shown).
    GdkRectangle MonitorGeometry() const {
        GdkDisplay* d = gdk_display_get_default();
        GdkWindow* gw = gtk_widget_get_window(top_);
        GdkMonitor* m = gw ? gdk_display_get_monitor_at_window(d, gw) : nullptr;
        if (!m) m = gdk_display_get_primary_monitor(d);
        if (!m) m = gdk_display_get_monitor(d, 0);
        // Stays all zero when no monitor is found, which StartOwnFullScreen takes as nothing to
        // cover.
        GdkRectangle r{0, 0, 0, 0};
        if (m) gdk_monitor_get_geometry(m, &r);
        return r;
    }

    void StartOwnFullScreen() {
        GtkWindow* win = GTK_WINDOW(top_);
        // Saved on the first entry only. A second call finds the window at the monitor's size, and
        // saving that would lose the size and place to go back to.
        if (!ownFullScreen_) {
            gtk_window_get_position(win, &restore_.x, &restore_.y);
            gtk_window_get_size(win, &restore_.width, &restore_.height);
            ownFullScreen_ = true;
        }
        // Read anew at each call, and before HoldFixedSize, which takes the size of a fixed window
        // from it during full screen.
        monitor_ = MonitorGeometry();
        if (monitor_.width <= 0 || monitor_.height <= 0) return;
        gtk_window_set_decorated(win, FALSE);
        HoldFixedSize();
        gtk_window_move(win, monitor_.x, monitor_.y);
        gtk_window_resize(win, monitor_.width, monitor_.height);
        if (GdkWindow* gw = gtk_widget_get_window(top_)) {
            // At once, not at GTK's next layout: a dialog opened next is centred on the window
            // as the X server has it.
            gdk_window_move_resize(gw, monitor_.x, monitor_.y, monitor_.width, monitor_.height);
            // Over every other window, as a window manager puts a full-screen one; the dialogs
            // above it stay above.
            gdk_window_raise(gw);
        }
        gtkbackend::RestackKeptAbove();
    }

    void EndOwnFullScreen() {
        GtkWindow* win = GTK_WINDOW(top_);
        // Cleared before HoldFixedSize, which would otherwise ask for the monitor's size again and
        // hold a fixed window there.
        ownFullScreen_ = false;
        gtk_window_set_decorated(win, decorated_);
        // During full screen OnAllocate wrote the screen's size into these two fields. They get
        // the old size back before HoldFixedSize reads them.
        width_ = restore_.width;
        height_ = restore_.height;
        HoldFixedSize();
        gtk_window_move(win, restore_.x, restore_.y);
        if (restore_.width > 0 && restore_.height > 0) gtk_window_resize(win, restore_.width, restore_.height);
    }

    static gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
        auto* self = static_cast<GtkNative*>(data);
        std::vector<IntRect> rects;
        cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
        // Cairo fails here when the clip cannot be given as whole rectangles; the other branch
        // then paints the one rectangle that bounds it.
        if (list->status == CAIRO_STATUS_SUCCESS) {
            for (int i = 0; i < list->num_rectangles; ++i) {
                const cairo_rectangle_t& r = list->rectangles[i];
                // Each rectangle grows outward to whole pixels, so that no partly covered pixel is
                // missed: x 10.4 with width 5.2 runs from 10 to 16, a width of 6.
                int x0 = Round(r.x), y0 = Round(r.y);
                int x1 = static_cast<int>(std::ceil(r.x + r.width)), y1 = static_cast<int>(std::ceil(r.y + r.height));
                rects.push_back({x0, y0, x1 - x0, y1 - y0});
            }
        } else {
            double x0, y0, x1, y1;
            cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
            rects.push_back({Round(x0), Round(y0), static_cast<int>(std::ceil(x1)) - Round(x0),
                             static_cast<int>(std::ceil(y1)) - Round(y0)});
        }
        // Needed after both branches: cairo returns a list object on failure too.
        cairo_rectangle_list_destroy(list);
        WindowAccess::Paint(self->window_, cr, rects);
        return TRUE;
    }

    // Runs whenever GTK lays the area out, whether the user, the window manager or SetContentSize
    // caused it. The fields take the size really given, which limits or the window manager may
    // have made different from the one asked for.
    static void OnAllocate(GtkWidget*, GdkRectangle* a, gpointer data) {
        auto* self = static_cast<GtkNative*>(data);
        self->width_ = a->width;
        self->height_ = a->height;
        WindowAccess::ContentResized(self->window_, a->width, a->height);
    }

    static gboolean OnButton(GtkWidget*, GdkEventButton* e, gpointer data) {
        auto* self = static_cast<GtkNative*>(data);
        // A touch also produces emulated pointer events. OnTouch has handled the finger already,
        // so letting these through would press twice.
        if (e->button != 1 || gdk_event_get_pointer_emulated(reinterpret_cast<GdkEvent*>(e))) return TRUE;
        // A double click arrives as ordinary presses plus an extra event of type
        // GDK_2BUTTON_PRESS; that one matches neither branch and is dropped.
        if (e->type == GDK_BUTTON_PRESS) WindowAccess::Press(self->window_, Round(e->x), Round(e->y));
        else if (e->type == GDK_BUTTON_RELEASE) WindowAccess::Release(self->window_, Round(e->x), Round(e->y));
        return TRUE;
    }

    static gboolean OnMotion(GtkWidget*, GdkEventMotion* e, gpointer data) {
        auto* self = static_cast<GtkNative*>(data);
        if (gdk_event_get_pointer_emulated(reinterpret_cast<GdkEvent*>(e))) return TRUE;
        // The mask asks for motion with or without a button held, so Drag is also called when
        // nothing is pressed.
        WindowAccess::Drag(self->window_, Round(e->x), Round(e->y));
        return TRUE;
    }

    static gboolean OnTouch(GtkWidget*, GdkEventTouch* e, gpointer data) {
        auto* self = static_cast<GtkNative*>(data);
        int x = Round(e->x), y = Round(e->y);
        switch (e->type) {
            case GDK_TOUCH_BEGIN:
                if (self->touch_) return TRUE;  // only the first finger counts
                self->touch_ = e->sequence;
                WindowAccess::Press(self->window_, x, y);
                break;
            case GDK_TOUCH_UPDATE:
                if (e->sequence == self->touch_) WindowAccess::Drag(self->window_, x, y);
                break;
            case GDK_TOUCH_END:
            case GDK_TOUCH_CANCEL:
                // Ends of other fingers are dropped here, and so is the end of a touch that
                // InputTaken has forgotten: touch_ is null by then and matches no sequence.
                if (e->sequence != self->touch_) return TRUE;
                // Cleared before Release, so that a new finger is accepted even if handling the
                // release runs a nested main loop.
                self->touch_ = nullptr;
                WindowAccess::Release(self->window_, x, y);
                break;
            default: break;
        }
        return TRUE;
    }

    static gboolean OnLeave(GtkWidget*, GdkEventCrossing*, gpointer data) {
        WindowAccess::Leave(static_cast<GtkNative*>(data)->window_);
        return FALSE;
    }

    // A dialog or menu that takes the input gets the end of a touch begun here: the touch is
    // forgotten now, or every later finger would wait for an end that never comes.
    void InputTaken() {
        touch_ = nullptr;
        WindowAccess::CaptureBroken(window_);
    }

    // One dialog can bring a broken grab, a grab notification and a loss of focus in a row. Each
    // of them ends in InputTaken, so CaptureBroken must bear being called when nothing is held any
    // more.
    static gboolean OnGrabBroken(GtkWidget*, GdkEvent*, gpointer data) {
        static_cast<GtkNative*>(data)->InputTaken();
        return FALSE;
    }

    // A modal window or dialog shown over this one, which GTK now routes this window's input
    // to (false: shadowed by that grab; true: the grab has gone).
    static void OnGrabNotify(GtkWidget*, gboolean wasGrabbed, gpointer data) {
        if (wasGrabbed) return;
        static_cast<GtkNative*>(data)->InputTaken();
    }

    static gboolean OnKey(GtkWidget*, GdkEventKey* e, gpointer data) {
        auto* self = static_cast<GtkNative*>(data);
        std::string text = gtkbackend::KeyText(e->keyval, e->string, e->length);
        if (text.empty()) return TRUE;  // no character: no KeyDown (and GTK never takes Tab)
        // A key held down can repeat as further presses, so Key may come several times before one
        // KeyUp.
        if (e->type == GDK_KEY_PRESS) WindowAccess::Key(self->window_, text);
        else WindowAccess::KeyUp(self->window_, text);
        return TRUE;
    }

    static gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
        WindowAccess::CloseRequested(static_cast<GtkNative*>(data)->window_);
        return TRUE;  // the window tree closes (or refuses) itself
    }

    static void OnActive(GObject*, GParamSpec*, gpointer data) {
        auto* self = static_cast<GtkNative*>(data);
        // The notification carries no value, so the new state is read from the window.
        WindowAccess::ActiveChanged(self->window_, gtk_window_is_active(GTK_WINDOW(self->top_)));
    }

    static gboolean OnFocusOut(GtkWidget*, GdkEvent*, gpointer data) {
        static_cast<GtkNative*>(data)->InputTaken();
        return FALSE;
    }

    static gboolean OnState(GtkWidget*, GdkEventWindowState* e, gpointer data) {
        // The event comes for a change of any state bit. Minimizing alone, for example, leaves
        // this bit out of changed_mask and is not reported to the tree.
        if (e->changed_mask & GDK_WINDOW_STATE_MAXIMIZED)
            WindowAccess::MaximizedChanged(static_cast<GtkNative*>(data)->window_,
                                           (e->new_window_state & GDK_WINDOW_STATE_MAXIMIZED) != 0);
        return FALSE;
    }

    static gboolean OnMap(GtkWidget*, GdkEvent*, gpointer data) {
        // Never set back: it records that the window has been mapped once. IsMapped asks GTK
        // whether it still is.
        static_cast<GtkNative*>(data)->mapped_ = true;
        return FALSE;
    }

    // Held by reference, so the DesktopWindow must outlive this object.
    DesktopWindow& window_;
    GtkWidget* top_;
    GtkWidget* area_;
    // The content size last asked for or allocated; during the window's own full screen an
    // allocation puts the screen's size here.
    int width_ = 0, height_ = 0;
    // The finger being followed, null for none. It is only compared with the sequence of later
    // events, never read through.
    GdkEventSequence* touch_ = nullptr;
    bool mapped_ = false;
    bool resizeable_ = true;
    bool decorated_ = true;
    bool keptAbove_ = false;
    // Full screen made by the window itself, with the size and place to go back to.
    bool ownFullScreen_ = false;
    // Holds the size and place to go back to only while ownFullScreen_ is set. SetContentSize and
    // SetPosition change it then instead of moving the window.
    GdkRectangle restore_{0, 0, 0, 0};
    GdkRectangle monitor_{0, 0, 0, 0};
};

class GtkBackend final : public Backend {
public:
    bool IsOffscreen() const override { return false; }
    std::unique_ptr<NativeWindow> CreateWindow(DesktopWindow& w) override { return std::make_unique<GtkNative>(w); }
    void ScreenSize(int& w, int& h) const override {
        // These values stay when there is no display or no monitor to ask.
        w = 1280;
        h = 800;
        GdkDisplay* d = gdk_display_get_default();
        GdkMonitor* m = d ? gdk_display_get_primary_monitor(d) : nullptr;
        if (!m && d) m = gdk_display_get_monitor(d, 0);
        if (!m) return;
        GdkRectangle r;
        // The work area leaves out panels and docks, so it can be smaller than the monitor that
        // StartOwnFullScreen covers.
        gdk_monitor_get_workarea(m, &r);
        w = r.width;
        h = r.height;
    }
};

// Null for a window without a native object or with one from another backend; the functions below
// test for that before they use it.
GtkNative* NativeOf(DesktopWindow& w) { return dynamic_cast<GtkNative*>(WindowAccess::Native(w)); }

}  // namespace

std::unique_ptr<Backend> MakeGtkBackend() {
    // Everything is drawn with cairo: GL would only cost time at start. Whoever sets GDK_GL
    // knows better.
    g_setenv("GDK_GL", "disable", FALSE);
    // Unlike gtk_init, which ends the program when no display can be opened, this reports the
    // failure, and the caller gets null.
    if (!gtk_init_check(nullptr, nullptr)) return nullptr;
    // Whatever GDK_GL says, GDK takes a GLX visual for its windows once another GTK program
    // left GDK_VISUALS on the root; a second toplevel on it shows black under xwd -root.
    gtkbackend::UseScreenVisualForEveryWindow();
    ReadGtkSystemFont();
    ReleaseFontCachesAtExit();
    return std::make_unique<GtkBackend>();
}

}  // namespace platform::internal

namespace platform::gtkbackend {

// Turns a key into the text the tree receives, trying three sources in order: a control character
// for the named keys, the character of the key value, then the text GTK supplies. Main and keypad
// variants give the same result, so Return and KP_Enter both give 0x0D. An empty result means the
// key carries no character, and OnKey drops it.
std::string KeyText(unsigned keyval, const char* imText, int imLength) {
    switch (keyval) {
        case GDK_KEY_BackSpace: return "\x08";
        case GDK_KEY_Tab:
        case GDK_KEY_ISO_Left_Tab:
        case GDK_KEY_KP_Tab: return "\x09";
        case GDK_KEY_Return:
        case GDK_KEY_KP_Enter:
        case GDK_KEY_ISO_Enter: return "\x0D";
        case GDK_KEY_Escape: return "\x1B";
        case GDK_KEY_Delete:
        case GDK_KEY_KP_Delete: return "\x7F";
        case GDK_KEY_Left:
        case GDK_KEY_KP_Left: return "\x1C";
        case GDK_KEY_Right:
        case GDK_KEY_KP_Right: return "\x1D";
        case GDK_KEY_Up:
        case GDK_KEY_KP_Up: return "\x1E";
        case GDK_KEY_Down:
        case GDK_KEY_KP_Down: return "\x1F";
        default: break;
    }
    guint32 u = gdk_keyval_to_unicode(keyval);
    // Control characters and 0x7F come only from the switch above. A Shift key has no Unicode
    // value, gives 0 and falls through to the text below.
    if (u >= 0x20 && u != 0x7F) return EncodeUtf8(static_cast<char32_t>(u));
    // Compose and input-method text, when GTK gives one.
    if (imText && imLength > 0 && static_cast<unsigned char>(imText[0]) >= 0x20) {
        // The text is in the locale's encoding. Conversion returns null when the bytes do not fit
        // it, which gives an empty string; g_free accepts null.
        gchar* utf8 = g_locale_to_utf8(imText, imLength, nullptr, nullptr, nullptr);
        std::string s = utf8 ? utf8 : "";
        g_free(utf8);
        return s;
    }
    return "";
}

namespace {
// Gives 0 when the widget is null or not realized, and also when GDK runs on something other than
// X11, where a window has no XID.
unsigned long XidOf(GtkWidget* widget) {
#ifdef GDK_WINDOWING_X11
    GdkWindow* gw = widget ? gtk_widget_get_window(widget) : nullptr;
    if (gw && GDK_IS_X11_WINDOW(gw)) return gdk_x11_window_get_xid(gw);
#endif
    (void)widget;
    return 0;
}
}  // namespace

unsigned long NativeWindowId(DesktopWindow& w) {
    auto* n = internal::NativeOf(w);
    return n ? XidOf(n->Area()) : 0;
}

unsigned long ToplevelWindowId(DesktopWindow& w) {
    auto* n = internal::NativeOf(w);
    return n ? XidOf(n->Top()) : 0;
}

GtkWindow* NativeWindowOf(DesktopWindow& w) {
    auto* n = internal::NativeOf(w);
    return n ? GTK_WINDOW(n->Top()) : nullptr;
}

// Walks both lists from the back, modal windows first, so a dialog opened from within a modal
// window belongs to that one and is not hidden behind it. Null entries and closed windows in the
// modal list are skipped. Null means there is no GTK window to serve as parent.
GtkWindow* DialogParent() {
    const auto& modal = internal::ModalWindows();
    for (auto it = modal.rbegin(); it != modal.rend(); ++it)
        if (*it && (*it)->IsOpen())
            if (GtkWindow* g = NativeWindowOf(**it)) return g;
    const auto& open = internal::OpenWindows();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (GtkWindow* g = NativeWindowOf(**it)) return g;
    return nullptr;
}

void ToplevelSize(DesktopWindow& w, int& width, int& height) {
    // Cleared first, so that both read 0 when the window is not realized or has no GTK window.
    width = height = 0;
    auto* n = internal::NativeOf(w);
    GdkWindow* gw = n ? gtk_widget_get_window(n->Top()) : nullptr;
    if (!gw) return;
    // On X11 this asks the X server.
    gdk_window_get_geometry(gw, nullptr, nullptr, &width, &height);
}

bool IsMapped(DesktopWindow& w) {
    auto* n = internal::NativeOf(w);
    // Both tests are needed: the map event shows that the window has really come up, while the
    // widget's own flag is set earlier but also falls again on Hide.
    return n && n->Mapped() && gtk_widget_get_mapped(n->Top());
}

// Copies the area's pixels from the screen, first into a pixbuf and then onto a cairo surface, the
// form Picture is built from. Null when the window is not mapped or the pixels cannot be read.
Ref<Picture> Screenshot(DesktopWindow& w) {
    auto* n = internal::NativeOf(w);
    GdkWindow* gw = n ? gtk_widget_get_window(n->Area()) : nullptr;
    if (!gw || !gtk_widget_get_mapped(n->Area())) return nullptr;
    int width = gdk_window_get_width(gw), height = gdk_window_get_height(gw);
    // Reads what is on the screen, not a fresh paint: parts covered by other windows have no
    // defined content.
    GdkPixbuf* pb = gdk_pixbuf_get_from_window(gw, 0, 0, width, height);
    if (!pb) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(s);
    gdk_cairo_set_source_pixbuf(cr, pb, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    g_object_unref(pb);
    // The surface is not released here; its reference goes with the pointer to the Picture.
    return New<Picture>(s);
}

}  // namespace platform::gtkbackend
