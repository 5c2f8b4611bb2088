/*
 * Turns comma-separated text into row objects by reflection. The header line is resolved once into
 * a list of names and a parallel list of field descriptors; each later line then makes an object
 * and writes its cells through those descriptors. The split pieces are views into the caller's
 * text, which must stay alive during the parse. An error raised part way discards the rows already
 * built.
 */
#include "game/config/config_table.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/any.h"
#include "core/errors.h"
#include "core/maths/color.h"
#include "core/maths/vector3.h"
#include "engine/render/html_color.h"

namespace ConfigTable {
namespace {

// n separators give n + 1 parts, empty ones included, so empty text yields one empty part and the
// result is not empty. The parts point into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool ReadInt(std::string_view cell, int64_t& value) {
  std::string_view text = Trim(cell);
  // `std::from_chars` takes a minus sign but no plus sign, so a leading plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed. "12a" returns false although `value` already holds 12, so
  // callers must test the result before using the value.
  return failed == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ReadFloat(std::string_view cell, float& value) {
  std::string text;
  for (char c : Trim(cell)) {
    if (c != ',') text += c;  // group separators of the invariant format
  }
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty()) return false;
  auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return failed == std::errc() && end == digits.data() + digits.size();
}

// A cell that is no colour reads as transparent black.
Core::Color ReadColor(std::string_view cell) {
  const std::optional<Core::Color32> color = Engine::ParseHtmlColor(cell);
  return color ? Core::Color(*color) : Core::Color{0, 0, 0, 0};
}

Core::Vector3 ReadVector(std::string_view cell) {
  // `pieces` below holds views into this local string, so it has to live until the numbers are
  // read. "(1 2 3)" becomes "1 2 3" and then three pieces; pieces past the third are ignored.
  std::string text;
  for (char c : cell) {
    if (c != '(' && c != ')') text += (c == ',' ? ' ' : c);
  }
  std::vector<std::string_view> pieces = Split(text, ' ');
  if (pieces.size() < 3) throw Core::FormatError("a vector needs three numbers: " + std::string(cell));
  float xyz[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    // The reset matters for a piece such as "5x", where the 5 has been stored before the read is
    // found to fail.
    if (!ReadFloat(pieces[size_t(i)], xyz[i])) xyz[i] = 0;
  }
  return Core::Vector3{xyz[0], xyz[1], xyz[2]};
}

// `row` must point at the part of the object that belongs to the field's declaring class, since
// the address is computed from it; Parse does that adjustment.
void SetCell(const Core::FieldInfo& field, void* row, std::string_view cell) {
  const Core::Type& type = field.FieldType();
  void* address = field.Address(row);
  switch (type.Kind()) {
    case Core::TypeKind::Int32: {
      int64_t value = 0;
      // Read in 64 bits and checked before narrowing: 3000000000 leaves the field at its initial
      // value instead of wrapping.
      if (ReadInt(cell, value) && value >= INT32_MIN && value <= INT32_MAX)
        *static_cast<int32_t*>(address) = int32_t(value);
      return;
    }
    case Core::TypeKind::Float: {
      float value = 0;
      if (ReadFloat(cell, value)) *static_cast<float*>(address) = value;
      return;
    }
    case Core::TypeKind::String:
      // The kind alone does not prove the storage is a std::string, so the exact type is checked
      // before the cast.
      if (&type == &Core::Type::Of<std::string>()) *static_cast<std::string*>(address) = std::string(cell);
      return;
    case Core::TypeKind::Enum: {
      int64_t value = 0;
      if (ReadInt(cell, value)) type.EnumFromInteger(address, value);
      return;
    }
    default: break;
  }
  // Colours and vectors are recognised by their descriptor's address, not by kind; a field of
  // another type falls through untouched.
  if (&type == &Core::Type::Of<Core::Color>()) {
    *static_cast<Core::Color*>(address) = ReadColor(cell);
  } else if (&type == &Core::Type::Of<Core::Vector3>()) {
    *static_cast<Core::Vector3*>(address) = ReadVector(cell);
  }
}

}  // namespace

std::vector<std::shared_ptr<UpgradeData>> Parse(const Core::Type& rowType, std::string_view text,
                                                const std::function<std::shared_ptr<UpgradeData>()>& make) {
  std::vector<std::shared_ptr<UpgradeData>> rows;
  std::vector<std::string_view> lines = Split(text, '\n');
  std::vector<std::string_view> names;
  std::vector<const Core::FieldInfo*> fields;
  const std::string_view header = lines.empty() ? std::string_view() : Trim(lines[0]);
  // With a blank header there are no names, so each later non-empty line gives a row exactly as
  // `make` built it.
  if (!header.empty()) names = Split(header, ',');
  for (size_t i = 0; i < names.size(); ++i) {
    for (size_t j = 0; j < i; ++j) {
      if (names[j] == names[i]) throw Core::FormatError("the header names " + std::string(names[i]) + " twice");
    }
    const Core::FieldInfo* field = rowType.FindField(names[i], Core::MemberFlags::Instance | Core::MemberFlags::Public);
    // An unknown name is stored as null to keep `fields` parallel to `names`. The error is raised
    // only when a cell under it has content, so a wholly empty column may have a header without a
    // field.
    fields.push_back(field);
  }
  for (size_t n = 1; n < lines.size(); ++n) {
    const std::string_view line = Trim(lines[n]);
    if (line.empty()) continue;
    const std::vector<std::string_view> cells = Split(line, ',');
    if (cells.size() < names.size()) throw Core::FormatError("line " + std::to_string(n + 1) + " has too few cells");
    std::shared_ptr<UpgradeData> row = make();
    // `dynamic_cast` to void* yields the start of the most derived object. `Upcast` then steps
    // from there to the class declaring the field, so `rowType` must describe the class that
    // `make` really creates.
    void* instance = dynamic_cast<void*>(static_cast<Core::Object*>(row.get()));
    for (size_t k = 0; k < names.size(); ++k) {
      // Tested before the field lookup result, so an empty cell neither overwrites the initial
      // value nor complains about an unknown column.
      if (cells[k].empty()) continue;
      if (!fields[k]) throw Core::FormatError(rowType.Name() + " has no field " + std::string(names[k]));
      SetCell(*fields[k], rowType.Upcast(instance, fields[k]->DeclaringType()), cells[k]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace ConfigTable
