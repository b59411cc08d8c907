// The rows of a list box and its single selection, apart from any drawing: cell texts by row
// and column, and the selected row kept pointing at the same row when rows above it go.
#pragma once

#include <string>
#include <vector>

namespace platform {

class ListBoxRows {
  public:
    int ColumnCount() const { return columns_; }
    void SetColumnCount(int n);  // at least 1

    int RowCount() const { return static_cast<int>(rows_.size()); }
    void AddRow(const std::string& text);
    void RemoveRowAt(int row);  // OutOfBoundsException for a row that does not exist
    void RemoveAllRows();       // clears the selection too

    // OutOfBoundsException for a bad row or column; a cell never set reads "".
    std::string CellTextAt(int row, int column) const;
    void SetCellTextAt(int row, int column, const std::string& text);

    int SelectedRowIndex() const { return selected_; }
    // -1 clears; any other row that does not exist raises OutOfBoundsException.
    void SetSelectedRowIndex(int row);
    int SelectedRowCount() const { return selected_ >= 0 ? 1 : 0; }
    std::string SelectedRowValue() const;  // column 0 of the selected row, "" for none

  private:
    void CheckRow(int row) const;
    void CheckColumn(int column) const;

    int columns_ = 1;
    std::vector<std::vector<std::string>> rows_;
    int selected_ = -1;
};

}  // namespace platform
