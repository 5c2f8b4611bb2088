#pragma once

// A workbook read into memory: one table per worksheet, in workbook order.
//
// A table's rows start at the sheet's first row and its cells at the first column, so `Cell(r, c)` is the cell of
// row r + 1 and column c + 1 (A1 is (0, 0)). A row holds the cells up to its last one that has a value and may be
// shorter than `ColumnCount`, the length of the longest. A cell is empty (null) or holds a double, a std::string, a
// bool or a Core::DateTime (numbers shown as dates or times). Binary workbooks give flags as the numbers 1 and 0, and
// formula cells of Office Open XML workbooks the value that was last calculated; error values read as empty.

#include <string>
#include <string_view>
#include <vector>

#include "core/any.h"
#include "core/type.h"

namespace Zyn::Data::Excel {

struct DataTable {
  std::string TableName;
  std::vector<std::vector<Core::Any>> Rows;
  int ColumnCount = 0;

  int RowCount() const { return static_cast<int>(Rows.size()); }
  /// The cell, or an empty value for one outside the rows.
  const Core::Any& Cell(int row, int column) const;

  REFLECT(DataTable);
};

struct DataSet {
  std::vector<DataTable> Tables;

  /// The first table of that name, or null.
  const DataTable* Find(std::string_view tableName) const;

  REFLECT(DataSet);
};

}  // namespace Zyn::Data::Excel
