// Legacy binary workbooks. The library reads the compound file and its BIFF records; this side turns its cells
// into the data set's values.

#include <freexl.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "util/excel/workbook_readers.h"

namespace Zyn::Data::Excel::Detail {
namespace {

/// Closes the workbook on every way out.
class Workbook {
 public:
  explicit Workbook(const std::filesystem::path& path) { Check(freexl_open(path.c_str(), &handle_), "open"); }
  ~Workbook() {
    if (handle_) freexl_close(handle_);
  }
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  const void* Handle() const { return handle_; }

  static void Check(int status, const char* step) {
    if (status == FREEXL_OK) return;
    if (status == FREEXL_INSUFFICIENT_MEMORY) {
      throw Core::InvalidDataError(std::string("The workbook is too large to ") + step + ".");
    }
    throw Core::InvalidDataError(std::string("The file is no readable binary workbook (") + step + " failed with " +
                                 std::to_string(status) + ").");
  }

 private:
  const void* handle_ = nullptr;
};

bool ReadNumber(std::string_view text, size_t at, size_t digits, int& value) {
  if (at + digits > text.size()) return false;
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, first + digits, value);
  return error == std::errc() && end == first + digits;
}

/// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS" (on the day that a time without date stands for).
std::optional<Core::DateTime> ParseDate(std::string_view text, int type) {
  int year = 1899, month = 12, day = 31, hour = 0, minute = 0, second = 0;
  size_t at = 0;
  if (type != FREEXL_CELL_TIME) {
    if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day)) {
      return std::nullopt;
    }
    at = 11;
  }
  if (type != FREEXL_CELL_DATE) {
    if (!ReadNumber(text, at, 2, hour) || !ReadNumber(text, at + 3, 2, minute) ||
        !ReadNumber(text, at + 6, 2, second)) {
      return std::nullopt;
    }
  }
  try {
    return Core::DateTime(year, month, day, hour, minute, second);
  } catch (const Core::Error&) {
    return std::nullopt;
  }
}

Core::Any ValueOf(const FreeXL_CellValue& cell) {
  switch (cell.type) {
    case FREEXL_CELL_INT: return static_cast<double>(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return cell.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return std::string(cell.value.text_value ? cell.value.text_value : "");
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
      const std::string text = cell.value.text_value ? cell.value.text_value : "";
      if (std::optional<Core::DateTime> date = ParseDate(text, cell.type)) return *date;
      return text;
    }
    default: return {};
  }
}

}  // namespace

DataSet ReadBinaryWorkbook(const std::filesystem::path& path) {
  Workbook workbook(path);
  unsigned int sheets = 0;
  Workbook::Check(freexl_get_info(workbook.Handle(), FREEXL_BIFF_SHEET_COUNT, &sheets), "count the sheets");
  DataSet set;
  size_t cells = 0;
  for (unsigned int sheet = 0; sheet < sheets && sheet <= 0xFFFF; ++sheet) {
    const auto index = static_cast<unsigned short>(sheet);
    const char* name = nullptr;
    Workbook::Check(freexl_get_worksheet_name(workbook.Handle(), index, &name), "name a sheet");
    TableBuilder table(name ? name : "");
    Workbook::Check(freexl_select_active_worksheet(workbook.Handle(), index), "select a sheet");
    unsigned int rows = 0;
    unsigned short columns = 0;
    Workbook::Check(freexl_worksheet_dimensions(workbook.Handle(), &rows, &columns), "measure a sheet");
    if (static_cast<uint64_t>(rows) * columns > 16 * MaxCells) {
      throw Core::InvalidDataError("The workbook holds too many cells.");
    }
    for (unsigned int row = 0; row < rows; ++row) {
      for (unsigned short column = 0; column < columns; ++column) {
        FreeXL_CellValue cell{};
        Workbook::Check(freexl_get_cell_value(workbook.Handle(), row, column, &cell), "read a cell");
        table.Set(row, column, ValueOf(cell), cells);
      }
    }
    set.Tables.push_back(table.Finish());
  }
  return set;
}

}  // namespace Zyn::Data::Excel::Detail
