#include "util/excel/data_set.h"

namespace Zyn::Data::Excel {

const Core::Any& DataTable::Cell(int row, int column) const {
  static const Core::Any empty;
  if (row < 0 || row >= RowCount() || column < 0) return empty;
  const std::vector<Core::Any>& cells = Rows[static_cast<size_t>(row)];
  return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : empty;
}

const DataTable* DataSet::Find(std::string_view tableName) const {
  for (const DataTable& table : Tables) {
    if (table.TableName == tableName) return &table;
  }
  return nullptr;
}

}  // namespace Zyn::Data::Excel
