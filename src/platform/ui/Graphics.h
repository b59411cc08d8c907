// Graphics: the 2-D drawing context handed to a paint (a control's, a list cell's or a
// picture's). A fresh context starts with the default state: black, pen 1, anti-aliased,
// the "System" font at its default size.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/ui/Color.h"

typedef struct _cairo cairo_t;

namespace platform {

class Picture;

class Graphics : public Object {
  public:
    // Draws into cr, whose origin is the top-left of the drawing area (width × height).
    // The context is saved here and restored when the Graphics is destroyed.
    Graphics(cairo_t* cr, double width, double height);
    ~Graphics() override;
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    double Width() const { return width_; }
    double Height() const { return height_; }

    Color DrawingColor() const { return color_; }
    void SetDrawingColor(Color c) { color_ = c; }
    Color ForeColor() const { return color_; }
    void SetForeColor(Color c) { color_ = c; }
    double PenSize() const { return penSize_; }
    void SetPenSize(double s) { penSize_ = s; }
    double PenWidth() const { return penSize_; }
    void SetPenWidth(double s) { penSize_ = s; }
    bool AntiAliased() const { return antiAliased_; }
    void SetAntiAliased(bool on);

    const std::string& FontName() const { return fontName_; }
    void SetFontName(const std::string& name) { fontName_ = name; }
    float FontSize() const { return fontSize_; }  // read back exactly as set
    void SetFontSize(float size) { fontSize_ = size; }
    bool Bold() const { return bold_; }
    void SetBold(bool b) { bold_ = b; }
    bool Italic() const { return italic_; }
    void SetItalic(bool b) { italic_ = b; }
    bool Underline() const { return underline_; }
    void SetUnderline(bool b) { underline_ = b; }

    void FillRectangle(double x, double y, double w, double h);
    void DrawRectangle(double x, double y, double w, double h);   // outline inside the rectangle
    void ClearRectangle(double x, double y, double w, double h);  // pixels become transparent
    // aw and ah are the corner ellipse's diameters.
    void FillRoundRectangle(double x, double y, double w, double h, double aw, double ah);
    void DrawRoundRectangle(double x, double y, double w, double h, double aw, double ah);
    void FillOval(double x, double y, double w, double h);
    void DrawOval(double x, double y, double w, double h);
    void DrawLine(double x1, double y1, double x2, double y2);
    // Points as x0, y0, x1, y1, ...
    void FillPolygon(const std::vector<double>& points);
    void DrawPolygon(const std::vector<double>& points);

    double TextWidth(const std::string& s);
    double TextHeight();  // line height of the current font
    double TextHeight(const std::string& s, double wrapWidth);
    double TextAscent();
    // x is the left edge, y the first baseline; wrapWidth 0 means no wrapping. With condense
    // the text stays on one line, squeezed sideways to wrapWidth when wider. Never shortened.
    void DrawText(const std::string& s, double x, double y, double wrapWidth = 0,
                  bool condense = false);

    void DrawPicture(const Ref<Picture>& p, double x, double y);
    // The source rectangle scaled into the destination, each axis on its own.
    void DrawPicture(const Ref<Picture>& p, double dx, double dy, double dw, double dh, double sx,
                     double sy, double sw, double sh);

    // A new context for the given rectangle of this one, clipped to it, origin at its corner,
    // with this one's colour, pen, font and anti-aliasing. Both may be used in any order.
    Ref<Graphics> Clip(double x, double y, double w, double h);

    cairo_t* Cairo() const { return cr_; }

  private:
    friend class Picture;

    cairo_t* cr_;
    std::shared_ptr<void> writer_;  // set when drawing into a picture: holds its scaled copies off
    double width_, height_;
    Color color_ = Color::Black();
    double penSize_ = 1;
    bool antiAliased_ = true;
    std::string fontName_ = "System";
    float fontSize_ = 0;
    bool bold_ = false, italic_ = false, underline_ = false;
};

}  // namespace platform
