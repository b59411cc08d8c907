// DesktopWindow: one top-level window holding a tree of own-drawn controls. A subclass lays
// itself out in Layout, creates its controls in CreateControls and handles its own events by
// overriding the Event_ methods. Windows are made with Make<W>() or Instance<W>().
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"
#include "platform/ui/DesktopControlRegistry.h"
#include "platform/ui/DesktopUIControl.h"

namespace platform {

class Graphics;
namespace internal {
class WindowAccess;
}

class DesktopWindow : public Object {
public:
    // Type values the program uses.
    static constexpr int kTypeDocument = 0;
    static constexpr int kTypeMovableModal = 1;  // dialog with a title bar
    static constexpr int kTypeModalDialog = 2;
    static constexpr int kTypeFloating = 3;
    static constexpr int kTypePlainBox = 4;      // undecorated, kept above

    DesktopWindow();
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Creates a W and builds it: Layout, the native window, CreateControls, Opening (controls
    // in creation order, depth first, then the window), then shown when Visible. An exception
    // of a builder propagates; what was built stays.
    template <class W, class... A>
    static Ref<W> Make(A&&... args) {
        Ref<W> w = New<W>(std::forward<A>(args)...);
        w->Build();
        return w;
    }
    // The implicit instance of W: made on first use, made anew after it was closed. The slot
    // is filled before the window builds, so a reach during construction gets the window
    // being built.
    template <class W>
    static Ref<W> Instance() {
        static Ref<W> slot;
        if (!slot || slot->IsClosed()) {
            slot = New<W>();
            slot->Build();
        }
        return slot;
    }
    void Build();

    // --- the control registry ---
    // Owns obj for life; a control registered here lies on the window (no parent) unless it
    // is given one. Containers are built (Layout, CreateControls) as they are registered.
    void Register(const std::string& name, const Ref<Object>& obj);
    template <class T>
    Ref<T> Lookup(const std::string& name) const { return registry_.template Lookup<T>(name); }
    template <class T, class... A>
    Ref<T> Add(const std::string& name, A&&... args) {
        Ref<T> t = New<T>(std::forward<A>(args)...);
        Register(name, t);
        return t;
    }
    DesktopControlRegistry& Registry() { return registry_; }
    // The window's own top-level controls, bottom to top.
    const std::vector<DesktopUIControl*>& Controls() const { return controls_; }

    // --- size and place ---
    // The content size. Setting it resizes the window; Resized follows the lock rule.
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetWidth(int w);
    void SetHeight(int h);
    void SetSize(int w, int h);
    int Left() const { return left_; }
    int Top() const { return top_; }
    void SetLeft(int v);
    void SetTop(int v);
    // A minimum above the current size grows the window (and raises Resized). The minimum
    // width is held only up to the width of the screen the window is on, so the window never
    // has to be wider than its screen; MinimumWidth reads back what was set.
    int MinimumWidth() const { return minWidth_; }
    int MinimumWidthOnScreen() const;
    int MinimumHeight() const { return minHeight_; }
    int MaximumWidth() const { return maxWidth_; }
    int MaximumHeight() const { return maxHeight_; }
    void SetMinimumWidth(int v);
    void SetMinimumHeight(int v);
    void SetMaximumWidth(int v);
    void SetMaximumHeight(int v);
    // Reads back the state last requested, at once; the size change arrives as Resized.
    bool FullScreen() const { return fullScreen_; }
    void SetFullScreen(bool on);

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& t);
    int Type() const { return type_; }
    void SetType(int t);
    bool HasCloseButton() const { return hasCloseButton_; }
    void SetHasCloseButton(bool v);
    bool HasMaximizeButton() const { return hasMaximizeButton_; }
    void SetHasMaximizeButton(bool v);
    bool HasMinimizeButton() const { return hasMinimizeButton_; }
    void SetHasMinimizeButton(bool v);
    bool HasFullScreenButton() const { return hasFullScreenButton_; }
    void SetHasFullScreenButton(bool v);
    bool Resizeable() const { return resizeable_; }
    void SetResizeable(bool v);
    // 0 none, 1 centred horizontally at a third of the free height (over the frontmost
    // modal window: centred on it, 30 below its top), 2 centred on the main screen.
    int DefaultLocation() const { return defaultLocation_; }
    void SetDefaultLocation(int v);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);

    // On: the window is filled with this colour; off: a fixed light grey.
    bool HasBackgroundColor() const { return hasBackgroundColor_; }
    void SetHasBackgroundColor(bool v);
    ColorGroup BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(ColorGroup c);

    // --- life ---
    void Show();
    // A nested loop until the window closes (or the program quits); input to other windows
    // is blocked meanwhile. Returns at once when the window is closed already.
    void ShowModal();
    // Immediate and not refusable: raises Closing, hides the window, ends its ShowModal, stops
    // its timers and drops any touch capture. The controls go away after the current dispatch.
    // Closing a window that is not open does nothing.
    void Close();
    bool IsClosed() const { return closed_; }
    bool IsOpen() const { return built_ && !closed_; }
    bool IsModal() const { return modalDepth_ > 0; }
    bool IsActive() const { return active_; }
    void SetFocus();

