/*
 * Recovers cell values from a BIFF 5 or 8 workbook in three layers. CompoundFile loads the
 * allocation table and directory, then copies a stream out by following sector chains; RecordAt
 * cuts that stream into typed records; ReadStreamCells goes through the globals records first and
 * has ReadSheet read each listed sheet from its own offset. The order matters, because a formula's
 * number becomes a date only through the format flags and date system gathered from the globals.
 * Records are views into the copied stream, which has to outlive them.
 */
#include "util/excel/workbook_stream.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/text/utf.h"
#include "util/excel/workbook_readers.h"

namespace Zyn::Data::Excel::Detail {
namespace {

using Bytes = std::span<const uint8_t>;

// Also what U32 returns when its bytes are out of range, so a table that is cut off ends a chain
// just as a real end marker does.
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr size_t kDirectoryEntry = 128;
constexpr size_t kMiniSector = 64;

// Little-endian; 0 when out of range. `at` is tested first so that the subtraction can't wrap
// around.
uint16_t U16(Bytes bytes, size_t at) {
  if (at > bytes.size() || bytes.size() - at < 2) return 0;
  return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

uint32_t U32(Bytes bytes, size_t at) {
  if (at > bytes.size() || bytes.size() - at < 4) return kEndOfChain;
  return uint32_t(bytes[at]) | (uint32_t(bytes[at + 1]) << 8) | (uint32_t(bytes[at + 2]) << 16) |
         (uint32_t(bytes[at + 3]) << 24);
}

// Gives 0.0 when out of range. The bits are built from the highest byte down, so the result
// doesn't depend on the host's byte order.
double F64(Bytes bytes, size_t at) {
  uint64_t bits = 0;
  if (at <= bytes.size() && bytes.size() - at >= 8) {
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | bytes[at + size_t(i)];
  }
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

/// The sector tables and streams of a compound file, version 3 or 4.
class CompoundFile {
 public:
  explicit CompoundFile(Bytes file) : file_(file) {
    static constexpr uint8_t kMagic[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (file.size() < 512 || !std::equal(std::begin(kMagic), std::end(kMagic), file.begin())) return;
    const uint16_t shift = U16(file, 0x1E);
    const uint16_t miniShift = U16(file, 0x20);
    // The shifts are powers of two: 9 means 512-byte sectors, 12 means 4096. Mini sectors have to
    // be 64 bytes, since kMiniSector is fixed. Returning here leaves `valid_` false, and Stream
    // then finds nothing.
    if (shift < 7 || shift > 16 || miniShift != 6) return;
    sectorSize_ = size_t(1) << shift;
    miniCutoff_ = U32(file, 0x38);

    // The sectors of the allocation table: 109 in the header, the rest in a chain of their own.
    const size_t sectors = file.size() / sectorSize_ + 1;
    std::vector<uint32_t> tableSectors;
    const uint32_t tableCount = U32(file, 0x2C);
    for (size_t i = 0; i < 109 && i < tableCount; ++i) tableSectors.push_back(U32(file, 0x4C + 4 * i));
    uint32_t next = U32(file, 0x44);
    // Each sector of this chain ends in the number of the next one: 512 bytes hold 127 table
    // sectors and that link. The header's own count limits the hops, so a chain that loops still
    // ends.
    for (uint32_t hops = 0; next < sectors && hops < U32(file, 0x48) && tableSectors.size() < tableCount; ++hops) {
      const Bytes sector = Sector(next);
      const size_t entries = sectorSize_ / 4 - 1;
      for (size_t i = 0; i < entries && tableSectors.size() < tableCount; ++i)
        tableSectors.push_back(U32(sector, 4 * i));
      next = U32(sector, sectorSize_ - 4);
    }
    for (uint32_t sector : tableSectors) {
      // An entry's index in `table_` is its sector number. Skipping a bad part would shift every
      // entry after it, so the table is cut short instead.
      if (sector >= sectors) break;
      const Bytes entries = Sector(sector);
      for (size_t i = 0; i + 4 <= entries.size(); i += 4) table_.push_back(U32(entries, i));
    }
    // No length is passed for the directory, so its chain runs to the end marker.
    directory_ = Chain(table_, U32(file, 0x30), SIZE_MAX);
    valid_ = directory_.size() >= kDirectoryEntry;  // the root entry at least
  }

  /// The named stream (case ignored, ASCII names only); none when it is missing or the file is no compound file.
  std::optional<std::vector<uint8_t>> Stream(std::initializer_list<std::string_view> names) const {
    if (!valid_) return std::nullopt;
    // Goes through the entries in storage order, not by the directory's tree. The first stream
    // that fits any of the names wins, whatever the order of `names`.
    for (size_t at = 0; at + kDirectoryEntry <= directory_.size(); at += kDirectoryEntry) {
      const Bytes entry = Bytes(directory_).subspan(at, kDirectoryEntry);
      if (entry[66] != 2) continue;  // not a stream
      const std::string name = EntryName(entry);
      const bool wanted =
          std::any_of(names.begin(), names.end(), [&](std::string_view n) { return SameName(n, name); });
      if (!wanted) continue;
      const uint32_t start = U32(entry, 116);
      const size_t size = U32(entry, 120);
      if (size >= miniCutoff_) return Chain(table_, start, size);
      // A small stream lives in the mini stream, which the root entry holds.
      const Bytes root = Bytes(directory_).subspan(0, kDirectoryEntry);
      // Two tables are at work: the container is read through the ordinary sector table, while the
      // small stream is followed through the mini table, whose entries stand for 64-byte pieces of
      // the container.
      const std::vector<uint8_t> container = Chain(table_, U32(root, 116), U32(root, 120));
      const std::vector<uint8_t> miniTableBytes = Chain(table_, U32(file_, 0x3C), SIZE_MAX);
      std::vector<uint32_t> miniTable;
      for (size_t i = 0; i + 4 <= miniTableBytes.size(); i += 4) miniTable.push_back(U32(miniTableBytes, i));
      return MiniChain(miniTable, container, start, size);
    }
    return std::nullopt;
  }

 private:
  // The header takes the place of one sector, hence the + 1: with 512-byte sectors, number 0
  // starts at 512 and number 2 at 1536. A last sector may come back short, and one past the end
  // empty.
  Bytes Sector(uint32_t number) const {
    const size_t offset = (size_t(number) + 1) * sectorSize_;
    if (offset >= file_.size()) return {};
    return file_.subspan(offset, std::min(sectorSize_, file_.size() - offset));
  }

  // Follows a chain of sectors for at most `size` bytes; a chain that loops or leaves the table ends there.
  std::vector<uint8_t> Chain(const std::vector<uint32_t>& table, uint32_t start, size_t size) const {
    std::vector<uint8_t> bytes;
    uint32_t sector = start;
    // The end marker fails the first test like any number outside the table. A loop isn't
    // recognised as such; the hop limit stops it after table.size() + 1 sectors at the latest.
    for (size_t hops = 0; sector < table.size() && hops <= table.size() && bytes.size() < size; ++hops) {
      const Bytes data = Sector(sector);
      if (data.empty()) break;
      bytes.insert(bytes.end(), data.begin(), data.end());
      sector = table[sector];
    }
    if (bytes.size() > size) bytes.resize(size);
    return bytes;
  }

  // The same walk as Chain, but within the container, which has no header to step over: mini
  // sector 3 starts at byte 192.
  static std::vector<uint8_t> MiniChain(const std::vector<uint32_t>& table, const std::vector<uint8_t>& container,
                                        uint32_t start, size_t size) {
    std::vector<uint8_t> bytes;
    uint32_t sector = start;
    for (size_t hops = 0; sector < table.size() && hops <= table.size() && bytes.size() < size; ++hops) {
      const size_t offset = size_t(sector) * kMiniSector;
      if (offset >= container.size()) break;
      const size_t length = std::min(kMiniSector, container.size() - offset);
      bytes.insert(bytes.end(), container.begin() + std::ptrdiff_t(offset),
                   container.begin() + std::ptrdiff_t(offset + length));
      sector = table[sector];
    }
    if (bytes.size() > size) bytes.resize(size);
    return bytes;
  }

  static std::string EntryName(Bytes entry) {
    // The stored length counts bytes with the closing zero, 18 for "Workbook". The cap keeps a bad
    // length inside the 64-byte name field.
    const size_t length = std::min<size_t>(U16(entry, 64), 64);
    std::string name;
    for (size_t i = 0; i + 1 < length; i += 2) {
      const uint16_t unit = U16(entry, i);
      if (unit == 0) break;
      name += unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    return name;
  }

  static bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
             const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
             return lower(x) == lower(y);
           });
  }

  // A view: the caller's bytes have to outlive this object.
  Bytes file_;
  size_t sectorSize_ = 512;
  size_t miniCutoff_ = 4096;
  // Entry n is the number of the sector that follows sector n in its chain.
  std::vector<uint32_t> table_;
  std::vector<uint8_t> directory_;
  bool valid_ = false;
};

struct Record {
  uint16_t type = 0;
  Bytes data;
  size_t next = 0;  // where the following record starts
};

// A record is a type and a payload length of two bytes each, then the payload: one at 100 with
// length 14 has its next at 118. An incomplete record gives none, which ends the reading loops;
// `next` is at least 4 past `at`, so they also advance.
std::optional<Record> RecordAt(Bytes stream, size_t at) {
  if (at > stream.size() || stream.size() - at < 4) return std::nullopt;
  const uint16_t length = U16(stream, at + 2);
  if (stream.size() - at - 4 < length) return std::nullopt;
  return Record{U16(stream, at), stream.subspan(at + 4, length), at + 4 + length};
}

constexpr uint16_t kBof = 0x0809, kEof = 0x000A, kDateMode = 0x0022, kBoundSheet = 0x0085, kNumber = 0x0203,
                   kRk = 0x027E, kMulRk = 0x00BD, kFormula = 0x0006, kString = 0x0207, kContinue = 0x003C,
                   kFormat = 0x041E, kXf = 0x00E0;

// What the workbook's globals tell about its cells.
struct Globals {
  bool biff8 = true;
  bool date1904 = false;
  /// By cell format (XF) index: whether it shows dates.
  std::vector<bool> dateFormats;
};

// With bit 1 set, the upper 30 bits are a signed integer; otherwise they are the top of a double
// whose other 34 bits are zero. Bit 0 divides by 100. So 2003 (500 * 4 + 3) reads as 500 / 100 =
// 5, and 0x3FF00000 as 1.
double RkValue(uint32_t rk) {
  double value;
  if (rk & 2) {
    value = double(int32_t(rk) >> 2);
  } else {
    const uint64_t bits = uint64_t(rk & 0xFFFFFFFCu) << 32;
    std::memcpy(&value, &bits, sizeof value);
  }
  return rk & 1 ? value / 100 : value;
}

// Characters of a BIFF 8 string: 8-bit (Latin-1) or UTF-16 units, as the flag byte before them says.
void AppendCharacters(std::u16string& text, Bytes bytes, bool wide, size_t count) {
  const size_t unit = wide ? 2 : 1;
  // `count` is in characters, not bytes; data that runs out first gives a shorter text.
  for (size_t i = 0; i < count && (i + 1) * unit <= bytes.size(); ++i) {
    text += wide ? static_cast<char16_t>(U16(bytes, i * 2)) : static_cast<char16_t>(bytes[i]);
  }
}

std::string Utf8(const std::u16string& text) {
  try {
    return Core::Utf16ToUtf8(text);
  } catch (const std::exception&) {
    return {};  // a lone surrogate half: a damaged text counts as none
  }
}

// A formula's text result: the STRING record at `at` and the CONTINUE records that carry the rest of its characters.
std::string StringResult(Bytes stream, const Record& record, bool biff8) {
  std::u16string text;
  const size_t count = U16(record.data, 0);
  if (!biff8) {
    AppendCharacters(text, record.data.subspan(std::min<size_t>(2, record.data.size())), false, count);
    return Utf8(text);
  }
  if (record.data.size() < 3) return {};
  bool wide = record.data[2] & 1;
  AppendCharacters(text, record.data.subspan(3), wide, count);
  size_t next = record.next;
  // Reads ahead without moving the caller: ReadSheet meets the same CONTINUE records afterwards
  // and passes over them.
  while (text.size() < count) {
    const std::optional<Record> more = RecordAt(stream, next);
    if (!more || more->type != kContinue || more->data.empty()) break;
    // Each CONTINUE record opens with its own flag byte, so one text may change from 8-bit to
    // UTF-16 units between records.
    wide = more->data[0] & 1;
    AppendCharacters(text, more->data.subspan(1), wide, count - text.size());
    next = more->next;
  }
  return Utf8(text);
}

void ReadSheet(Bytes stream, size_t at, const Globals& globals, StreamSheet& sheet) {
  const bool biff8 = globals.biff8;
  std::optional<Record> bof = RecordAt(stream, at);
  if (!bof || bof->type != kBof) return;
  // The key of a formula cell whose text is still to come, since a STRING record names no cell
  // itself.
  std::optional<uint64_t> pendingText;
  for (std::optional<Record> record = RecordAt(stream, bof->next); record && record->type != kEof;
       record = RecordAt(stream, record->next)) {
    const Bytes data = record->data;
    const uint32_t row = U16(data, 0), column = U16(data, 2);
    if (record->type == kString) {
      if (pendingText) sheet.formulas[*pendingText] = StringResult(stream, *record, biff8);
      pendingText.reset();
      continue;
    }
    pendingText.reset();
    switch (record->type) {
      case kNumber:
        if (data.size() >= 14) sheet.numbers[CellKey(row, column)] = F64(data, 6);
        break;
      case kRk:
        if (data.size() >= 10) sheet.numbers[CellKey(row, column)] = RkValue(U32(data, 6));
        break;
      case kMulRk:
        // The first column, then an XF index and an RK number per cell, then the last column.
        for (size_t i = 0, cellsHere = data.size() >= 6 ? (data.size() - 6) / 6 : 0; i < cellsHere; ++i) {
          // A record of 24 bytes has (24 - 6) / 6 = 3 cells, with RK numbers at 6, 12 and 18. The
          // size test in the loop head keeps the unsigned subtraction from wrapping.
          sheet.numbers[CellKey(row, column + uint32_t(i))] = RkValue(U32(data, 4 + i * 6 + 2));
        }
        break;
      case kFormula: {
        if (data.size() < 20) break;
        const uint64_t key = CellKey(row, column);
        // The result fills bytes 6 to 13. 0xFF in both top bytes marks one that is no number, and
        // byte 6 then tells its kind. An error, kind 2, fits no branch and stores nothing.
        if (data[12] != 0xFF || data[13] != 0xFF) {
          // A number shown as a date is one, as in a number cell.
          const double number = F64(data, 6);
          const uint16_t format = U16(data, 4);
          std::optional<Core::DateTime> date;
          if (format < globals.dateFormats.size() && globals.dateFormats[format]) {
            date = DateFromSerial(number, globals.date1904);
          }
          // A day count that DateFromSerial turns down stays a plain number.
          sheet.formulas[key] = date ? Core::Any(*date) : Core::Any(number);
        } else if (data[6] == 0) {
          pendingText = key;  // the text follows in a STRING record
        } else if (data[6] == 1) {
          sheet.formulas[key] = data[8] ? 1.0 : 0.0;
        } else if (data[6] == 3) {
          sheet.formulas[key] = std::string();
        }
        break;
      }
      default: break;
    }
  }
}

// Byte 6 is the character count. BIFF 8 puts a flag byte after it, so its characters start at 8
// instead of 7.
std::string SheetName(Bytes data, bool biff8) {
  std::u16string text;
  if (data.size() < 7) return {};
  const size_t count = data[6];
  if (biff8) {
    if (data.size() < 8) return {};
    AppendCharacters(text, data.subspan(8), data[7] & 1, count);
  } else {
    AppendCharacters(text, data.subspan(7), false, count);
  }
  return Utf8(text);
}

}  // namespace

StreamCells ReadStreamCells(Bytes file) {
  StreamCells cells;
  const CompoundFile compound(file);
  const std::optional<std::vector<uint8_t>> workbook = compound.Stream({"Workbook", "Book"});
  if (!workbook) return cells;
  const Bytes stream(*workbook);
  const std::optional<Record> bof = RecordAt(stream, 0);
  if (!bof || bof->type != kBof) return cells;
  const uint16_t version = U16(bof->data, 0);
  if (version != 0x0600 && version != 0x0500) return cells;
  Globals globals;
  globals.biff8 = version == 0x0600;
  const bool biff8 = globals.biff8;
  std::vector<uint32_t> offsets;
  std::unordered_map<int, std::string> formatCodes;
  std::vector<int> xfFormats;
  for (std::optional<Record> record = RecordAt(stream, bof->next); record && record->type != kEof;
       record = RecordAt(stream, record->next)) {
    if (record->type == kDateMode) cells.date1904 = U16(record->data, 0) == 1;
    // A cell refers to its format by the position of the XF record, so file order has to be kept.
    if (record->type == kXf && record->data.size() >= 4) xfFormats.push_back(U16(record->data, 2));
    if (record->type == kFormat && record->data.size() >= 3) {
      std::u16string code;
      if (biff8 && record->data.size() >= 5) {
        AppendCharacters(code, record->data.subspan(5), record->data[4] & 1, U16(record->data, 2));
      } else if (!biff8) {
        AppendCharacters(code, record->data.subspan(3), false, record->data[2]);
      }
      formatCodes[U16(record->data, 0)] = Utf8(code);
    }
    if (record->type == kBoundSheet && record->data.size() >= 6) {
      // `offsets` and `cells.sheets` grow together, so index i means the same sheet in both.
      offsets.push_back(U32(record->data, 0));
      cells.sheets.push_back(StreamSheet{SheetName(record->data, biff8), {}, {}});
    }
  }
  globals.date1904 = cells.date1904;
  // Done after the loop, so that a FORMAT record counts whether it comes before or after the XF
  // records that use it.
  for (int format : xfFormats) {
    const auto code = formatCodes.find(format);
    globals.dateFormats.push_back(IsDateFormat(format, code == formatCodes.end() ? "" : code->second));
  }
  // A sheet whose offset leads to no BOF record keeps its place and name, with empty maps.
  for (size_t i = 0; i < offsets.size(); ++i) ReadSheet(stream, offsets[i], globals, cells.sheets[i]);
  return cells;
}

}  // namespace Zyn::Data::Excel::Detail
