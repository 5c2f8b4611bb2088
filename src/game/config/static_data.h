#pragma once

// The rows of CSV tables, and the mapping of parsed lines onto them by column name.
//
// A table is keyed by its first column read as an integer when that column's header text is exactly "id", else by
// line index. A cell sets the public field named like its header when the row class has one (other cells are
// skipped); a value the field cannot take raises InvalidCastError. A repeated key logs "重复的key = " and the key as
// an error and the first row stays.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/type.h"
#include "game/config/csv_parser.h"

class StaticData : public Core::Object {
 public:
  REFLECT(StaticData);
};

namespace DataParser {

using MakeRow = std::function<std::shared_ptr<StaticData>()>;

std::map<int, std::shared_ptr<StaticData>> ParseCSVToDict(const Core::Type& rowClass, const CSV::Content& content,
                                                          const MakeRow& make);
std::vector<std::shared_ptr<StaticData>> ParseCSVToList(const Core::Type& rowClass, const CSV::Content& content,
                                                        const MakeRow& make);
/// Fills `row` from `line`, by the given header texts or else the line's own.
void ParseCSVData(const Core::Type& rowClass, StaticData& row, const CSV::Collection& line,
                  const std::vector<std::string>* headers = nullptr);

template <class T>
std::map<int, std::shared_ptr<StaticData>> ParseCSVToDict(const CSV::Content& content) {
  return ParseCSVToDict(Core::Type::Of<T>(), content, [] { return std::make_shared<T>(); });
}
template <class T>
std::vector<std::shared_ptr<StaticData>> ParseCSVToList(const CSV::Content& content) {
  return ParseCSVToList(Core::Type::Of<T>(), content, [] { return std::make_shared<T>(); });
}

}  // namespace DataParser
