#pragma once

// Reads a whole workbook file. The reader is chosen by the file's extension in lower case: ".xlsx" and ".xlsm" are
// read as Office Open XML workbooks (a zip package), ".xls" and every other extension as legacy binary workbooks
// (BIFF in a compound file), so a text file fails there.
//
// FileNotFoundError when the file is not there, IoError when it cannot be read, InvalidDataError for content that
// the reader cannot take: a damaged, truncated, encrypted or oversized workbook never reads past its data.

#include <filesystem>

#include "util/excel/data_set.h"

namespace Zyn::Data::Excel::ExcelReader {

DataSet ReadAsDataSet(const std::filesystem::path& filePath);

}  // namespace Zyn::Data::Excel::ExcelReader
