#pragma once

// What the binary-workbook library does not give, read straight from the BIFF 5 or 8 records of the workbook stream
// in the compound file: the number behind each number cell (a date cell's day count among them), the cached result
// of each formula cell, and the workbook's date system.
//
// Every length, offset and sector number in the file is checked before it is followed; a file that is damaged in
// any way gives what could be read before the damage, and never an error of its own.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/any.h"

namespace Zyn::Data::Excel::Detail {

struct StreamSheet {
  /// The sheet's name as the workbook lists it, in UTF-8.
  std::string name;
  /// By CellKey: the value of NUMBER, RK and MULRK cells.
  std::unordered_map<uint64_t, double> numbers;
  /// By CellKey: the cached result of FORMULA cells (a number, a date for a number in a date format, a text, or 1
  /// and 0 for a flag); an error result is left out.
  std::unordered_map<uint64_t, Core::Any> formulas;
};

struct StreamCells {
  bool date1904 = false;
  /// In the order of the workbook's sheet list.
  std::vector<StreamSheet> sheets;
};

inline uint64_t CellKey(uint32_t row, uint32_t column) { return (uint64_t(row) << 32) | column; }

/// The cells of a compound file's "Workbook" (BIFF 8) or "Book" (BIFF 5) stream; nothing for other files.
StreamCells ReadStreamCells(std::span<const uint8_t> file);

}  // namespace Zyn::Data::Excel::Detail
