/*
 * Parses separated text whose first three lines describe the columns: names, types and
 * explanations. Text is cut into lines, then into cells, with quotes protecting line breaks and
 * separators. The type line must come before the data, as it selects the conversion for each
 * column. Data rows share the header line, which is how a cell can later be found by column name.
 */
#include "game/config/csv_parser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/text/number_format.h"
#include "core/type.h"
#include "extensions/object_extension.h"

namespace CSV {

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  // An odd count means the scan is inside quotes, where a newline belongs to the cell.
  int quotes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') ++quotes;
    const bool last = i + 1 == text.size();
    if ((text[i] == '\n' && quotes % 2 == 0) || last) {
      // A newline is left out of the line, but a final character of another kind is part of it.
      // For "ab\r\n" the end is first 3, then 2 once the carriage return is dropped, giving "ab".
      size_t end = text[i] == '\n' ? i : i + 1;
      if (text[i] == '\n' && end > start && text[end - 1] == '\r') --end;
      lines.push_back(text.substr(start, end - start));
      start = i + 1;
    }
  }
  return lines;
}

std::vector<std::string> SplitCells(std::string_view line, char separator) {
  std::vector<std::string> cells;
  size_t start = 0;
  int quotes = 0;
  // Strips at most one quote from each end. The emptiness is tested again because a cell of a
  // single quote is empty after the first removal.
  auto add = [&](size_t end) {
    std::string_view cell = line.substr(start, end - start);
    if (!cell.empty() && cell.front() == '"') cell.remove_prefix(1);
    if (!cell.empty() && cell.back() == '"') cell.remove_suffix(1);
    cells.emplace_back(cell);
  };
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') ++quotes;
    // With a comma as separator, a,"b,c",d gives a, then b,c, then d: the second comma is met
    // after one quote, an odd count.
    if (line[i] == separator && quotes % 2 == 0) {
      add(i);
      start = i + 1;
    } else if (i + 1 == line.size()) {
      // The last cell has no separator after it and is closed by the end of the line. A line that
      // ends in a separator gets no further cell, so "a,b," gives two.
      add(i + 1);
    }
  }
  return cells;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The unsigned parameter matters: `std::tolower` is undefined for negative values other than
  // EOF, which bytes above 127 can be as plain char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lower;
}

const Core::Type& ColumnType(const std::string& name) {
  const std::string lower = Lower(name);
  if (lower == "int") return Core::Type::Of<int32_t>();
  if (lower == "uint") return Core::Type::Of<uint32_t>();
  if (lower == "long") return Core::Type::Of<int64_t>();
  if (lower == "float") return Core::Type::Of<float>();
  if (lower == "double") return Core::Type::Of<double>();
  if (lower == "bool") return Core::Type::Of<bool>();
  if (lower == "string") return Core::Type::Of<std::string>();
  // Only the built-in names ignore case here; the lookup of other types gets the name as written.
  if (const Core::Type* found = Core::Type::Find(name)) return *found;
  throw Core::FormatError("error type:" + name);
}

template <class T>
Core::Any Number(const std::string& cell) {
  // An empty cell means zero here, whereas text that is not entirely a number raises an error.
  if (cell.empty()) return Core::Any(T{});
  T value{};
  const char* begin = cell.data();
  const char* end = begin + cell.size();
  std::from_chars_result read{};
  if constexpr (std::is_floating_point_v<T>) {
    read = std::from_chars(begin, end, value, std::chars_format::general);
  } else {
    read = std::from_chars(begin, end, value);
  }
  // Blanks, a leading plus and trailing characters all fail, as does a value out of range:
  // "4294967296" in a uint column, or "-1" there, since unsigned reads take no minus sign.
  if (read.ec != std::errc() || read.ptr != end) throw Core::FormatError("not a number: " + cell);
  return Core::Any(value);
}

