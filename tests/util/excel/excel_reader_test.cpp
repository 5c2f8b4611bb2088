/*
 * Reads whole workbooks from fixture files and compares tables, cells and value types with known
 * contents, for both the binary and the Open XML format. Both formats go through ReadAsDataSet,
 * and the first sheet is checked by one shared helper because its contents agree in both. The
 * later tests feed the reader wrong extensions, damaged files and altered copies, where the kind
 * of exception matters more than the data. Those copies are written to a temporary folder, so the
 * fixtures stay unchanged.
 */
#include "util/excel/excel_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/errors.h"
#include "core/time/date_time.h"
#include "support/paths.h"

namespace Zyn::Data::Excel {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) { return Testing::SourcePath("tests/util/fixtures/" + name); }

// Binary mode keeps the bytes exact, which matters because the tests write them back out as
// workbooks. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A cell of another type gives a marker text, so a wrong type shows up as a failed comparison and
// Get is not called for a type the cell does not hold.
std::string Text(const DataTable& table, int row, int column) {
  const Core::Any& cell = table.Cell(row, column);
  return cell.Is<std::string>() ? cell.Get<std::string>() : "<not text>";
}

// Numbers are expected as double even when whole, such as 3 or 1000000. Any other type gives -999,
// a value that no expectation here uses.
double Number(const DataTable& table, int row, int column) {
  const Core::Any& cell = table.Cell(row, column);
  return cell.Is<double>() ? cell.Get<double>() : -999;
}

/// The first sheet, which both fixtures hold alike.
void ExpectItems(const DataTable& items) {
  EXPECT_EQ(items.TableName, "Items");
  EXPECT_EQ(items.RowCount(), 5);
  EXPECT_EQ(items.ColumnCount, 5);
  EXPECT_EQ(Text(items, 0, 0), "Name");
  EXPECT_EQ(Text(items, 0, 4), "Fresh");
  EXPECT_EQ(Text(items, 1, 0), "扫帚");
  EXPECT_EQ(Number(items, 1, 1), 2.5);
  EXPECT_EQ(Number(items, 1, 2), 3);
  // A failed ASSERT returns from this helper alone; the calling test goes on with its next line.
  ASSERT_TRUE(items.Cell(1, 3).Is<Core::DateTime>());
  EXPECT_EQ(items.Cell(1, 3).Get<Core::DateTime>(), Core::DateTime(2026, 3, 1));
  EXPECT_EQ(Text(items, 2, 0), "Bin");
  EXPECT_EQ(Number(items, 2, 1), -0.125);
  EXPECT_EQ(Number(items, 2, 2), 1000000);
  ASSERT_TRUE(items.Cell(2, 3).Is<Core::DateTime>());
  EXPECT_EQ(items.Cell(2, 3).Get<Core::DateTime>(), Core::DateTime(2026, 3, 1, 18, 5, 9));
  // A blank row inside the sheet is kept as an empty row, so the row after it still has index 4.
  EXPECT_TRUE(items.Rows[3].empty());
  EXPECT_FALSE(items.Cell(4, 0).HasValue());
  EXPECT_EQ(Text(items, 4, 3), "last");
  // Asking beyond the last row and column gives a cell without a value, not an error.
  EXPECT_FALSE(items.Cell(9, 9).HasValue());
}

TEST(ExcelReader, ReadsABinaryWorkbookThatAnotherProgramWrote) {
  const DataSet set = ExcelReader::ReadAsDataSet(Fixture("workbook.xls"));
  ASSERT_EQ(set.Tables.size(), 3u);
  ExpectItems(set.Tables[0]);
  // The binary format's flags come as the numbers 1 and 0.
  EXPECT_EQ(Number(set.Tables[0], 1, 4), 1);
  EXPECT_EQ(Number(set.Tables[0], 2, 4), 0);
  EXPECT_EQ(set.Tables[1].TableName, "空表");
  EXPECT_EQ(set.Tables[1].RowCount(), 0);
  // Find looks a sheet up by name and gives a pointer, so it is checked before it is dereferenced.
  const DataTable* numbers = set.Find("Numbers");
  ASSERT_TRUE(numbers);
  EXPECT_EQ(Number(*numbers, 2, 1), 21);
}

