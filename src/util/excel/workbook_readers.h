#pragma once

// The two workbook formats behind ExcelReader, and what they share.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/any.h"
#include "core/time/date_time.h"
#include "util/excel/data_set.h"

namespace Zyn::Data::Excel::Detail {

/// BIFF 2 to 8 in a compound file.
DataSet ReadBinaryWorkbook(const std::filesystem::path& path);
/// ECMA-376 SpreadsheetML in a zip package.
DataSet ReadOpenXmlWorkbook(const std::filesystem::path& path);

/// The most cells that one workbook may hold, counting the empty ones before a row's last cell.
inline constexpr size_t MaxCells = 8'000'000;

/// Collects the cells of one sheet in any order.
class TableBuilder {
 public:
  explicit TableBuilder(std::string name) { table_.TableName = std::move(name); }

  /// `row` and `column` count from 0; an empty value stores nothing.
  void Set(size_t row, size_t column, Core::Any value, size_t& cellsInWorkbook);
  DataTable Finish() { return std::move(table_); }

 private:
  DataTable table_;
};

/// The date-time of the 1900-based day count of a workbook (day 1 is 1900-01-01 and day 60 the 1900-02-29 that
/// spreadsheets count, read as 1900-03-01) or of the 1904-based one; none outside the years 1900 (1904) to 9999.
std::optional<Core::DateTime> DateFromSerial(double serial, bool date1904);

/// Whether a number format, by its id and (for one that is not built in) its code, shows a date or a time.
bool IsDateFormat(int id, std::string_view code);

}  // namespace Zyn::Data::Excel::Detail
