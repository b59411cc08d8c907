// DesktopListBox: rows of text cells with one selectable row. A touch selects the row under
// it and a drag scrolls the rows. Each visible cell is offered to PaintCellBackground and,
// for rows that exist, PaintCellText; a handler returning False leaves the default drawing
// (the selection highlight over the handler's fill, the cell's text in g's colour).
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/ui/DesktopUIControl.h"
#include "platform/ui/FontProperties.h"
#include "platform/ui/ListBoxRows.h"

namespace platform {

class DesktopListBox : public DesktopUIControl, public FontProperties {
  public:
    DesktopListBox();
    ~DesktopListBox() override;

    // --- rows ---
    void AddRow(const std::string& text);
    // OutOfBoundsException for a row that does not exist (-1 included).
    void RemoveRowAt(int row);
    // Also clears the selection.
    void RemoveAllRows();
    int RowCount() const { return rows_.RowCount(); }
    // OutOfBoundsException for a bad row or column.
    std::string CellTextAt(int row, int column) const { return rows_.CellTextAt(row, column); }
    void SetCellTextAt(int row, int column, const std::string& text);

    // --- selection ---
    int SelectedRowIndex() const { return rows_.SelectedRowIndex(); }
    // -1 clears; a row that does not exist raises OutOfBoundsException.
    void SetSelectedRowIndex(int row);
    // Column 0 of the selected row, "" for none.
    std::string SelectedRowValue() const { return rows_.SelectedRowValue(); }
    int SelectedRowCount() const { return rows_.SelectedRowCount(); }

    // --- layout ---
    int ColumnCount() const { return rows_.ColumnCount(); }
    void SetColumnCount(int n);
    // "" shares the width equally; see ResolveColumnWidths for the forms.
    const std::string& ColumnWidths() const { return columnWidths_; }
    void SetColumnWidths(const std::string& w);
    // -1: the font's line height plus 6.
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int h);
    // The height rows are drawn at.
    int RowHeight() const;
    bool HasBorder() const { return hasBorder_; }
    void SetHasBorder(bool v);
    // The vertical bar shows only while the rows do not all fit.
    bool HasVerticalScrollbar() const { return hasVScroll_; }
    void SetHasVerticalScrollbar(bool v);
    // The first row shown at the top (rows scroll by whole pixels in between).
    int ScrollPosition() const;
    void SetScrollPosition(int row);

    // --- stored only ---
    bool HasHeader() const { return hasHeader_; }
    void SetHasHeader(bool v) { RequireMainThread(); hasHeader_ = v; }
    int HeadingIndex() const { return headingIndex_; }
    void SetHeadingIndex(int v) { RequireMainThread(); headingIndex_ = v; }
    int GridLineStyle() const { return gridLineStyle_; }
    void SetGridLineStyle(int v) { RequireMainThread(); gridLineStyle_ = v; }
    // 0 single; other kinds are kept, the list still selects one row.
    int RowSelectionType() const { return rowSelectionType_; }
    void SetRowSelectionType(int v) { RequireMainThread(); rowSelectionType_ = v; }
    bool RequiresSelection() const { return requiresSelection_; }
    void SetRequiresSelection(bool v) { RequireMainThread(); requiresSelection_ = v; }
    bool HasHorizontalScrollbar() const { return hasHScroll_; }
    void SetHasHorizontalScrollbar(bool v) { RequireMainThread(); hasHScroll_ = v; }
    bool AllowAutoHideScrollbars() const { return autoHideScrollbars_; }
    void SetAllowAutoHideScrollbars(bool v) { RequireMainThread(); autoHideScrollbars_ = v; }
    int ScrollPositionX() const { return scrollPositionX_; }
    void SetScrollPositionX(int v) { RequireMainThread(); scrollPositionX_ = v; }
    int ScrollWidth() const { return scrollWidth_; }
    void SetScrollWidth(int v) { RequireMainThread(); scrollWidth_ = v; }
    bool AllowResizableColumns() const { return allowResizableColumns_; }
    void SetAllowResizableColumns(bool v) { RequireMainThread(); allowResizableColumns_ = v; }
    bool AllowRowDragging() const { return allowRowDragging_; }
    void SetAllowRowDragging(bool v) { RequireMainThread(); allowRowDragging_ = v; }
    bool AllowRowReordering() const { return allowRowReordering_; }
    void SetAllowRowReordering(bool v) { RequireMainThread(); allowRowReordering_ = v; }
    bool AllowExpandableRows() const { return allowExpandableRows_; }
    void SetAllowExpandableRows(bool v) { RequireMainThread(); allowExpandableRows_ = v; }
    bool DropIndicatorVisible() const { return dropIndicatorVisible_; }
    void SetDropIndicatorVisible(bool v) { RequireMainThread(); dropIndicatorVisible_ = v; }
    const std::string& InitialValue() const { return initialValue_; }
    void SetInitialValue(const std::string& v) { RequireMainThread(); initialValue_ = v; }

    // --- cell painting (g is the cell's own context; x, y: the text's left edge and baseline)
    Event<bool(DesktopListBox*, Graphics&, int, int)> PaintCellBackground;
    Event<bool(DesktopListBox*, Graphics&, int, int, int, int)> PaintCellText;

  protected:
    void HandlePaint(Graphics& g, const PaintAreas& areas) override;
    bool HandleMouseDown(int x, int y) override;
    void HandleMouseDrag(int x, int y) override;
    void HandleMouseUp(int x, int y) override;
    void HandleResized() override;
    bool PassesUnhandledPress() const override { return false; }
    void FontChanged() override;

  private:
    struct Frame {
        double left, top, width, height;  // where rows go
        bool scrollbar;
        double barLeft;
    };
    Frame RowFrame() const;
    double ContentHeight() const { return double(RowCount()) * RowHeight(); }
    void SetOffset(double offset);

    ListBoxRows rows_;
    double offset_ = 0;  // pixels scrolled down
    std::string columnWidths_;
    int defaultRowHeight_ = -1;
    bool hasBorder_ = true, hasVScroll_ = true;
    bool hasHeader_ = false;
    int headingIndex_ = -1, gridLineStyle_ = 0, rowSelectionType_ = 0;
    bool requiresSelection_ = false, hasHScroll_ = false, autoHideScrollbars_ = true;
    int scrollPositionX_ = 0, scrollWidth_ = -1;
    bool allowResizableColumns_ = false, allowRowDragging_ = false, allowRowReordering_ = false;
    bool allowExpandableRows_ = false, dropIndicatorVisible_ = false;
    std::string initialValue_;

    // The touch in progress.
    bool ownTouch_ = false, thumbDrag_ = false;
    int pressY_ = 0;
    double pressOffset_ = 0, thumbGrab_ = 0;
};

}  // namespace platform
