// Office Open XML workbooks: a zip package of XML parts. The libraries unpack the package and parse the XML; the
// rules of the parts are followed here:
//   _rels/.rels                    names the workbook part
//   workbook part and its .rels    the sheets in order, their names and parts; the 1904 date system
//   styles                         which cell formats show numbers as dates or times
//   shared strings                 the texts that cells refer to by number, rich-text runs joined
//   worksheets                     rows and cells, typed by their "t" attribute
// Element names are compared without their namespace prefix, and part names without regard to letter case, as the
// packaging rules allow.

#include <unzip.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/text/number_text.h"
#include "core/text/utf.h"
#include "util/excel/workbook_readers.h"

namespace Zyn::Data::Excel::Detail {
namespace {

/// The largest part that is unpacked; larger ones are taken for a damaged or hostile package.
constexpr uint64_t kMaxPartSize = 128ull << 20;
constexpr size_t kMaxColumns = 16384;  // XFD
constexpr size_t kMaxRows = 1048576;

// The reason is set in the middle of a sentence, so callers pass a clause without capital or full
// stop. As this never returns, it can end a branch of a function that has to give a value, as the
// flag case of CellValue does.
[[noreturn]] void Fail(const std::string& reason) {
  throw Core::InvalidDataError("The file is no readable Office Open XML workbook: " + reason + ".");
}

// Changes ASCII letters only; the bytes of other UTF-8 characters stay as they are.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The constructor indexes the entries once, and Read then jumps to a part by its stored position.
// The zip handle has a single current entry, so parts are unpacked one after another, each whole
// into memory.
class Package {
 public:
  explicit Package(const std::filesystem::path& path) : file_(unzOpen64(path.c_str())), zip_(file_.get()) {
    if (!zip_) Fail("it is no zip package");
    for (int status = unzGoToFirstFile(zip_); status == UNZ_OK; status = unzGoToNextFile(zip_)) {
      char name[1024];
      unz_file_info64 info{};
      if (unzGetCurrentFileInfo64(zip_, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
        Fail("an entry of the package cannot be read");
      }
      unz64_file_pos position{};
      if (unzGetFilePos64(zip_, &position) != UNZ_OK) Fail("an entry of the package cannot be found");
      // Bit 0 of a zip entry's flags marks encryption. With two names that differ only in case,
      // emplace keeps the first entry.
      entries_.emplace(Lower(name), Entry{position, info.uncompressed_size, (info.flag & 1) != 0});
    }
    if (entries_.empty()) Fail("the package is empty");
  }
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;

  /// The bytes of a part; none when there is no such part.
  std::optional<std::string> Read(const std::string& part) {
    const auto found = entries_.find(Lower(part));
    if (found == entries_.end()) return std::nullopt;
    const Entry& entry = found->second;
    if (entry.encrypted) Fail("the part " + part + " is encrypted");
    // The size that the package declares is checked before it is used to reserve memory.
    if (entry.size > kMaxPartSize) Fail("the part " + part + " is too large");
    if (unzGoToFilePos64(zip_, &entry.position) != UNZ_OK || unzOpenCurrentFile(zip_) != UNZ_OK) {
      Fail("the part " + part + " cannot be opened");
    }
    std::string bytes;
    bytes.reserve(static_cast<size_t>(entry.size));
    char chunk[16384];
    int read;
    while ((read = unzReadCurrentFile(zip_, chunk, sizeof chunk)) > 0) {
      // Counted again while unpacking, because the declared size need not match what the data
      // expands to.
      if (bytes.size() + static_cast<size_t>(read) > kMaxPartSize) {
        unzCloseCurrentFile(zip_);
        Fail("the part " + part + " is too large");
      }
      bytes.append(chunk, static_cast<size_t>(read));
    }
    // Closing an entry that was read to its end compares its checksum, so the result of the close
    // decides about damage just as a negative read does.
    const int closed = unzCloseCurrentFile(zip_);
    if (read < 0 || closed != UNZ_OK) Fail("the part " + part + " is damaged");
    return bytes;
  }

 private:
  struct Entry {
    unz64_file_pos position;
    uint64_t size;
    bool encrypted;
  };
  struct Closer {
    void operator()(void* zip) const { unzClose(zip); }
  };
  // Closes the package also when the constructor fails.
  std::unique_ptr<void, Closer> file_;
  // The same handle as file_, which owns it. Members are initialised in the order of declaration,
  // so this one has to stay below file_.
  unzFile zip_;
  std::map<std::string, Entry> entries_;
};

// "x:sheet" gives "sheet". The view points into the document and is valid no longer than that.
std::string_view LocalName(const pugi::xml_node& node) {
  std::string_view name = node.name();
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The first match, or a null node. pugixml lets a null node be asked for children and attributes
// and answers with nothing, so lookups can be chained without checking each step.
pugi::xml_node Child(const pugi::xml_node& node, std::string_view name) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element && LocalName(child) == name) return child;
  }
  return {};
}

// Visits direct children in document order. A return inside the visitor ends the work on that one
// element, and the loop goes on with the next.
template <class F>
void ForEachChild(const pugi::xml_node& node, std::string_view name, F&& visit) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element && LocalName(child) == name) visit(child);
  }
}