    // The control that gets keys the window's KeyDown did not take (null for none).
    DesktopUIControl* FocusedControl() const { return focused_; }
    void SetFocusedControl(DesktopUIControl* c);

    // Marks the whole window for the next frame (immediate: paints before returning).
    void Refresh(bool immediate = false);
    // Marks a rectangle in window coordinates.
    void InvalidateRect(double x, double y, double w, double h);
    // Paint passes run so far (each frame that had something to draw counts once).
    int PaintPassCount() const { return paintPasses_; }
    // At most one frame every ms milliseconds (0, the default: a frame for every change): a
    // change soon after a frame waits for the next one. Refresh(true) and Close paint what
    // waits at once.
    void SetPaintInterval(int ms);
    int PaintInterval() const { return paintIntervalMs_; }

    // --- bindable slots; the default Event_ methods raise them ---
    Event<void(DesktopWindow*)> Opening;
    Event<void(DesktopWindow*)> Activated;
    Event<void(DesktopWindow*)> Deactivated;
    Event<void(DesktopWindow*)> Closing;
    Event<void(DesktopWindow*)> Resized;
    Event<void(DesktopWindow*)> Resizing;
    Event<void(DesktopWindow*)> Maximized;
    Event<void(DesktopWindow*)> Restored;
    Event<void(DesktopWindow*, Graphics&, const PaintAreas&)> Paint;
    Event<bool(DesktopWindow*, int, int)> MouseDown;
    Event<void(DesktopWindow*, int, int)> MouseDrag;
    Event<void(DesktopWindow*, int, int)> MouseUp;
    Event<bool(DesktopWindow*, const std::string&)> KeyDown;
    Event<void(DesktopWindow*, const std::string&)> KeyUp;

protected:
    // Construction hooks (see Make).
    virtual void Layout() {}
    virtual void CreateControls() {}

    virtual void Event_Opening() { Opening.Raise(this); }
    virtual void Event_Activated() { Activated.Raise(this); }
    virtual void Event_Deactivated() { Deactivated.Raise(this); }
    virtual void Event_Closing() { Closing.Raise(this); }
    virtual void Event_Resized() { Resized.Raise(this); }
    virtual void Event_Resizing() { Resizing.Raise(this); }
    virtual void Event_Maximized() { Maximized.Raise(this); }
    virtual void Event_Restored() { Restored.Raise(this); }
    // Drawn after the background fill, beneath every control.
    virtual void Event_Paint(Graphics& g, const PaintAreas& areas) { Paint.Raise(this, g, areas); }
    // A press no control took. True captures the drag and release for the window.
    virtual bool Event_MouseDown(int x, int y) { return MouseDown.Raise(this, x, y); }
    virtual void Event_MouseDrag(int x, int y) { MouseDrag.Raise(this, x, y); }
    virtual void Event_MouseUp(int x, int y) { MouseUp.Raise(this, x, y); }
    // The key as text (BackSpace "\b", Tab "\t", Return "\r", Escape "\x1B", ...).
    virtual bool Event_KeyDown(const std::string& key) { return KeyDown.Raise(this, key); }
    virtual void Event_KeyUp(const std::string& key) { KeyUp.Raise(this, key); }

private:
    friend class internal::WindowAccess;
    friend class DesktopUIControl;
    struct Impl;

    void ApplySize(int w, int h, bool fromNative);
    // The size limits given to the native window, the minimum width held to the screen.
    void ApplySizeLimits();
    void DestroyTree();

    std::unique_ptr<Impl> impl_;
    DesktopControlRegistry registry_;
    std::vector<DesktopUIControl*> controls_;
    DesktopUIControl* focused_ = nullptr;

    int width_ = 600, height_ = 400, left_ = 0, top_ = 0;
    int layoutWidth_ = 600, layoutHeight_ = 400;
    int minWidth_ = 64, minHeight_ = 64, maxWidth_ = 32000, maxHeight_ = 32000;
    bool fullScreen_ = false;
    std::string title_;
    int type_ = kTypeDocument;
    bool hasCloseButton_ = true, hasMaximizeButton_ = true, hasMinimizeButton_ = true;
    bool hasFullScreenButton_ = false, resizeable_ = true;
    int defaultLocation_ = 0;
    bool visible_ = true;
    bool hasBackgroundColor_ = false;
    ColorGroup backgroundColor_ = ColorGroup(Color::White());

    bool built_ = false, opened_ = false, closed_ = false, active_ = false;
    int modalDepth_ = 0;
    int paintPasses_ = 0;
    int paintIntervalMs_ = 0;
};

}  // namespace platform
