/*
 * Describes the two table types to the reflection system, through which the serialiser passes a
 * data set between processes, and looks up cells by position and tables by name.
 */
#include "util/excel/data_set.h"

#include "core/type_builder.h"

namespace Zyn::Data::Excel {

void Describe(Core::TypeBuilder<DataTable>& type) {
  type.Name("DataTable", "Zyn.Data.Excel")
      .Module("Zyn")
      .Field("TableName", &DataTable::TableName)
      .Field("Rows", &DataTable::Rows)
      .Field("ColumnCount", &DataTable::ColumnCount);
}

void Describe(Core::TypeBuilder<DataSet>& type) {
  type.Name("DataSet", "Zyn.Data.Excel").Module("Zyn").Field("Tables", &DataSet::Tables);
}

const Core::Any& DataTable::Cell(int row, int column) const {
  // Static because the method returns a reference, which has to outlive the call.
  static const Core::Any empty{};
  if (row < 0 || row >= RowCount() || column < 0) return empty;
  const std::vector<Core::Any>& cells = Rows[static_cast<size_t>(row)];
  // Rows differ in length, so the column is checked against this row, not against ColumnCount.
  return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : empty;
}

const DataTable* DataSet::Find(std::string_view tableName) const {
  for (const DataTable& table : Tables) {
    if (table.TableName == tableName) return &table;
  }
  return nullptr;
}

}  // namespace Zyn::Data::Excel
