// DesktopTextArea: plain text over several lines, word-wrapped at the width when Multiline,
// with a vertical scroll bar while the text is taller than the box; a drag scrolls it. When
// not ReadOnly it takes typed keys while it has the focus, like a text field.
#pragma once

#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/DesktopUIControl.h"
#include "platform/ui/FontProperties.h"
#include "platform/ui/TextEditModel.h"

namespace platform {

class DesktopTextArea : public DesktopUIControl, public FontProperties {
  public:
    DesktopTextArea();
    ~DesktopTextArea() override;

    const std::string& Text() const { return edit_.Text(); }
    void SetText(const std::string& text);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    bool Multiline() const { return multiline_; }
    void SetMultiline(bool v);
    bool HasBorder() const { return hasBorder_; }
    void SetHasBorder(bool v);
    // 0 default (left), 1 left, 2 centre, 3 right.
    int TextAlignment() const { return alignment_; }
    void SetTextAlignment(int a);
    ColorGroup TextColor() const { return textColor_; }
    void SetTextColor(ColorGroup c);
    ColorGroup BackgroundColor() const { return background_; }
    void SetBackgroundColor(ColorGroup c);
    bool HasVerticalScrollbar() const { return hasVScroll_; }
    void SetHasVerticalScrollbar(bool v);

    // How far the text is scrolled up, in pixels.
    int VerticalScrollPosition() const { return static_cast<int>(offset_); }
    void SetVerticalScrollPosition(int pixels);

    // Stored only.
    double LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(double v) { RequireMainThread(); lineSpacing_ = v; }
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool v) { RequireMainThread(); hideSelection_ = v; }
    bool AllowSpellChecking() const { return spellChecking_; }
    void SetAllowSpellChecking(bool v) { RequireMainThread(); spellChecking_ = v; }
    bool AllowStyledText() const { return styledText_; }
    void SetAllowStyledText(bool v) { RequireMainThread(); styledText_ = v; }
    bool HasHorizontalScrollbar() const { return hasHScroll_; }
    void SetHasHorizontalScrollbar(bool v) { RequireMainThread(); hasHScroll_ = v; }

  protected:
    void HandlePaint(Graphics& g, const PaintAreas& areas) override;
    bool HandleMouseDown(int x, int y) override;
    void HandleMouseDrag(int x, int y) override;
    void HandleMouseUp(int x, int y) override;
    bool HandleKeyDown(const std::string& key) override;
    void HandleFocusChanged(bool) override { Refresh(); }
    void HandleResized() override;
    bool PassesUnhandledPress() const override { return false; }
    void FontChanged() override;

  private:
    struct Frame {
        double left, top, width, height;  // where the text goes
        double content;                   // the text's full height
        bool scrollbar;
        double barLeft;
    };
    Frame TextFrame() const;
    void SetOffset(double offset);
    void ScrollToCaret();

    TextEditModel edit_;
    bool readOnly_ = false, multiline_ = true, hasBorder_ = true, hasVScroll_ = true;
    bool hasHScroll_ = false, hideSelection_ = true, spellChecking_ = true, styledText_ = true;
    int alignment_ = 0;
    double lineSpacing_ = 1.0;
    ColorGroup textColor_ = ColorGroup(Color::Black());
    ColorGroup background_ = ColorGroup(Color::White());
    double offset_ = 0;

    bool ownTouch_ = false, thumbDrag_ = false;
    int pressY_ = 0;
    double pressOffset_ = 0, thumbGrab_ = 0;
};

}  // namespace platform