// Dates come from the cell's day count, as in the .xlsx reader, so that the first two months of 1900 and the last day
// of 9999 read right; formula cells give the results cached in their records.
TEST(ExcelReader, BinaryDatesComeFromTheDayCountAndFormulasFromTheirCachedResults) {
  const DataSet set = ExcelReader::ReadAsDataSet(Fixture("dates.xls"));
  ASSERT_EQ(set.Tables.size(), 1u);
  const DataTable& sheet = set.Tables[0];
  // The 1900 date system counts a 29 February 1900 that never existed: 28 February is day 59 and 1
  // March is day 61. The rows on both sides of that gap show that the shift is applied to the
  // right days. A time alone has day count 0, which lands on 31 December 1899.
  const struct {
    int row;
    Core::DateTime date;
  } dates[] = {
      {0, Core::DateTime(1900, 1, 1)},
      {1, Core::DateTime(1900, 2, 28)},
      {2, Core::DateTime(1900, 3, 1)},
      {3, Core::DateTime(9999, 12, 31)},
      {4, Core::DateTime(9999, 12, 31, 23, 59, 59)},
      {5, Core::DateTime(1899, 12, 31, 18, 5, 9)},  // a time of day alone
  };
  for (const auto& expected : dates) {
    ASSERT_TRUE(sheet.Cell(expected.row, 0).Is<Core::DateTime>()) << expected.row;
    EXPECT_EQ(sheet.Cell(expected.row, 0).Get<Core::DateTime>(), expected.date) << expected.row;
  }
  EXPECT_EQ(Number(sheet, 0, 1), 1) << "a flag, as the binary format's flag cells come";
  EXPECT_FALSE(sheet.Cell(1, 1).HasValue()) << "an error";
  // An empty text result is still text. Had the cell no value, the helper would give its marker
  // instead.
  EXPECT_EQ(Text(sheet, 2, 1), "");
  EXPECT_EQ(Number(sheet, 3, 1), 2.5);
  EXPECT_EQ(Text(sheet, 4, 1), "扫帚");
  ASSERT_TRUE(sheet.Cell(5, 1).Is<Core::DateTime>()) << "a result in a date format";
  EXPECT_EQ(sheet.Cell(5, 1).Get<Core::DateTime>(), Core::DateTime(2026, 3, 1));
}

TEST(ExcelReader, ReadsAnOpenXmlWorkbookAsAnotherProgramWritesIt) {
  const DataSet set = ExcelReader::ReadAsDataSet(Fixture("workbook.xlsx"));
  ASSERT_EQ(set.Tables.size(), 3u);
  const DataTable& items = set.Tables[0];
  ExpectItems(items);
  // Flags come as bool in this format but as numbers in the binary one, which is why the shared
  // helper checks just the heading of this column.
  ASSERT_TRUE(items.Cell(1, 4).Is<bool>());
  EXPECT_TRUE(items.Cell(1, 4).Get<bool>());
  EXPECT_FALSE(items.Cell(2, 4).Get<bool>());

  // Workbook order, not the order of the parts.
  EXPECT_EQ(set.Tables[1].TableName, "空表");
  EXPECT_EQ(set.Tables[1].RowCount(), 0);
  const DataTable& numbers = set.Tables[2];
  EXPECT_EQ(numbers.TableName, "Numbers");
  EXPECT_EQ(Number(numbers, 0, 1), 1);  // cells and rows without references follow on
  EXPECT_EQ(Number(numbers, 2, 1), 21);
  EXPECT_FALSE(numbers.Cell(3, 0).HasValue());  // an error value
  // Spaces at both ends and the line break inside the text must survive reading.
  EXPECT_EQ(Text(numbers, 3, 1), " two\r\nlines ");
}

