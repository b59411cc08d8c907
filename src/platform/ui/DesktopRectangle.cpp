/*
 * Paints a filled round rectangle with an optional border on top. Setters store their values as
 * given and ask for a repaint; limits are applied only in HandlePaint.
 */
#include "platform/ui/DesktopRectangle.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/internal/ApplicationRuntime.h"

namespace platform {

DesktopRectangle::DesktopRectangle() = default;
DesktopRectangle::~DesktopRectangle() = default;

void DesktopRectangle::SetFillColor(ColorGroup c) {
    internal::CheckMainThread();
    fillColor_ = c;
    Refresh();
}

void DesktopRectangle::SetBorderColor(ColorGroup c) {
    internal::CheckMainThread();
    borderColor_ = c;
    Refresh();
}

void DesktopRectangle::SetBorderThickness(double t) {
    internal::CheckMainThread();
    borderThickness_ = t;
    Refresh();
}

void DesktopRectangle::SetCornerSize(double s) {
    internal::CheckMainThread();
    cornerSize_ = s;
    Refresh();
}

void DesktopRectangle::HandlePaint(Graphics& g, const PaintAreas&) {
    // A negative corner size paints square corners, though CornerSize still returns the stored
    // number.
    double corner = cornerSize_ > 0 ? cornerSize_ : 0;
    g.SetDrawingColor(fillColor_.Resolve());
    g.FillRoundRectangle(0, 0, g.Width(), g.Height(), corner, corner);
    // The border comes after the fill so that it is not covered; zero or negative thickness skips
    // it.
    if (borderThickness_ > 0) {
        g.SetDrawingColor(borderColor_.Resolve());
        g.SetPenSize(borderThickness_);
        g.DrawRoundRectangle(0, 0, g.Width(), g.Height(), corner, corner);
    }
}

}  // namespace platform
