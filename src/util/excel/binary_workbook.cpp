// Legacy binary workbooks. The library reads the compound file and its BIFF records; this side turns its cells
// into the data set's values, with the day counts of date cells and the cached results of formula cells read from
// the records themselves (workbook_stream.h).
//
// The library trusts the lengths and sector numbers that a file gives, so a damaged or hostile file can make it read
// out of bounds. It therefore runs in a child process of its own, which sends the data set back through a pipe in
// the binary serialiser's checked format; a child that crashes, hangs or sends no whole answer makes the file
// unreadable, and this process goes on.

#include <fcntl.h>
#include <freexl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/binary_serializer.h"
#include "core/errors.h"
#include "util/excel/workbook_readers.h"
#include "util/excel/workbook_stream.h"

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

// The library gives a date cell as text, which is wrong before 1 March 1900 and at the far end of the range; the
// cell's own day count is taken instead, as the .xlsx reader does. A formula cell it gives as empty; its cached
// result comes from the formula record.
Core::Any ValueOf(const FreeXL_CellValue& cell, const StreamSheet* stream, bool date1904, uint64_t key) {
  switch (cell.type) {
    case FREEXL_CELL_INT: return static_cast<double>(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return cell.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return std::string(cell.value.text_value ? cell.value.text_value : "");
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
      if (stream) {
        if (auto number = stream->numbers.find(key); number != stream->numbers.end()) {
          if (std::optional<Core::DateTime> date = DateFromSerial(number->second, date1904)) return *date;
          return number->second;
        }
      }
      const std::string text = cell.value.text_value ? cell.value.text_value : "";
      if (std::optional<Core::DateTime> date = ParseDate(text, cell.type)) return *date;
      return text;
    }
    default:
      if (stream) {
        if (auto result = stream->formulas.find(key); result != stream->formulas.end()) return result->second;
      }
      return {};
  }
}

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

DataSet ReadInThisProcess(const std::filesystem::path& path) {
  Workbook workbook(path);
  const StreamCells stream = ReadStreamCells(FileBytes(path));
  unsigned int sheets = 0;
  Workbook::Check(freexl_get_info(workbook.Handle(), FREEXL_BIFF_SHEET_COUNT, &sheets), "count the sheets");
  DataSet set;
  size_t cells = 0;
  for (unsigned int sheet = 0; sheet < sheets && sheet <= 0xFFFF; ++sheet) {
    const auto index = static_cast<unsigned short>(sheet);
    const char* name = nullptr;
    Workbook::Check(freexl_get_worksheet_name(workbook.Handle(), index, &name), "name a sheet");
    const std::string sheetName = name ? name : "";
    // The library lists the same sheets; by name, or by place when the names cannot be matched.
    const StreamSheet* records = nullptr;
    for (const StreamSheet& candidate : stream.sheets) {
      if (candidate.name == sheetName) {
        records = &candidate;
        break;
      }
    }
    if (!records && sheet < stream.sheets.size()) records = &stream.sheets[sheet];
    TableBuilder table(sheetName);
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
        table.Set(row, column, ValueOf(cell, records, stream.date1904, CellKey(row, column)), cells);
      }
    }
    set.Tables.push_back(table.Finish());
  }
  return set;
}

// The child's answer: 'D' and the serialised data set, or 'E' and the error's message.
constexpr char kData = 'D';
constexpr char kError = 'E';
constexpr size_t kMaxAnswer = 1ull << 30;
constexpr auto kTimeLimit = std::chrono::seconds(60);

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

[[noreturn]] void RunChild(const std::filesystem::path& path, int answer) {
  // What the library or a sanitizer says about a damaged file is of no use to the player.
  const int quiet = open("/dev/null", O_WRONLY);
  if (quiet >= 0) {
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
  }
  std::string message(1, kData);
  try {
    const std::vector<uint8_t> bytes = Core::BinarySerializer::Serialize(ReadInThisProcess(path));
    message.append(bytes.begin(), bytes.end());
  } catch (const std::exception& error) {
    message = std::string(1, kError) + error.what();
  }
  _exit(WriteAll(answer, message.data(), message.size()) ? 0 : 1);
}

/// Reads the child's whole answer; false when it is too long or takes too long.
bool ReadAnswer(int fd, std::string& answer) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeLimit;
  char chunk[65536];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd waiting{fd, POLLIN, 0};
    const int ready = poll(&waiting, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t read = ::read(fd, chunk, sizeof chunk);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return false;
    if (read == 0) return true;
    if (answer.size() + static_cast<size_t>(read) > kMaxAnswer) return false;
    answer.append(chunk, static_cast<size_t>(read));
  }
}

}  // namespace

DataSet ReadBinaryWorkbook(const std::filesystem::path& path) {
  // The serialiser reads the answer back by type name, the cells' types included.
  Core::Type::Of<DataSet>();
  Core::Type::Of<double>();
  Core::Type::Of<bool>();
  Core::Type::Of<std::string>();
  Core::Type::Of<Core::DateTime>();
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw Core::IoError("Could not start reading the workbook: no pipe.");
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    throw Core::IoError("Could not start reading the workbook: no process.");
  }
  if (child == 0) {
    close(fds[0]);
    RunChild(path, fds[1]);
  }
  close(fds[1]);
  std::string answer;
  const bool whole = ReadAnswer(fds[0], answer);
  close(fds[0]);
  if (!whole) kill(child, SIGKILL);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!whole || !exited || answer.empty()) {
    throw Core::InvalidDataError("The file is no readable binary workbook: reading it failed.");
  }
  if (answer[0] == kError) throw Core::InvalidDataError(answer.substr(1));
  try {
    return Core::BinarySerializer::Deserialize<DataSet>(
        std::span(reinterpret_cast<const uint8_t*>(answer.data()) + 1, answer.size() - 1));
  } catch (const Core::Error& error) {
    throw Core::InvalidDataError(std::string("The workbook could not be passed back: ") + error.what());
  }
}

}  // namespace Zyn::Data::Excel::Detail