Core::Any Convert(const std::string& cell, const Core::Type& type) {
  switch (type.Kind()) {
    case Core::TypeKind::Int32: return Number<int32_t>(cell);
    case Core::TypeKind::UInt32: return Number<uint32_t>(cell);
    case Core::TypeKind::Int64: return Number<int64_t>(cell);
    case Core::TypeKind::Float: return Number<float>(cell);
    case Core::TypeKind::Double: return Number<double>(cell);
    // Exactly "1" is true; any other text, an empty cell included, is false and raises nothing.
    case Core::TypeKind::Boolean: return Core::Any(cell == "1");
    default: break;
  }
  if (&type == &Core::Type::Of<std::string>()) return Core::Any(cell);
  if (type.IsEnum()) {
    int64_t number = 0;
    const char* end = cell.data() + cell.size();
    auto [ptr, ec] = std::from_chars(cell.data(), end, number);
    // A number is tried first and a member name second, so both "2" and a name work. An empty cell
    // is also looked up as a name.
    if (cell.empty() || ec != std::errc() || ptr != end) {
      const Core::EnumMember* member = type.FindEnumMember(cell);
      if (!member) throw Core::FormatError("no member " + cell + " in " + type.Name());
      number = member->value;
    }
    // The instance supplies storage of the enumeration's own type, and the number is then written
    // into it.
    Core::Any value = type.CreateInstance();
    type.EnumFromInteger(value.Data(), number);
    return value;
  }
  return Zyn::Extension::ObjectExtension::ChangeType(Core::Any(cell), type, Core::NumberFormat::Invariant());
}

}  // namespace

const Item& Collection::operator[](int index) const {
  if (index < 0 || index >= Length()) throw Core::ArgumentOutOfRangeError("index");
  return m_Items[size_t(index)];
}

const Item* Collection::operator[](std::string_view name) const {
  // The header texts are copied on each call, so code that reads many cells is cheaper by index.
  const std::vector<std::string> headers = GetHeaders();
  // Bounded by both lengths because a row may be shorter than the header; a missing cell gives
  // null. Of repeated names, the first wins. The pointer refers into this row's own items.
  for (size_t i = 0; i < headers.size() && i < m_Items.size(); ++i) {
    if (headers[i] == name) return &m_Items[i];
  }
  return nullptr;
}

std::vector<std::string> Collection::GetHeaders() const {
  // The descriptive lines have no header of their own, so such a collection reads its own items
  // instead.
  const Collection& header = m_Header ? *m_Header : *this;
  std::vector<std::string> texts;
  // An item that does not convert still adds an empty string, which keeps positions in step with
  // the row's items.
  for (const Item& item : header.m_Items) texts.push_back(item.To<std::string>().value_or(std::string()));
  return texts;
}

const Collection& Content::operator[](int index) const {
  if (index < 0 || index >= Length()) throw Core::ArgumentOutOfRangeError("index");
  return m_Collections[size_t(index)];
}

std::shared_ptr<Content> Parser::Run(std::string_view text, char separator) {
  auto content = std::make_shared<Content>();
  std::vector<const Core::Type*> types;
  const std::vector<std::string_view> lines = SplitLines(text);
  for (size_t index = 0; index < lines.size(); ++index) {
    const std::vector<std::string> cells = SplitCells(lines[index], separator);
    Collection line;
    // The first three lines stay text. If the input has fewer, the collections for the absent ones
    // are not assigned.
    if (index < 3) {
      for (const std::string& cell : cells) line.m_Items.push_back(Item{Core::Any(cell)});
      if (index == 1) {
        for (const std::string& cell : cells) types.push_back(&ColumnType(cell));
      }
      auto shared = std::make_shared<const Collection>(std::move(line));
      (index == 0   ? content->_headerCollection
       : index == 1 ? content->_typeCollection
                    : content->_explainCollection) = shared;
      continue;
    }
    // Each cell needs a type at its index, so a surplus cell would read past `types`. Shorter rows
    // are accepted, and an empty line becomes a row without items.
    if (cells.size() > types.size()) throw Core::FormatError("line " + std::to_string(index) + " has too many cells");
    for (size_t k = 0; k < cells.size(); ++k) line.m_Items.push_back(Item{Convert(cells[k], *types[k])});
    // The pointer is shared, not the text copied, so a row taken out of the content still keeps
    // its header alive.
    line.m_Header = content->_headerCollection;
    content->m_Collections.push_back(std::move(line));
  }
  return content;
}

}  // namespace CSV
