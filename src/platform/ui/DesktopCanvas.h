// DesktopCanvas: a control that shows its backdrop picture and whatever its Paint handler
// draws, takes touches, and can carry child controls.
#pragma once

#include "platform/ui/DesktopUIControl.h"

namespace platform {

class Graphics;
class Picture;

class DesktopCanvas : public DesktopUIControl {
public:
    DesktopCanvas();
    ~DesktopCanvas() override;

    // Drawn at its own size from the top-left, beneath Paint; Nil for none. Repaints.
    Ref<Picture> Backdrop() const { return backdrop_; }
    void SetBackdrop(const Ref<Picture>& p);

    // Moves every child, with its descendants, by (dx, dy), then repaints. The canvas's own
    // drawing stays in place.
    void Scroll(int dx, int dy);

    // g is translated to the canvas, g.Width()/g.Height() are its size; a fresh context each
    // paint. Raised by Event_Paint.
    Event<void(DesktopCanvas*, Graphics&, const PaintAreas&)> Paint;

protected:
    // For subclasses that draw themselves; the default raises Paint.
    virtual void Event_Paint(Graphics& g, const PaintAreas& areas) { Paint.Raise(this, g, areas); }
    void HandlePaint(Graphics& g, const PaintAreas& areas) override;

private:
    Ref<Picture> backdrop_;
};

}  // namespace platform