/// An attribute by its name without a prefix, for the relationship attributes ("r:id") whose prefix may vary.
pugi::xml_attribute PrefixedAttribute(const pugi::xml_node& node, std::string_view localName) {
  for (pugi::xml_attribute attribute : node.attributes()) {
    std::string_view name = attribute.name();
    const size_t colon = name.find(':');
    // The colon is required: a plain "id" without a prefix is passed over.
    if (colon != std::string_view::npos && name.substr(colon + 1) == localName) return attribute;
  }
  return {};
}

// By default pugixml drops text that is nothing but white space; the extra flag keeps it where it
// is an element's sole content, so a string of one space survives. Nodes refer to the returned
// document, which callers must keep while they use them.
pugi::xml_document Parse(const std::string& bytes, const std::string& part) {
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) Fail("the part " + part + " is no XML (" + result.description() + ")");
  if (!document.document_element()) Fail("the part " + part + " is empty");
  return document;
}

/// "a/b/c.xml" from the part "a/b/x.xml" and the target "c.xml"; "/" starts from the package root.
std::string ResolveTarget(const std::string& sourcePart, std::string_view target) {
  // The path is built as a list of segments, so that ".." can take the last one away. From
  // "xl/workbook.xml", the target "../docs/a.xml" starts with "xl", loses it and gives
  // "docs/a.xml". An empty source part stands for the package itself and adds no folder.
  std::vector<std::string> segments;
  if (!target.starts_with('/')) {
    std::string_view folder = sourcePart;
    const size_t slash = folder.rfind('/');
    folder = slash == std::string_view::npos ? std::string_view() : folder.substr(0, slash);
    for (size_t start = 0; start < folder.size();) {
      const size_t end = std::min(folder.find('/', start), folder.size());
      segments.emplace_back(folder.substr(start, end - start));
      start = end + 1;
    }
  }
  // Runs up to and including the end, so an empty target or one with a trailing slash yields an
  // empty last segment. Empty segments are dropped below, as is the one before a leading slash.
  for (size_t start = 0; start <= target.size();) {
    const size_t end = std::min(target.find('/', start), target.size());
    const std::string_view segment = target.substr(start, end - start);
    if (segment == "..") {
      // A ".." above the package root has nothing to remove and is ignored.
      if (!segments.empty()) segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.emplace_back(segment);
    }
    start = end + 1;
  }
  std::string resolved;
  for (const std::string& segment : segments) resolved += (resolved.empty() ? "" : "/") + segment;
  return resolved;
}

// The type is a URI whose beginning differs between the strict and transitional forms of the
// standard, so callers compare just its ending. The part is already resolved to a name from the
// package root.
struct Relationship {
  std::string type;
  std::string part;
};

