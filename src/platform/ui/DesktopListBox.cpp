/*
 * Paints a scrolling table of text cells and turns touches into selection, scrolling or dragging
 * of the scrollbar thumb. Cell text and selection live in rows_, while the scroll position is
 * offset_, in pixels. Painting and touch handling both work out their geometry from RowFrame,
 * RowHeight and offset_, so a touch lands on the row drawn there. Whatever changes the row count,
 * row height or control size must pass offset_ through SetOffset again, or reset it, to keep it
 * within the content.
 */
#include "platform/ui/DesktopListBox.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Dispatch.h"
#include "platform/core/Numbers.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScrollMath.h"
#include "platform/ui/internal/ApplicationRuntime.h"
#include "platform/ui/internal/WidgetPaint.h"
#include "platform/ui/internal/WidgetText.h"

namespace platform {

namespace {
constexpr double kTextInset = 4;
}

DesktopListBox::DesktopListBox() = default;
DesktopListBox::~DesktopListBox() = default;

void DesktopListBox::AddRow(const std::string& text) {
    internal::CheckMainThread();
    rows_.AddRow(text);
    Refresh();
}

void DesktopListBox::RemoveRowAt(int row) {
    internal::CheckMainThread();
    rows_.RemoveRowAt(row);
    // Fewer rows make the content shorter, so the old offset is clamped again; otherwise the view
    // could stay beyond the last row.
    SetOffset(offset_);
    Refresh();
}

void DesktopListBox::RemoveAllRows() {
    internal::CheckMainThread();
    rows_.RemoveAllRows();
    offset_ = 0;
    Refresh();
}

void DesktopListBox::SetCellTextAt(int row, int column, const std::string& text) {
    internal::CheckMainThread();
    rows_.SetCellTextAt(row, column, text);
    Refresh();
}

void DesktopListBox::SetSelectedRowIndex(int row) {
    internal::CheckMainThread();
    rows_.SetSelectedRowIndex(row);
    Refresh();
}

void DesktopListBox::SetColumnCount(int n) {
    internal::CheckMainThread();
    rows_.SetColumnCount(n);
    Refresh();
}

void DesktopListBox::SetColumnWidths(const std::string& w) {
    internal::CheckMainThread();
    columnWidths_ = w;
    Refresh();
}

void DesktopListBox::SetDefaultRowHeight(int h) {
    internal::CheckMainThread();
    defaultRowHeight_ = h;
    // The offset is kept in pixels, not rows, so the top row can change here: offset 100 is row 5
    // at height 20 but row 2 at height 40.
    SetOffset(offset_);
    Refresh();
}

void DesktopListBox::SetHasBorder(bool v) {
    internal::CheckMainThread();
    hasBorder_ = v;
    Refresh();
}

void DesktopListBox::SetHasVerticalScrollbar(bool v) {
    internal::CheckMainThread();
    hasVScroll_ = v;
    Refresh();
}

void DesktopListBox::FontChanged() {
    SetOffset(offset_);
    Refresh();
}

// Zero and any negative height select the font's height, not just -1. The line height is rounded
// up before the padding: 14.2 gives 15 + 6 = 21.
int DesktopListBox::RowHeight() const {
    if (defaultRowHeight_ > 0) return defaultRowHeight_;
    return static_cast<int>(std::ceil(internal::LineHeight(Style()))) + 6;
}

// The border takes one pixel on each side, and the bar then takes its width from the rows. With a
// border, a 200 by 100 control leaves 198 by 98, so six rows of 20 (120) bring up the bar. Content
// height does not depend on width, so one test is enough.
DesktopListBox::Frame DesktopListBox::RowFrame() const {
    double b = hasBorder_ ? 1 : 0;
    Frame f{b, b, std::max(0.0, Width() - 2 * b), std::max(0.0, Height() - 2 * b), false, 0};
    if (hasVScroll_ && ContentHeight() > f.height) {
        f.scrollbar = true;
        f.width = std::max(0.0, f.width - internal::look::kScrollbarThickness);
        f.barLeft = f.left + f.width;
    }
    return f;
}

void DesktopListBox::SetOffset(double offset) {
    double clamped = ClampScrollOffset(offset, ContentHeight(), RowFrame().height);
    // An unchanged offset returns without a repaint, which is why callers that changed something
    // else call Refresh themselves.
    if (clamped == offset_) return;
    offset_ = clamped;
    Refresh();
}

int DesktopListBox::ScrollPosition() const { return TruncToInt(offset_ / RowHeight()); }

void DesktopListBox::SetScrollPosition(int row) {
    internal::CheckMainThread();
    // Converting to double before multiplying keeps a huge row number from overflowing int;
    // SetOffset then limits the result.
    SetOffset(double(std::max(0, row)) * RowHeight());
}

void DesktopListBox::HandleResized() {
    SetOffset(offset_);
    DesktopUIControl::HandleResized();
}

void DesktopListBox::HandlePaint(Graphics& g, const PaintAreas&) {
    g.SetDrawingColor(Color::White());
    g.FillRectangle(0, 0, g.Width(), g.Height());

    Frame f = RowFrame();
    double rowH = RowHeight();
    std::vector<double> widths = ResolveColumnWidths(columnWidths_, ColumnCount(), f.width);
    const internal::TextStyle& style = Style();
    double line = internal::LineHeight(style);
    // Centres the text line in the row: with row height 21, line height 15 and ascent 12, the
    // baseline is 3 + 12 = 15.
    int baseline = static_cast<int>(std::lround((rowH - line) / 2 + internal::LineAscent(style)));
    Ref<Graphics> rowsArea = g.Clip(f.left, f.top, f.width, f.height);

    RowSlots slots = VisibleRowSlots(offset_, f.height, rowH);
    for (int row = slots.first; row <= slots.last; ++row) {
        // A partly scrolled row starts above the area: row 2 at height 20 and offset 50 gives y =
        // -10, and the clip cuts off the rest.
        double y = row * rowH - offset_;
        double x = 0;
        for (int col = 0; col < ColumnCount(); ++col) {
            double w = widths[static_cast<size_t>(col)];
            // Empty slots below the last row get their background too, so a handler's fill
            // covers the whole list.
            Ref<Graphics> cell = rowsArea->Clip(x, y, w, rowH);
            cell->SetDrawingColor(Color::Black());
            bool handled = DispatchBool("PaintCellBackground", [&] {
                return PaintCellBackground.Raise(this, *cell, row, col);
            });
            bool exists = row < RowCount();
            if (!handled && exists && row == SelectedRowIndex()) {
                cell->SetDrawingColor(internal::look::kSelection);
                cell->FillRectangle(0, 0, w, rowH);
            }
            if (exists) {
                // The text context comes from rowsArea, not from cell, and gets its colour, pen
                // and font before the handler runs, so a handler and the default drawing start
                // from the same style.
                Ref<Graphics> text = rowsArea->Clip(x, y, w, rowH);
                text->SetDrawingColor(Color::Black());
                text->SetPenSize(1);
                text->SetFontName(style.fontName);
                text->SetFontSize(style.fontSize);
                text->SetBold(style.bold);
                text->SetItalic(style.italic);
                text->SetUnderline(style.underline);
                int tx = static_cast<int>(kTextInset);
                bool drawn = DispatchBool("PaintCellText", [&] {
                    return PaintCellText.Raise(this, *text, row, col, tx, baseline);
                });
                if (!drawn) text->DrawText(internal::OneLine(CellTextAt(row, col)), tx, baseline);
            }
            x += w;
        }
    }

    if (f.scrollbar) {
        Ref<Graphics> bar = g.Clip(f.barLeft, f.top, internal::look::kScrollbarThickness, f.height);
        ThumbSpan t =
            ThumbFor(offset_, ContentHeight(), f.height, f.height, internal::look::kMinThumb);
        internal::PaintScrollbar(*bar, false, t.start, t.length);
    }
    if (hasBorder_) {
        g.SetDrawingColor(internal::look::kFieldBorder);
        g.SetPenSize(1);
        g.DrawRectangle(0, 0, g.Width(), g.Height());
    }
}

bool DesktopListBox::HandleMouseDown(int x, int y) {
    // A MouseDown handler that returns true takes the whole touch: later drags still raise
    // MouseDrag but neither scroll nor move the thumb.
    ownTouch_ = !MouseDown.Raise(this, x, y);
    if (!ownTouch_) return true;
    Frame f = RowFrame();
    pressY_ = y;
    pressOffset_ = offset_;
    thumbDrag_ = f.scrollbar && x >= f.barLeft;
    if (thumbDrag_) {
        ThumbSpan t =
            ThumbFor(offset_, ContentHeight(), f.height, f.height, internal::look::kMinThumb);
        double at = y - f.top;
        if (at < t.start || at >= t.start + t.length) {
            // A press beside the thumb moves it there first.
            double start = at - t.length / 2;
            SetOffset(OffsetForThumb(start, ContentHeight(), f.height, f.height,
                                     internal::look::kMinThumb));
            // SetOffset may have clamped the request, so the thumb is measured again; the grab
            // distance below must fit where it really is.
            t = ThumbFor(offset_, ContentHeight(), f.height, f.height, internal::look::kMinThumb);
        }
        thumbGrab_ = at - t.start;
        return true;
    }
    // Selection happens on the press, so a touch that goes on to scroll has already selected its
    // row. Empty slots below the last row leave the selection alone.
    int row = RowSlotAt(y - f.top, offset_, RowHeight());
    if (row >= 0 && row < RowCount() && row != SelectedRowIndex()) {
        rows_.SetSelectedRowIndex(row);
        Refresh();
    }
    return true;
}

void DesktopListBox::HandleMouseDrag(int x, int y) {
    if (ownTouch_) {
        Frame f = RowFrame();
        // Both drags work from values saved at the press, not from the previous move, so clamping
        // at an end adds no drift. For rows, a press at y 80 with offset 40 dragged to y 50 asks
        // for 40 + 30 = 70.
        if (thumbDrag_)
            SetOffset(OffsetForThumb(y - f.top - thumbGrab_, ContentHeight(), f.height, f.height,
                                     internal::look::kMinThumb));
        else
            SetOffset(pressOffset_ + (pressY_ - y));
    }
    MouseDrag.Raise(this, x, y);
}

void DesktopListBox::HandleMouseUp(int x, int y) {
    // Cleared before the event, so the touch is over even if a MouseUp handler throws.
    ownTouch_ = false;
    thumbDrag_ = false;
    MouseUp.Raise(this, x, y);
}

}  // namespace platform
