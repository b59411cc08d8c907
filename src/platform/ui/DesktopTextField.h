// DesktopTextField: one line of editable text. The length limit cuts every text it is given,
// from code or typing, to its first n code points. Keys reach it only while it has the focus
// (a touch gives it), after the window's KeyDown let them pass, and never when ReadOnly.
#pragma once

#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/DesktopUIControl.h"
#include "platform/ui/FontProperties.h"
#include "platform/ui/TextEditModel.h"

namespace platform {

class DesktopTextField : public DesktopUIControl, public FontProperties {
  public:
    DesktopTextField();
    ~DesktopTextField() override;

    const std::string& Text() const { return edit_.Text(); }
    void SetText(const std::string& text);
    // 0 = no limit.
    int MaximumCharactersAllowed() const { return maxChars_; }
    void SetMaximumCharactersAllowed(int n);
    // Each character shows as a bullet.
    bool Password() const { return password_; }
    void SetPassword(bool v);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    // 0 default (left), 1 left, 2 centre, 3 right.
    int TextAlignment() const { return alignment_; }
    void SetTextAlignment(int a);
    bool HasBorder() const { return hasBorder_; }
    void SetHasBorder(bool v);
    ColorGroup BackgroundColor() const { return background_; }
    void SetBackgroundColor(ColorGroup c);
    ColorGroup TextColor() const { return textColor_; }
    void SetTextColor(ColorGroup c);
    // Stored only.
    bool AllowSpellChecking() const { return spellChecking_; }
    void SetAllowSpellChecking(bool v) { RequireMainThread(); spellChecking_ = v; }

    // In code points.
    int SelectionStart() const { return static_cast<int>(edit_.SelectionStart()); }
    int SelectionLength() const { return static_cast<int>(edit_.SelectionLength()); }
    void SetSelectionStart(int start);
    void SetSelectionLength(int length);
    std::string SelectedText() const { return edit_.SelectedText(); }

  protected:
    void HandlePaint(Graphics& g, const PaintAreas& areas) override;
    bool HandleMouseDown(int x, int y) override;
    bool HandleKeyDown(const std::string& key) override;
    void HandleFocusChanged(bool focused) override;
    bool PassesUnhandledPress() const override { return false; }
    void FontChanged() override { Refresh(); }

  private:
    std::string Shown() const;

    TextEditModel edit_;
    int maxChars_ = 0;
    bool password_ = false, readOnly_ = false, hasBorder_ = true, spellChecking_ = true;
    int alignment_ = 0;
    ColorGroup background_ = ColorGroup(Color::White());
    ColorGroup textColor_ = ColorGroup(Color::Black());
};

}  // namespace platform