/// The relationships of a part, by id; none when it has no relationship part.
std::map<std::string, Relationship> ReadRelationships(Package& package, const std::string& part) {
  // "xl/workbook.xml" leads to "xl/_rels/workbook.xml.rels", and the empty name of the package
  // itself to "_rels/.rels".
  const size_t slash = part.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
  const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
  const std::string relsPart = folder + "_rels/" + file + ".rels";
  std::map<std::string, Relationship> relationships;
  const std::optional<std::string> bytes = package.Read(relsPart);
  if (!bytes) return relationships;
  const pugi::xml_document document = Parse(*bytes, relsPart);
  ForEachChild(document.document_element(), "Relationship", [&](const pugi::xml_node& node) {
    // External targets lie outside the package and cannot be read as parts, so they get no entry.
    if (std::string_view(node.attribute("TargetMode").value()) == "External") return;
    // When an id occurs twice, the later relationship replaces the earlier one.
    relationships[node.attribute("Id").value()] = {node.attribute("Type").value(),
                                                   ResolveTarget(part, node.attribute("Target").value())};
  });
  return relationships;
}

/// The text of a string item: its own <t>, or its rich-text runs joined; phonetic runs left out. The escapes
/// _xHHHH_ stand for UTF-16 units (characters that XML cannot carry, such as a carriage return).
std::string StringItem(const pugi::xml_node& item) {
  std::string raw;
  for (pugi::xml_node child : item.children()) {
    if (child.type() != pugi::node_element) continue;
    if (LocalName(child) == "t") {
      raw += child.child_value();
    } else if (LocalName(child) == "r") {
      ForEachChild(child, "t", [&](const pugi::xml_node& t) { raw += t.child_value(); });
    }
  }
  if (raw.find("_x") == std::string::npos) return raw;
  std::u16string units;
  std::string text;
  // Escaped units are collected and converted together, because a character beyond U+FFFF takes
  // two escapes in a row, and neither half is valid alone. They are written out before the next
  // ordinary byte, which keeps the order.
  const auto flushUnits = [&] {
    if (!units.empty()) text += Core::Utf16ToUtf8(units);
    units.clear();
  };
  for (size_t at = 0; at < raw.size();) {
    uint16_t unit = 0;
    // An escape takes exactly seven bytes: "a_x000D_b" becomes "a", a carriage return and "b". An
    // escaped underscore shields what follows: in "_x005F_x000D_" the first seven bytes give "_",
    // the rest starts with "x" and is copied, and the text reads "_x000D_".
    if (raw.compare(at, 2, "_x") == 0 && at + 7 <= raw.size() && raw[at + 6] == '_') {
      const char* first = raw.data() + at + 2;
      const auto [end, error] = std::from_chars(first, first + 4, unit, 16);
      // All four characters must be hexadecimal digits; otherwise the underscore is copied as
      // plain text and the scan moves on by one byte.
      if (error == std::errc() && end == first + 4) {
        units += static_cast<char16_t>(unit);
        at += 7;
        continue;
      }
    }
    flushUnits();
    text += raw[at++];
  }
  flushUnits();
  return text;
}

}  // namespace