TEST(ExcelReader, ChoosesTheReaderByTheExtension) {
  Testing::TemporaryFolder folder;
  const std::string openXml = ReadFile(Fixture("workbook.xlsx"));
  // The extension is compared without regard to case, and .xlsm is read like .xlsx.
  for (const char* name : {"UPPER.XLSX", "macros.xlsm", "Mixed.XlSx"}) {
    EXPECT_EQ(ExcelReader::ReadAsDataSet(folder.Write(name, openXml)).Tables.size(), 3u) << name;
  }
  // Other extensions go to the binary reader, which takes binary workbooks and nothing else.
  EXPECT_EQ(ExcelReader::ReadAsDataSet(folder.Write("book.dat", ReadFile(Fixture("workbook.xls")))).Tables.size(), 3u);
  EXPECT_THROW(ExcelReader::ReadAsDataSet(folder.Write("table.csv", "a,b\n1,2\n")), Core::InvalidDataError);
  // The content is not used to pick the reader: a good Open XML workbook named .xls goes to the
  // binary reader and is refused.
  EXPECT_THROW(ExcelReader::ReadAsDataSet(folder.Write("wrong.xls", openXml)), Core::InvalidDataError);
  EXPECT_THROW(ExcelReader::ReadAsDataSet(folder / "missing.xlsx"), Core::FileNotFoundError);
  // A folder exists but cannot be read as a file, so it gives the general I/O error and not the
  // one for a missing file.
  EXPECT_THROW(ExcelReader::ReadAsDataSet(folder.Path()), Core::IoError);
}

TEST(ExcelReader, DamagedWorkbooksFailWithAnError) {
  int files = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(Fixture("hostile"))) {
    // The folder also holds .xls files, which the next test covers under a looser rule.
    if (entry.path().extension() != ".xlsx") continue;
    EXPECT_THROW(ExcelReader::ReadAsDataSet(entry.path()), Core::InvalidDataError) << entry.path().filename();
    ++files;
  }
  // The count keeps the test from passing without a check when the folder is empty or files are
  // missing; adding a fixture means raising it.
  EXPECT_EQ(files, 10);
}

TEST(ExcelReader, BinaryWorkbooksThatMisleadTheLibraryLeaveTheProgramRunning) {
  for (const char* name : {"directory_name_too_long.xls", "damaged_records.xls"}) {
    // Reading may succeed or fail with InvalidDataError. An exception of another type leaves the
    // loop and fails the test.
    try {
      ExcelReader::ReadAsDataSet(Fixture("hostile/" + std::string(name)));
    } catch (const Core::InvalidDataError&) {
    }
  }
  // A good workbook must still read afterwards, in the same process that handled the damaged ones.
  EXPECT_EQ(ExcelReader::ReadAsDataSet(Fixture("workbook.xls")).Tables.size(), 3u);
}

TEST(ExcelReader, TruncatedAndCorruptedCopiesNeverCrash) {
  Testing::TemporaryFolder folder;
  for (const char* name : {"workbook.xls", "workbook.xlsx"}) {
    const std::string bytes = ReadFile(Fixture(name));
    const std::string copy = folder / name;
    int failures = 0;
    // The lengths run 0, 89, 178 and so on and stay below the full size, so each copy is cut
    // short, the first to an empty file. The step keeps the number of reads bearable.
    for (size_t length = 0; length < bytes.size(); length += 89) {
      folder.Write(name, bytes.substr(0, length));
      try {
        ExcelReader::ReadAsDataSet(copy);
      } catch (const Core::Error&) {
        ++failures;
      }
    }
    // Some cut copies may still read, so the test asks for at least one failure and not for a
    // failure at each length.
    EXPECT_GT(failures, 0) << name;
    // Flipped bytes may still read, or fail, but only with an error of this code base.
    for (size_t at = 0; at < bytes.size(); at += 23) {
      // Starting from the intact bytes each time keeps the damage to one byte per copy. XOR with a
      // nonzero mask is sure to change that byte.
      std::string damaged = bytes;
      damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
      folder.Write(name, damaged);
      try {
        ExcelReader::ReadAsDataSet(copy);
      } catch (const Core::Error&) {
      }
    }
  }
}

}  // namespace
}  // namespace Zyn::Data::Excel
