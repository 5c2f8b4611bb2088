/*
 * Picks the workbook reader for a file and holds the helpers that both readers share for building
 * tables and dates. ReadAsDataSet first makes sure that the path opens and is no directory, then
 * hands it on by its extension. The readers pass one running cell count through their sheets,
 * which bounds the memory of the whole workbook.
 */
#include "util/excel/excel_reader.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/errors.h"
#include "util/excel/workbook_readers.h"

namespace Zyn::Data::Excel {

namespace Detail {

// The count includes padding: in a new table, setting row 2, column 3 adds 3 for the rows and 4
// for the cells. An empty value is dropped first, so it neither lengthens a row nor counts.
void TableBuilder::Set(size_t row, size_t column, Core::Any value, size_t& cellsInWorkbook) {
  if (!value.HasValue()) return;
  if (row >= table_.Rows.size()) {
    // Comparing the row alone first keeps the sum from wrapping around.
    if (row >= MaxCells || cellsInWorkbook + (row + 1 - table_.Rows.size()) > MaxCells) {
      throw Core::InvalidDataError("The workbook holds too many cells.");
    }
    cellsInWorkbook += row + 1 - table_.Rows.size();
    table_.Rows.resize(row + 1);
  }
  std::vector<Core::Any>& cells = table_.Rows[row];
  if (column >= cells.size()) {
    if (column >= MaxCells || cellsInWorkbook + (column + 1 - cells.size()) > MaxCells) {
      throw Core::InvalidDataError("The workbook holds too many cells.");
    }
    cellsInWorkbook += column + 1 - cells.size();
    cells.resize(column + 1);
    table_.ColumnCount = std::max(table_.ColumnCount, static_cast<int>(cells.size()));
  }
  cells[column] = std::move(value);
}

std::optional<Core::DateTime> DateFromSerial(double serial, bool date1904) {
  // The negated range also refuses NaN, before llround gets it.
  if (!(serial >= 0 && serial < 2958466)) return std::nullopt;  // up to 9999-12-31
  // Whole milliseconds, so that a time of day stored as a fraction of a day lands on its second.
  const int64_t milliseconds = std::llround(serial * 86'400'000.0);
  // Days 60 and 61 both give 1 March 1900, one from each origin.
  Core::DateTime origin = date1904 ? Core::DateTime(1904, 1, 1) : Core::DateTime(1899, 12, 31);
  // Spreadsheets count a 29 February 1900 that never was; from day 61 on the days run one ahead.
  if (!date1904 && milliseconds >= 61LL * 86'400'000) origin = Core::DateTime(1899, 12, 30);
  return origin.AddMillisecondsClamped(milliseconds);
}

}  // namespace Detail

namespace ExcelReader {

DataSet ReadAsDataSet(const std::filesystem::path& filePath) {
  {
    // Fails as opening the file for reading does.
    std::FILE* file = std::fopen(filePath.c_str(), "rb");
    if (!file) {
      std::error_code error;
      if (!std::filesystem::exists(filePath, error)) {
        throw Core::FileNotFoundError("Could not find file '" + filePath.string() + "'.");
      }
      throw Core::IoError("Could not open file '" + filePath.string() + "'.");
    }
    std::fclose(file);
    std::error_code error;
    // On Linux, fopen also opens directories for reading, so they need their own check.
    if (std::filesystem::is_directory(filePath, error)) {
      throw Core::IoError("Access to the path '" + filePath.string() + "' is denied: it is a directory.");
    }
  }
  std::string extension = filePath.extension().string();
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (extension.ends_with(".xlsx") || extension.ends_with(".xlsm")) return Detail::ReadOpenXmlWorkbook(filePath);
  return Detail::ReadBinaryWorkbook(filePath);
}

}  // namespace ExcelReader
}  // namespace Zyn::Data::Excel