// The number decides first, since built-in formats often come without a code. Otherwise the code
// is scanned for a date or time letter outside quotes, escapes and brackets: "yyyy-mm-dd" holds
// one, "0.00" does not.
bool IsDateFormat(int id, std::string_view code) {
  // The built-in date and time formats, with those of the East Asian locales.
  if ((id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58)) {
    return true;
  }
  if (code.empty()) return false;
  // Quoted text, escaped characters and bracketed parts (colours, conditions, locales) are no placeholders, except
  // the elapsed-time ones [h], [mm] and [ss].
  bool inQuotes = false;
  for (size_t at = 0; at < code.size(); ++at) {
    const char c = code[at];
    if (inQuotes) {
      inQuotes = c != '"';
      continue;
    }
    switch (c) {
      case '"': inQuotes = true; break;
      case '\\':
      case '_':
      // Each of these three takes the next character as its operand, so that one is skipped: the
      // "d" in "0\d" is a literal letter and makes no date.
      case '*': ++at; break;
      case '[': {
        const size_t close = code.find(']', at);
        if (close == std::string_view::npos) return false;
        const std::string inside = Lower(code.substr(at + 1, close - at - 1));
        // Holds when the bracket repeats a single letter: "[hh]" passes, while "[Red]" is skipped,
        // although it contains a "d".
        if (!inside.empty() && inside.find_first_not_of(inside[0]) == std::string::npos &&
            (inside[0] == 'h' || inside[0] == 'm' || inside[0] == 's')) {
          return true;
        }
        // The loop's own step then moves past the bracket.
        at = close;
        break;
      }
      case 'd':
      case 'D':
      case 'm':
      case 'M':
      case 'y':
      case 'Y':
      case 'h':
      case 'H':
      case 's':
      case 'S': return true;
      default: break;
    }
  }
  return false;
}

namespace {

/// Whether each cell format (by its index) shows dates.
std::vector<bool> ReadDateStyles(Package& package, const std::string& part) {
  // Without a styles part the list stays empty, and CellValue then leaves numbers as numbers.
  std::vector<bool> dates;
  const std::optional<std::string> bytes = package.Read(part);
  if (!bytes) return dates;
  const pugi::xml_document document = Parse(*bytes, part);
  const pugi::xml_node sheet = document.document_element();
  std::map<int, std::string> codes;
  // The custom codes are gathered first, because the formats below look them up by number.
  ForEachChild(Child(sheet, "numFmts"), "numFmt", [&](const pugi::xml_node& format) {
    codes[format.attribute("numFmtId").as_int()] = format.attribute("formatCode").value();
  });
  ForEachChild(Child(sheet, "cellXfs"), "xf", [&](const pugi::xml_node& xf) {
    const int id = xf.attribute("numFmtId").as_int();
    const auto code = codes.find(id);
    // Every format adds one entry, dates or not, since a cell's "s" attribute is an index into
    // this list. A built-in number without a code of its own is passed on with an empty one.
    dates.push_back(IsDateFormat(id, code == codes.end() ? std::string_view() : std::string_view(code->second)));
  });
  return dates;
}

// A string's place in the list is the number that cells use, so an item without text still adds an
// empty string; leaving it out would shift those after it.
std::vector<std::string> ReadSharedStrings(Package& package, const std::string& part) {
  std::vector<std::string> strings;
  const std::optional<std::string> bytes = package.Read(part);
  if (!bytes) return strings;
  const pugi::xml_document document = Parse(*bytes, part);
  ForEachChild(document.document_element(), "si",
               [&](const pugi::xml_node& item) { strings.push_back(StringItem(item)); });
  return strings;
}

/// "B12" as column 1 and row 11; false for a reference that is not one.
bool ParseReference(std::string_view reference, size_t& column, size_t& row) {
  // The letters are digits of base 26 that run from 1 to 26: "XFD" is 24 * 676 + 6 * 26 + 4 =
  // 16384, the last column, and "XFE" is refused. A fourth letter is left to the number parser,
  // which rejects it. Both results may have been changed when this returns false.
  size_t at = 0;
  column = 0;
  while (at < reference.size() && at < 3) {
    char c = reference[at];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') break;
    column = column * 26 + static_cast<size_t>(c - 'A' + 1);
    ++at;
  }
  if (at == 0 || column > kMaxColumns) return false;
  const std::optional<uint32_t> number = Core::TryParseInt<uint32_t>(reference.substr(at), Core::NumberStyles::None);
  if (!number || *number == 0 || *number > kMaxRows) return false;
  column -= 1;
  row = *number - 1;
  return true;
}

/// "2026-03-01", "2026-03-01T18:05:09" or with fractions and a zone "Z".
std::optional<Core::DateTime> ParseIsoDate(std::string_view text) {
  const auto number = [&](size_t at, size_t digits, int& value) {
    if (at + digits > text.size()) return false;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + at + digits, value);
    return error == std::errc() && end == text.data() + at + digits;
  };
  int year, month, day, hour = 0, minute = 0, second = 0;
  // The length is tested before the separators are looked at, so a short text is never indexed
  // past its end.
  if (!number(0, 4, year) || text.size() < 10 || text[4] != '-' || !number(5, 2, month) || text[7] != '-' ||
      !number(8, 2, day)) {
    return std::nullopt;
  }
  if (text.size() > 10 && (text[10] != 'T' || !number(11, 2, hour) || !number(14, 2, minute))) return std::nullopt;
  // A text of 17 characters such as "2026-03-01T18:05Z" has no seconds, and they stay 0. From 18
  // on they are required. What follows them is not read, so "18:05:09.75Z" gives 18:05:09.
  if (text.size() > 17 && !number(17, 2, second)) return std::nullopt;
  try {
    return Core::DateTime(year, month, day, hour, minute, second);
  } catch (const Core::Error&) {
    // The constructor throws for a day or month that does not exist; the caller then keeps the
    // text instead.
    return std::nullopt;
  }
}

