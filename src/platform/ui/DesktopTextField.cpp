/*
 * Shows and edits one line of text, with the text, caret and selection all held by the edit model.
 * Setters change the model or a display property and ask for a repaint where the look depends on
 * it. Painting draws the string from Shown, then computes the caret's place separately by
 * measuring text, so both steps must use the same padding, alignment and characters.
 */
#include "platform/ui/DesktopTextField.h"

#include <algorithm>

#include "platform/ui/Graphics.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/WidgetPaint.h"
#include "platform/ui/internal/WidgetText.h"

namespace platform {

namespace {
constexpr double kPadding = 4;
constexpr const char* kBullet = "\xE2\x80\xA2";
}  // namespace

DesktopTextField::DesktopTextField() = default;
DesktopTextField::~DesktopTextField() = default;

void DesktopTextField::SetText(const std::string& text) {
    internal::CheckMainThread();
    edit_.SetText(text);
    Refresh();
}

void DesktopTextField::SetMaximumCharactersAllowed(int n) {
    internal::CheckMainThread();
    maxChars_ = n;
    // A zero or negative limit reaches the model as 0, no limit, while maxChars_ keeps the number
    // as given.
    edit_.SetMaximumLength(n > 0 ? static_cast<size_t>(n) : 0);
}

void DesktopTextField::SetPassword(bool v) {
    internal::CheckMainThread();
    password_ = v;
    Refresh();
}

void DesktopTextField::SetReadOnly(bool v) {
    internal::CheckMainThread();
    readOnly_ = v;
    Refresh();
}

void DesktopTextField::SetTextAlignment(int a) {
    internal::CheckMainThread();
    alignment_ = a;
    Refresh();
}

void DesktopTextField::SetHasBorder(bool v) {
    internal::CheckMainThread();
    hasBorder_ = v;
    Refresh();
}

void DesktopTextField::SetBackgroundColor(ColorGroup c) {
    internal::CheckMainThread();
    background_ = c;
    Refresh();
}

void DesktopTextField::SetTextColor(ColorGroup c) {
    internal::CheckMainThread();
    textColor_ = c;
    Refresh();
}

void DesktopTextField::SetSelectionStart(int start) {
    internal::CheckMainThread();
    // A negative start becomes 0 before the cast, which would otherwise turn -1 into a huge
    // size_t.
    edit_.SetCaret(static_cast<size_t>(std::max(0, start)));
    Refresh();
}

void DesktopTextField::SetSelectionLength(int length) {
    internal::CheckMainThread();
    edit_.Select(edit_.SelectionStart(), static_cast<size_t>(std::max(0, length)));
    Refresh();
}

// Gives one bullet for each unit of the model's length, the unit the caret is counted in too, so
// HandlePaint can place the caret by counting bullets.
std::string DesktopTextField::Shown() const {
    if (!password_) return edit_.Text();
    std::string out;
    for (size_t i = 0; i < edit_.Length(); ++i) out += kBullet;
    return out;
}

bool DesktopTextField::HandleMouseDown(int x, int y) {
    // The handler's result is not used: an editable field takes the focus either way.
    MouseDown.Raise(this, x, y);
    if (!readOnly_) SetFocus();
    return true;
}

bool DesktopTextField::HandleKeyDown(const std::string& key) {
    if (readOnly_) return false;
    bool used = edit_.ApplyKey(key, false);
    if (used) Refresh();
    return used;
}

void DesktopTextField::HandleFocusChanged(bool) { Refresh(); }

void DesktopTextField::HandlePaint(Graphics& g, const PaintAreas&) {
    internal::PaintFieldFrame(g, background_.Resolve(), hasBorder_);
    std::string shown = Shown();
    internal::TextBoxOptions o;
    o.align = internal::AlignmentFromValue(alignment_);
    o.padding = kPadding;
    Color color = textColor_.Resolve();
    internal::DrawTextInBox(g.Cairo(), shown, Style(), color, g.Width(), g.Height(), o);

    if (readOnly_ || !HasFocus()) return;
    // The caret, after the characters before it.
    double full = internal::TextWidth(Style(), shown);
    double inner = std::max(1.0, g.Width() - 2 * kPadding);
    double start = kPadding;
    // Repeats the alignment of the drawn text. In a field 200 wide with text 92 wide, inner is
    // 192, so centred text starts at 4 + 50 = 54 and right-aligned text at 104.
    if (o.align == internal::TextAlign::Center)
        start = kPadding + (inner - full) / 2;
    else if (o.align == internal::TextAlign::Right)
        start = g.Width() - kPadding - full;
    // A password is measured in bullets, since the real characters have other widths and would put
    // the caret in the wrong place.
    std::string before = password_ ? std::string() : FirstCodePoints(edit_.Text(), edit_.Caret());
    if (password_)
        for (size_t i = 0; i < edit_.Caret(); ++i) before += kBullet;
    double x = start + internal::TextWidth(Style(), before);
    double line = internal::LineHeight(Style());
    g.SetDrawingColor(color);
    g.SetPenSize(1);
    // Centres a stroke of one line height: in a field 30 high with a line of 20 it runs from 5 to
    // 24.
    g.DrawLine(x, (g.Height() - line) / 2, x, (g.Height() + line) / 2 - 1);
}

}  // namespace platform
