#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/any.h"
#include "storage/json/json_mapper.h"

namespace Zyn::Data::Json {

/// Conversions that never raise: an error is logged and the caller's fallback returned. A conversion that succeeds
/// returns its result unchanged, null included (empty text read as a nullable type gives null, not the fallback).
/// Also the TAB layout of JSON text and its undoing. Any thread may call these, as it may the mapper.
class JsonUtil {
 public:
  /// Compact JSON of `obj`, or with `format` passed through `Format`; `defaultJson` on error.
  template <class T>
  static std::optional<std::string> ToJson(const T& obj, bool format = false,
                                           std::optional<std::string> defaultJson = std::nullopt) {
    try {
      std::string text = JsonMapper::ToJson(obj, false);
      return format ? Format(text) : text;
    } catch (const std::exception& error) {
      LogError(error);
      return defaultJson;
    }
  }
  /// A fallback text must not pass for the `format` flag.
  template <class T>
  static std::optional<std::string> ToJson(const T& obj, const char* defaultJson) = delete;

  template <class T>
  static T ToObject(std::string_view jsonString, T defaultObj = T{}) {
    try {
      return JsonMapper::ToObject<T>(jsonString);
    } catch (const std::exception& error) {
      LogError(error);
      return defaultObj;
    }
  }
  static Core::Any ToObject(const Core::Type& type, std::string_view jsonString, Core::Any defaultObj = {});

  /// Lays out JSON text for people: a line break and one more TAB before the first member of an object, a line
  /// break before each string that follows a comma, and a line break and one TAB less before each "}" (while any
  /// TAB is left). Nothing else moves and the text is not checked, so any text can be given.
  static std::string Format(std::string_view jsonString);
  /// The text without blanks, TABs, line feeds and carriage returns outside strings.
  static std::string MergeOneLine(std::string_view jsonString);

 private:
  static void LogError(const std::exception& error);
};

}  // namespace Zyn::Data::Json