// What cells refer to outside their own sheet. It is filled before the first sheet is read and
// stays unchanged from then on.
struct WorkbookParts {
  std::vector<std::string> sharedStrings;
  std::vector<bool> dateStyles;
  bool date1904 = false;
};

Core::Any CellValue(const pugi::xml_node& cell, const WorkbookParts& parts, const std::string& part) {
  const std::string_view type = cell.attribute("t").value();
  // Inline text stands in an "is" element and not in "v", so it has to be handled before a missing
  // "v" ends the method.
  if (type == "inlineStr") {
    const pugi::xml_node inlineString = Child(cell, "is");
    return inlineString ? Core::Any(StringItem(inlineString)) : Core::Any();
  }
  const pugi::xml_node valueNode = Child(cell, "v");
  if (!valueNode) return {};
  const std::string_view value = valueNode.child_value();
  if (type == "s") {
    const std::optional<uint32_t> index = Core::TryParseInt<uint32_t>(value);
    // With three shared strings the numbers 0 to 2 are valid. A wrong one fails the whole
    // workbook, as no text could be given for the cell.
    if (!index || *index >= parts.sharedStrings.size()) Fail("a cell of " + part + " names a missing string");
    return parts.sharedStrings[*index];
  }
  if (type == "str") return std::string(value);
  if (type == "e") return {};
  if (type == "b") {
    if (value == "1" || value == "true") return true;
    if (value == "0" || value == "false") return false;
    Fail("a cell of " + part + " holds a flag that is neither 0 nor 1");
  }
  if (type == "d") {
    if (std::optional<Core::DateTime> date = ParseIsoDate(value)) return *date;
    return std::string(value);
  }
  // From here on the cell is a number, which is also the meaning of a missing type.
  if (!type.empty() && type != "n") Fail("a cell of " + part + " has the unknown type " + std::string(type));
  const std::optional<double> number = Core::TryParseDouble(value, Core::NumberStyles::Float);
  if (!number) Fail("a cell of " + part + " holds no number");
  // A cell without the attribute gets 0, the first format.
  const uint32_t style = cell.attribute("s").as_uint();
  if (style < parts.dateStyles.size() && parts.dateStyles[style]) {
    // A number outside the range of dates, such as -1, is returned as a plain number even when its
    // format shows dates.
    if (std::optional<Core::DateTime> date = DateFromSerial(*number, parts.date1904)) return *date;
  }
  return *number;
}

