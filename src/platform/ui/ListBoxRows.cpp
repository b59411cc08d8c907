/*
 * Each row is a vector of cells that grows only when a cell is written, so it may be shorter than
 * the column count. Column checks therefore go by columns_, and they throw before anything
 * changes.
 */
#include "platform/ui/ListBoxRows.h"

#include <string>

#include "platform/core/Exceptions.h"

namespace platform {

// Lowering the count leaves the cells beyond it stored but out of reach; raising it again brings
// them back.
void ListBoxRows::SetColumnCount(int n) { columns_ = n < 1 ? 1 : n; }

void ListBoxRows::AddRow(const std::string& text) { rows_.push_back({text}); }

void ListBoxRows::CheckRow(int row) const {
    if (row < 0 || row >= RowCount())
        throw OutOfBoundsException("Row " + std::to_string(row) + " does not exist (" +
                                   std::to_string(RowCount()) + " rows).");
}

void ListBoxRows::CheckColumn(int column) const {
    if (column < 0 || column >= columns_)
        throw OutOfBoundsException("Column " + std::to_string(column) + " does not exist (" +
                                   std::to_string(columns_) + " columns).");
}

void ListBoxRows::RemoveRowAt(int row) {
    CheckRow(row);
    rows_.erase(rows_.begin() + row);
    // With row 3 selected, removing row 1 moves the selection to 2, removing row 3 clears it, and
    // removing row 5 leaves it alone.
    if (selected_ == row)
        selected_ = -1;
    else if (selected_ > row)
        --selected_;
}

void ListBoxRows::RemoveAllRows() {
    rows_.clear();
    selected_ = -1;
}

std::string ListBoxRows::CellTextAt(int row, int column) const {
    CheckRow(row);
    CheckColumn(column);
    const auto& cells = rows_[static_cast<size_t>(row)];
    return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : "";
}

void ListBoxRows::SetCellTextAt(int row, int column, const std::string& text) {
    CheckRow(row);
    CheckColumn(column);
    auto& cells = rows_[static_cast<size_t>(row)];
    // Writing column 2 of a one-cell row makes three cells, with column 1 empty.
    if (cells.size() <= static_cast<size_t>(column)) cells.resize(static_cast<size_t>(column) + 1);
    cells[static_cast<size_t>(column)] = text;
}

void ListBoxRows::SetSelectedRowIndex(int row) {
    if (row != -1) CheckRow(row);
    selected_ = row;
}

std::string ListBoxRows::SelectedRowValue() const {
    return selected_ >= 0 ? CellTextAt(selected_, 0) : std::string();
}

}  // namespace platform
