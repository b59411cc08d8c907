/*
 * Lays out, scrolls, edits and paints a block of text. TextFrame works out the geometry afresh at
 * each use, so painting, hit testing and scrolling agree on it. The scroll position lives in
 * offset_, and SetOffset clamps it to that geometry; resizing, font changes and typing call it
 * again with the present offset. A used key goes through the edit model first, then the clamp,
 * then ScrollToCaret.
 */
#include "platform/ui/DesktopTextArea.h"

#include <cairo.h>

#include <algorithm>

#include "platform/ui/Graphics.h"
#include "platform/ui/ScrollMath.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/WidgetPaint.h"
#include "platform/ui/internal/WidgetText.h"

namespace platform {

namespace {
constexpr double kPadding = 4;
}

DesktopTextArea::DesktopTextArea() = default;
DesktopTextArea::~DesktopTextArea() = default;

void DesktopTextArea::SetText(const std::string& text) {
    internal::CheckMainThread();
    edit_.SetText(text);
    // The top is a valid position whatever the height of the new text, so this needs no clamp.
    offset_ = 0;
    Refresh();
}

void DesktopTextArea::SetReadOnly(bool v) {
    internal::CheckMainThread();
    readOnly_ = v;
    Refresh();
}

void DesktopTextArea::SetMultiline(bool v) {
    internal::CheckMainThread();
    multiline_ = v;
    // Wrapped and single-line text differ in height, so the old offset may now lie past the end.
    // SetOffset repaints only if the offset moves, hence the separate Refresh.
    SetOffset(offset_);
    Refresh();
}

void DesktopTextArea::SetHasBorder(bool v) {
    internal::CheckMainThread();
    hasBorder_ = v;
    Refresh();
}

void DesktopTextArea::SetTextAlignment(int a) {
    internal::CheckMainThread();
    alignment_ = a;
    Refresh();
}

void DesktopTextArea::SetTextColor(ColorGroup c) {
    internal::CheckMainThread();
    textColor_ = c;
    Refresh();
}

void DesktopTextArea::SetBackgroundColor(ColorGroup c) {
    internal::CheckMainThread();
    background_ = c;
    Refresh();
}

void DesktopTextArea::SetHasVerticalScrollbar(bool v) {
    internal::CheckMainThread();
    hasVScroll_ = v;
    SetOffset(offset_);
    Refresh();
}

void DesktopTextArea::SetVerticalScrollPosition(int pixels) {
    internal::CheckMainThread();
    SetOffset(pixels);
}

void DesktopTextArea::FontChanged() {
    SetOffset(offset_);
    Refresh();
}

void DesktopTextArea::HandleResized() {
    // A new width can rewrap the text and a new height changes how much of it fits, so the offset
    // is clamped before the base class reacts.
    SetOffset(offset_);
    DesktopUIControl::HandleResized();
}

// Measures at the full width first, and makes room for the bar only if that overflows. A 200 by
// 100 box with a border has an inset of 5, so its text area starts as 190 by 90.
DesktopTextArea::Frame DesktopTextArea::TextFrame() const {
    double border = hasBorder_ ? 1 : 0;
    double inset = border + kPadding;
    Frame f{
        inset, inset, std::max(1.0, Width() - 2 * inset), std::max(0.0, Height() - 2 * inset), 0,
        false, 0};
    // Captures f by reference, so the second call measures at the narrowed width.
    auto measure = [&] {
        return multiline_ ? internal::WrappedTextHeight(Style(), edit_.Text(), f.width)
                          : internal::LineHeight(Style());
    };
    f.content = measure();
    if (hasVScroll_ && f.content > f.height) {
        // The bar narrows the text, which may wrap into more lines.
        f.scrollbar = true;
        f.barLeft = Width() - border - internal::look::kScrollbarThickness;
        // Leaves a gap between text and bar. If the bar were 10 wide in a bordered box of 200,
        // barLeft would be 189 and the text 189 - 5 - 4 = 180 wide.
        f.width = std::max(1.0, f.barLeft - f.left - kPadding);
        f.content = measure();
    }
    return f;
}

void DesktopTextArea::SetOffset(double offset) {
    Frame f = TextFrame();
    double clamped = ClampScrollOffset(offset, f.content, f.height);
    if (clamped == offset_) return;
    offset_ = clamped;
    Refresh();
}

// Scrolls the shortest distance that shows the whole caret. A caret at y 120, 20 high, in a view
// 100 high at offset 0 ends at 140, so the offset becomes 40.
void DesktopTextArea::ScrollToCaret() {
    if (!multiline_) return;
    Frame f = TextFrame();
    // The caret counts code points but the layout takes a byte position, so the prefix is cut out
    // and its size used. After one two-byte character the caret is 1 and the position 2.
    std::string before = FirstCodePoints(edit_.Text(), edit_.Caret());
    internal::CaretPlace c = internal::CaretInWrappedText(
        Style(), edit_.Text(), f.width, internal::AlignmentFromValue(alignment_), before.size());
    if (c.y < offset_)
        SetOffset(c.y);
    else if (c.y + c.height > offset_ + f.height)
        SetOffset(c.y + c.height - f.height);
}

void DesktopTextArea::HandlePaint(Graphics& g, const PaintAreas&) {
    internal::PaintFieldFrame(g, background_.Resolve(), hasBorder_);
    Frame f = TextFrame();
    Color color = textColor_.Resolve();
    internal::TextAlign align = internal::AlignmentFromValue(alignment_);
    {
        Ref<Graphics> text = g.Clip(f.left, f.top, f.width, f.height);
        cairo_t* cr = text->Cairo();
        internal::TextBoxOptions o;
        o.align = align;
        o.multiline = multiline_;
        if (multiline_) {
            // The shift applies to the caret too, whose place is given in unscrolled text
            // coordinates.
            cairo_translate(cr, 0, -offset_);
            internal::DrawTextInBox(cr, edit_.Text(), Style(), color, f.width,
                                    std::max(f.content, f.height), o);
        } else {
            internal::DrawTextInBox(cr, edit_.Text(), Style(), color, f.width,
                                    internal::LineHeight(Style()), o);
        }
        if (!readOnly_ && HasFocus() && multiline_) {
            std::string before = FirstCodePoints(edit_.Text(), edit_.Caret());
            internal::CaretPlace c =
                internal::CaretInWrappedText(Style(), edit_.Text(), f.width, align, before.size());
            text->SetDrawingColor(color);
            text->SetPenSize(1);
            text->DrawLine(c.x, c.y, c.x, c.y + c.height - 1);
        }
    }
    if (f.scrollbar) {
        double border = hasBorder_ ? 1 : 0;
        double track = std::max(0.0, Height() - 2 * border);
        Ref<Graphics> bar = g.Clip(f.barLeft, border, internal::look::kScrollbarThickness, track);
        ThumbSpan t = ThumbFor(offset_, f.content, f.height, track, internal::look::kMinThumb);
        internal::PaintScrollbar(*bar, false, t.start, t.length);
    }
}

bool DesktopTextArea::HandleMouseDown(int x, int y) {
    ownTouch_ = !MouseDown.Raise(this, x, y);
    if (!ownTouch_) return true;
    if (!readOnly_) SetFocus();
    Frame f = TextFrame();
    pressY_ = y;
    // Drags are measured from these starting values, not from the previous event, so reaching an
    // end of the text adds no drift.
    pressOffset_ = offset_;
    thumbDrag_ = f.scrollbar && x >= f.barLeft;
    if (thumbDrag_) {
        double border = hasBorder_ ? 1 : 0;
        double track = std::max(0.0, Height() - 2 * border);
        ThumbSpan t = ThumbFor(offset_, f.content, f.height, track, internal::look::kMinThumb);
        double at = y - border;
        if (at < t.start || at >= t.start + t.length) {
            SetOffset(OffsetForThumb(at - t.length / 2, f.content, f.height, track,
                                     internal::look::kMinThumb));
            // SetOffset may have clamped near an end, leaving the thumb off centre under the
            // pointer. It is measured again so that the grab distance matches where it really is.
            t = ThumbFor(offset_, f.content, f.height, track, internal::look::kMinThumb);
        }
        thumbGrab_ = at - t.start;
    }
    return true;
}

void DesktopTextArea::HandleMouseDrag(int x, int y) {
    if (ownTouch_) {
        if (thumbDrag_) {
            Frame f = TextFrame();
            double border = hasBorder_ ? 1 : 0;
            double track = std::max(0.0, Height() - 2 * border);
            SetOffset(OffsetForThumb(y - border - thumbGrab_, f.content, f.height, track,
                                     internal::look::kMinThumb));
        } else {
            // The text follows the pointer: a press at y 80 with offset 50, dragged to y 30, asks
            // for offset 100.
            SetOffset(pressOffset_ + (pressY_ - y));
        }
    }
    MouseDrag.Raise(this, x, y);
}

void DesktopTextArea::HandleMouseUp(int x, int y) {
    ownTouch_ = thumbDrag_ = false;
    MouseUp.Raise(this, x, y);
}

bool DesktopTextArea::HandleKeyDown(const std::string& key) {
    if (readOnly_) return false;
    bool used = edit_.ApplyKey(key, multiline_);
    if (used) {
        // An edit can shorten the text, so the offset is clamped first. ScrollToCaret does nothing
        // for single-line text, which leaves this as its only adjustment.
        SetOffset(offset_);
        ScrollToCaret();
        Refresh();
    }
    return used;
}

}  // namespace platform