DataTable ReadSheet(Package& package, const std::string& name, const std::string& part, const WorkbookParts& parts,
                    size_t& cells) {
  const std::optional<std::string> bytes = package.Read(part);
  if (!bytes) Fail("the sheet part " + part + " is missing");
  const pugi::xml_document document = Parse(*bytes, part);
  TableBuilder table(name);
  // Row and cell numbers are optional in the file. An element without one follows its predecessor:
  // after a row numbered 5 (index 4), the next unnumbered row gets index 5.
  size_t nextRow = 0;
  ForEachChild(Child(document.document_element(), "sheetData"), "row", [&](const pugi::xml_node& rowNode) {
    size_t row = nextRow;
    if (const pugi::xml_attribute number = rowNode.attribute("r")) {
      const std::optional<uint32_t> parsed = Core::TryParseInt<uint32_t>(number.value(), Core::NumberStyles::None);
      if (!parsed || *parsed == 0 || *parsed > kMaxRows) Fail("a row of " + part + " has a bad number");
      row = *parsed - 1;
    }
    // Needed for unnumbered rows, which can run past the limit by counting on.
    if (row >= kMaxRows) Fail("the sheet " + part + " has too many rows");
    nextRow = row + 1;
    size_t nextColumn = 0;
    ForEachChild(rowNode, "c", [&](const pugi::xml_node& cell) {
      size_t column = nextColumn;
      if (const pugi::xml_attribute reference = cell.attribute("r")) {
        size_t referencedRow = 0;
        // Replaces the counted column by the one in the reference. The row in the reference must
        // be valid but is not used; the enclosing row element decides where the cell goes.
        if (!ParseReference(reference.value(), column, referencedRow)) {
          Fail("a cell of " + part + " has the bad reference " + std::string(reference.value()));
        }
      }
      if (column >= kMaxColumns) Fail("the sheet " + part + " has too many columns");
      nextColumn = column + 1;
      // Empty cells are passed on too, and Set ignores them. They still move the column count on,
      // so a later cell without a reference lands in its right place.
      table.Set(row, column, CellValue(cell, parts, part), cells);
    });
  });
  return table.Finish();
}

}  // namespace

// Follows the package from its root relationships to the workbook part and on to the sheets. A
// failure in one sheet ends the whole read; no partial data set is returned.
DataSet ReadOpenXmlWorkbook(const std::filesystem::path& path) {
  Package package(path);

  // The usual name, kept when the root relationships name no workbook part.
  std::string workbookPart = "xl/workbook.xml";
  for (const auto& [id, relationship] : ReadRelationships(package, "")) {
    if (relationship.type.ends_with("/officeDocument")) workbookPart = relationship.part;
  }
  const std::optional<std::string> workbookBytes = package.Read(workbookPart);
  if (!workbookBytes) Fail("it has no workbook part");
  const pugi::xml_document workbook = Parse(*workbookBytes, workbookPart);
  const std::map<std::string, Relationship> relationships = ReadRelationships(package, workbookPart);

  WorkbookParts parts;
  const pugi::xml_attribute date1904 = Child(workbook.document_element(), "workbookPr").attribute("date1904");
  parts.date1904 = date1904.as_bool();
  // Strings and styles must be loaded before the first sheet, whose cells refer to both by index.
  // They are found by relationship type, wherever the package stores them.
  for (const auto& [id, relationship] : relationships) {
    if (relationship.type.ends_with("/sharedStrings"))
      parts.sharedStrings = ReadSharedStrings(package, relationship.part);
    if (relationship.type.ends_with("/styles")) parts.dateStyles = ReadDateStyles(package, relationship.part);
  }

  DataSet set;
  // One count for all sheets, so the cell limit holds for the workbook as a whole.
  size_t cells = 0;
  ForEachChild(Child(workbook.document_element(), "sheets"), "sheet", [&](const pugi::xml_node& sheet) {
    const auto relationship = relationships.find(PrefixedAttribute(sheet, "id").value());
    if (relationship == relationships.end()) Fail("a sheet has no part");
    // Chart and dialog sheets hold no cells.
    if (!relationship->second.type.ends_with("/worksheet")) return;
    set.Tables.push_back(ReadSheet(package, sheet.attribute("name").value(), relationship->second.part, parts, cells));
  });
  return set;
}

}  // namespace Zyn::Data::Excel::Detail
