// DesktopContainer: a control that owns a group of controls, timers and threads and places
// them in its own coordinates (from 0,0 at its top-left). Subclasses build their content in
// Layout (the class design values) and CreateControls (children, timers, bindings), and handle
// their own events by overriding the Event_ methods.
#pragma once

#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/DesktopControlRegistry.h"
#include "platform/ui/DesktopUIControl.h"

namespace platform {

class Graphics;

class DesktopContainer : public DesktopUIControl {
public:
    DesktopContainer();
    ~DesktopContainer() override;

    // Runs Layout and CreateControls once (Register does it for a container it is given), and
    // records the class design size the children were placed for.
    void Build();
    bool IsBuilt() const { return built_; }
    int DesignWidth() const { return designWidth_; }
    int DesignHeight() const { return designHeight_; }

    // Owns obj for life under name. A control registered here lies in this container's space,
    // with the container as its parent unless it is given another.
    void Register(const std::string& name, const Ref<Object>& obj);
    template <class T>
    Ref<T> Lookup(const std::string& name) const { return registry_.template Lookup<T>(name); }
    // Creates a T, registers it and returns it.
    template <class T, class... A>
    Ref<T> Add(const std::string& name, A&&... args) {
        Ref<T> t = New<T>(std::forward<A>(args)...);
        Register(name, t);
        return t;
    }
    DesktopControlRegistry& Registry() { return registry_; }

    // Makes this container a child of parent (on the parent's page), at parent.Left + Left +
    // left, parent.Top + Top + top in the parent's owner space; width/height -1 keep the size.
    // Applies the lock rule from the size the children were laid out for, raises Event_Resized
    // once, and Opening when the window is already open.
    void EmbedWithin(const Ref<DesktopUIControl>& parent, int left, int top, int width = -1,
                     int height = -1);

    // Painted only when HasBackgroundColor is true, also when Transparent.
    bool HasBackgroundColor() const { return hasBackgroundColor_; }
    void SetHasBackgroundColor(bool v);
    ColorGroup BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(ColorGroup c);
    // Stored, not shown.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& t) { RequireMainThread(); title_ = t; }

    // Bindable slots for owners that do not subclass; the default Event_ methods raise them.
    Event<void(DesktopContainer*, Graphics&, const PaintAreas&)> Paint;
    Event<void(DesktopContainer*)> Resizing;

protected:
    // Construction hooks (see Build).
    virtual void Layout() {}
    virtual void CreateControls() {}

    // The container's own events.
    virtual void Event_Opening() { Opening.Raise(this); }
    virtual void Event_Resized() { Resized.Raise(this); }
    virtual void Event_Resizing() { Resizing.Raise(this); }
    virtual void Event_Paint(Graphics& g, const PaintAreas& areas) { Paint.Raise(this, g, areas); }
    virtual bool Event_MouseDown(int x, int y) { return MouseDown.Raise(this, x, y); }
    virtual void Event_MouseDrag(int x, int y) { MouseDrag.Raise(this, x, y); }
    virtual void Event_MouseUp(int x, int y) { MouseUp.Raise(this, x, y); }

    void HandlePaint(Graphics& g, const PaintAreas& areas) override;
    bool HandleMouseDown(int x, int y) override { return Event_MouseDown(x, y); }
    void HandleMouseDrag(int x, int y) override { Event_MouseDrag(x, y); }
    void HandleMouseUp(int x, int y) override { Event_MouseUp(x, y); }
    void HandleOpening() override { Event_Opening(); }
    void HandleResized() override { Event_Resized(); }
    bool StartsOwnSpace() const override { return true; }
    void HandleClosed() override;
    bool RaisesResized() const override { return built_; }

private:
    DesktopControlRegistry registry_;
    bool built_ = false, building_ = false;
    int designWidth_ = 0, designHeight_ = 0;
    bool hasBackgroundColor_ = false;
    ColorGroup backgroundColor_ = ColorGroup(Color::White());
    std::string title_;
};

}  // namespace platform
