// DesktopLabel: text in a box. One line centred vertically, or word-wrapped from the top when
// Multiline. It never paints a background, and a press it does not take goes on beneath.
// One line too wide for the box is drawn smaller and, at the last, ended with an ellipsis
// (CaptionFit), unless ShrinksToFit is off. With EndsLinesWithEllipsis each line keeps its size
// and, when too wide, is cut and ended with an ellipsis on its own line: nothing wraps.
#pragma once

#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/DesktopUIControl.h"
#include "platform/ui/FontProperties.h"

namespace platform {

class DesktopLabel : public DesktopUIControl, public FontProperties {
  public:
    DesktopLabel();
    ~DesktopLabel() override;

    // Kept exactly as set; "\n" breaks lines only when Multiline.
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    // 0 default (left), 1 left, 2 centre, 3 right.
    int TextAlignment() const { return alignment_; }
    void SetTextAlignment(int a);
    ColorGroup TextColor() const { return textColor_; }
    void SetTextColor(ColorGroup c);
    bool Multiline() const { return multiline_; }
    void SetMultiline(bool v);
    bool ShrinksToFit() const { return shrinksToFit_; }
    void SetShrinksToFit(bool v);
    // The size in pixels per em the text is drawn at in the label's present width.
    double DrawnFontSize() const;
    bool EndsLinesWithEllipsis() const { return endsLinesWithEllipsis_; }
    void SetEndsLinesWithEllipsis(bool v);
    // The text as it is drawn in the label's present width (line ends only when Multiline).
    std::string DrawnText() const;
    // DrawnText() == Text(), without making the shortened text when it is not.
    bool DrawsAllOfText() const;
    // Stored only.
    bool Selectable() const { return selectable_; }
    void SetSelectable(bool v) { RequireMainThread(); selectable_ = v; }

  protected:
    void HandlePaint(Graphics& g, const PaintAreas& areas) override;
    void FontChanged() override { Refresh(); }

  private:
    std::string text_;
    int alignment_ = 0;
    ColorGroup textColor_ = ColorGroup(Color::Black());
    bool multiline_ = false;
    bool selectable_ = false;
    bool shrinksToFit_ = true;
    bool endsLinesWithEllipsis_ = false;
    // The last lines cut to fit, for the text, width and font they were made for.
    struct CutLines {
        std::string text, fontName, result;
        double room = -1, size = 0;
        bool bold = false, italic = false, multiline = false;
    };
    mutable CutLines cut_;
    const std::string& LinesCutToFit(double room) const;
    // Where the one line stops fitting the width, as far as measured: as it grows with the size,
    // one measurement answers for every size on its side, and each size measured first costs
    // its font.
    struct FitBounds {
        std::string line, fontName;
        double room = -1;
        bool bold = false, italic = false;
        double fits = 0, tooWide = 0;  // largest size known to fit; smallest known not to (0: none)
        double width = 0, at = 0;      // the last width measured and its size
    };
    mutable FitBounds bounds_;
    // The line's width at px, or one on the same side of room; pin: find the largest whole size
    // that fits as soon as the line is too wide.
    double LineWidthAt(const std::string& line, double room, double px, bool pin) const;
};

}  // namespace platform
