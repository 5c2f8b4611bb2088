#pragma once

// A dictionary read with defaults: reading a missing key stores the default under it, so every key ever read stays
// in the set. Keys iterate, and JSON lists them, in the order they were added. Conversions go through
// ObjectExtension::CastType, which logs a failure and gives the target's zero value.
//
// `KeyValueSet` is the text-to-text form, which also stores whole objects as JSON text.

#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "core/text/ordered_map.h"
#include "extensions/dictionary_extension.h"
#include "extensions/object_extension.h"
#include "extensions/value_hash.h"
#include "storage/json/json_mapper.h"
#include "storage/json/json_util.h"

namespace Zyn::Data {

template <class TKey, class TValue>
class KeyValueSetOf {
 public:
  using Dictionary = Extension::DictionaryOf<TKey, TValue>;

  Dictionary Dic;

  KeyValueSetOf() = default;
  virtual ~KeyValueSetOf() = default;

  /// The value under `key`, stored first as `defaultValue` when the key is missing; a reference for writing.
  TValue& operator[](const TKey& key) { return Extension::IDictionaryExtension::GetOrAdd(Dic, key, TValue{}); }
  TValue& Get(const TKey& key, const TValue& defaultValue) {
    return Extension::IDictionaryExtension::GetOrAdd(Dic, key, defaultValue);
  }
  /// The value under `key` (stored as the zero value when missing) converted to T.
  template <class T>
  T Get(const TKey& key) {
    return Extension::ObjectExtension::CastType<T>(Core::Any((*this)[key]));
  }

  /// Adds or replaces; returns `value`.
  TValue Set(const TKey& key, const TValue& value) {
    Extension::IDictionaryExtension::AddOrReplace(Dic, key, value);
    return value;
  }
  /// Stores `value` converted to TValue; returns it converted to T.
  template <class T, class V>
  T Set(const TKey& key, const V& value) {
    const Core::Any given(value);
    Set(key, Extension::ObjectExtension::CastType<TValue>(given));
    return Extension::ObjectExtension::CastType<T>(given);
  }

  void Clear() { Dic.Clear(); }

  /// The entries as a JSON object laid out with tabs.
  std::string ToJson() const { return Json::JsonUtil::Format(Json::JsonMapper::ToJson(Dic, false)); }
  virtual std::string ToString() const { return ToJson(); }
};

class KeyValueSet : public KeyValueSetOf<std::string, std::string> {
 public:
  KeyValueSet() = default;
  /// The entries of a JSON object of texts; none for absent or empty text. Other JSON raises JsonException.
  explicit KeyValueSet(const std::optional<std::string>& str);

  /// The text under `key` (stored as empty text when missing) read as a T; empty text raises ArgumentNullError,
  /// text that is no JSON of a T raises JsonException.
  template <class T>
  T GetObject(const std::string& key) {
    const std::string& text = (*this)[key];
    if (text.empty()) throw Core::ArgumentNullError("Value cannot be null.", "json");
    return Json::JsonMapper::ToObject<T>(text);
  }
  /// Stores the compact JSON of `value`; a null value raises ArgumentNullError.
  template <class T>
  void SetObject(const std::string& key, const T& value) {
    Set(key, Json::JsonMapper::ToJson(value, false));
  }
};

}  // namespace Zyn::Data
