// DesktopRectangle: a filled box with an optional border and round corners. It can carry
// child controls; a press it does not take goes on beneath.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/DesktopUIControl.h"

namespace platform {

class DesktopRectangle : public DesktopUIControl {
  public:
    DesktopRectangle();
    ~DesktopRectangle() override;

    ColorGroup FillColor() const { return fillColor_; }
    void SetFillColor(ColorGroup c);
    ColorGroup BorderColor() const { return borderColor_; }
    void SetBorderColor(ColorGroup c);
    // Drawn inside the rectangle; 0 draws no border.
    double BorderThickness() const { return borderThickness_; }
    void SetBorderThickness(double t);
    // Width and height of the corner ellipse; 0 = square corners.
    double CornerSize() const { return cornerSize_; }
    void SetCornerSize(double s);

  protected:
    void HandlePaint(Graphics& g, const PaintAreas& areas) override;

  private:
    ColorGroup fillColor_ = ColorGroup(Color::White());
    ColorGroup borderColor_ = ColorGroup(Color::Black());
    double borderThickness_ = 1;
    double cornerSize_ = 0;
};

}  // namespace platform
