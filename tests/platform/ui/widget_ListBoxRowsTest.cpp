/*
 * Checks the rows behind a list box without any window: the cell texts by row and column, and the
 * one selected index. The selection has to stay with its row when rows above it go, and falls back
 * to -1 when that row itself is removed. A bad index raises OutOfBoundsException, and a refused
 * removal or selection must leave the state as it was. The tests each start from a fresh set of
 * three rows, so they do not depend on each other.
 */
#include <gtest/gtest.h>

#include "platform/core/Exceptions.h"
#include "platform/ui/ListBoxRows.h"

using namespace platform;

namespace {

ListBoxRows ThreeRows() {
    ListBoxRows rows;
    rows.AddRow("70s");
    rows.AddRow("80s");
    rows.AddRow("90s");
    return rows;
}

TEST(ListBoxRows, CellTextsAndBadIndexes) {
    ListBoxRows rows = ThreeRows();
    EXPECT_EQ(rows.RowCount(), 3);
    EXPECT_EQ(rows.CellTextAt(1, 0), "80s");
    EXPECT_THROW(rows.CellTextAt(3, 0), OutOfBoundsException);
    EXPECT_THROW(rows.CellTextAt(-1, 0), OutOfBoundsException);
    EXPECT_THROW(rows.CellTextAt(0, 1), OutOfBoundsException);
    rows.SetColumnCount(2);
    // Rows added before the column existed read as empty there instead of raising.
    EXPECT_EQ(rows.CellTextAt(0, 1), "");
    rows.SetCellTextAt(0, 1, "x");
    EXPECT_EQ(rows.CellTextAt(0, 1), "x");
}

TEST(ListBoxRows, RemoveRowAtRejectsMissingRowsAndChangesNothing) {
    ListBoxRows rows = ThreeRows();
    rows.SetSelectedRowIndex(2);
    EXPECT_THROW(rows.RemoveRowAt(-1), OutOfBoundsException);
    EXPECT_THROW(rows.RemoveRowAt(3), OutOfBoundsException);
    EXPECT_EQ(rows.RowCount(), 3);
    EXPECT_EQ(rows.SelectedRowIndex(), 2);
}

TEST(ListBoxRows, SelectionFollowsItsRowWhenRowsGo) {
    ListBoxRows rows = ThreeRows();
    rows.SetSelectedRowIndex(2);
    rows.RemoveRowAt(0);  // a row above: the selection moves up with its row
    EXPECT_EQ(rows.SelectedRowIndex(), 1);
    EXPECT_EQ(rows.SelectedRowValue(), "90s");
    rows.RemoveRowAt(1);  // the selected row itself
    EXPECT_EQ(rows.SelectedRowIndex(), -1);
    EXPECT_EQ(rows.SelectedRowCount(), 0);
    EXPECT_EQ(rows.SelectedRowValue(), "");
    rows.SetSelectedRowIndex(0);
    rows.RemoveAllRows();
    EXPECT_EQ(rows.RowCount(), 0);
    EXPECT_EQ(rows.SelectedRowIndex(), -1);
}

TEST(ListBoxRows, SelectingAMissingRowRaises) {
    ListBoxRows rows = ThreeRows();
    rows.SetSelectedRowIndex(1);
    EXPECT_EQ(rows.SelectedRowCount(), 1);
    EXPECT_THROW(rows.SetSelectedRowIndex(3), OutOfBoundsException);
    EXPECT_THROW(rows.SetSelectedRowIndex(-2), OutOfBoundsException);
    EXPECT_EQ(rows.SelectedRowIndex(), 1);
    // -1 is the one negative index that is accepted, as it clears the selection.
    rows.SetSelectedRowIndex(-1);
    EXPECT_EQ(rows.SelectedRowIndex(), -1);
}

}  // namespace
