/*
 * Turns parsed CSV lines into row objects through reflection. Both table builders make an empty
 * row per line with the caller's factory and hand it to ParseCSVData, which sets fields by header
 * name. The header texts are read once per table and shared by its lines. An exception from any
 * line abandons the whole result.
 */
#include "game/config/static_data.h"

#include <charconv>

#include "core/errors.h"
#include "core/type_builder.h"
#include "engine/system/log.h"

namespace DataParser {

void ParseCSVData(const Core::Type& rowClass, StaticData& row, const CSV::Collection& line,
                  const std::vector<std::string>* headers) {
  const std::vector<std::string> own = headers ? std::vector<std::string>() : line.GetHeaders();
  const std::vector<std::string>& names = headers ? *headers : own;
  // Upcast starts from the address of the complete object, which dynamic_cast to void* yields, so
  // rowClass must be the row's actual class.
  void* instance = dynamic_cast<void*>(static_cast<Core::Object*>(&row));
  for (int k = 0; k < line.Length() && size_t(k) < names.size(); ++k) {
    const Core::FieldInfo* field =
        rowClass.FindField(names[size_t(k)], Core::MemberFlags::Instance | Core::MemberFlags::Public);
    if (!field) continue;
    const Core::Any& value = line[k].Value();
    // Types are compared by identity, with no numeric conversion: an int cell for a float field
    // throws.
    if (value.GetType() != &field->FieldType()) throw Core::InvalidCastError();
    field->SetValue(rowClass.Upcast(instance, field->DeclaringType()), value);
  }
}

std::vector<std::shared_ptr<StaticData>> ParseCSVToList(const Core::Type& rowClass, const CSV::Content& content,
                                                        const MakeRow& make) {
  std::vector<std::shared_ptr<StaticData>> rows;
  const std::vector<std::string> headers =
      content._headerCollection ? content._headerCollection->GetHeaders() : std::vector<std::string>();
  for (const CSV::Collection& line : content.m_Collections) {
    std::shared_ptr<StaticData> row = make();
    ParseCSVData(rowClass, *row, line, &headers);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::map<int, std::shared_ptr<StaticData>> ParseCSVToDict(const Core::Type& rowClass, const CSV::Content& content,
                                                          const MakeRow& make) {
  std::map<int, std::shared_ptr<StaticData>> rows;
  const std::vector<std::string> headers =
      content._headerCollection ? content._headerCollection->GetHeaders() : std::vector<std::string>();
  // The match is exact, so a first header "ID" leaves the table keyed by line index 0, 1, 2.
  const bool keyed = !headers.empty() && headers[0] == "id";
  for (int index = 0; index < content.Length(); ++index) {
    const CSV::Collection& line = content[index];
    int key = index;
    if (keyed) {
      if (line.Length() == 0) throw Core::FormatError("a line without its id");
      const Core::Any& cell = line[0].Value();
      std::string text;
      if (const std::string* plain = cell.TryGet<std::string>()) {
        text = *plain;
      } else if (const int32_t* number = cell.TryGet<int32_t>()) {
        text = std::to_string(*number);
      } else {
        throw Core::FormatError("an id that is no number");
      }
      const char* end = text.data() + text.size();
      auto [ptr, ec] = std::from_chars(text.data(), end, key);
      // The whole text must be consumed: "12" gives 12, while "12a" stops at the letter and
      // throws, as does a number too large for int.
      if (text.empty() || ec != std::errc() || ptr != end) throw Core::FormatError("an id that is no number: " + text);
    }
    std::shared_ptr<StaticData> row = make();
    ParseCSVData(rowClass, *row, line, &headers);
    // The check comes after parsing, so a repeated line with a mismatched cell still throws
    // instead of being logged and dropped.
    if (rows.count(key)) {
      Engine::Log::Error("重复的key = " + std::to_string(key));
      continue;
    }
    rows.emplace(key, std::move(row));
  }
  return rows;
}

}  // namespace DataParser

void Describe(Core::TypeBuilder<StaticData>& type) { type.Name("StaticData").Module("Game"); }
