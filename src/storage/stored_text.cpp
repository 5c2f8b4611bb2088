/*
 * Moves values between their live form and stored text, in two pairs: OfValue with ReadValue for
 * plain values, OfObject with ReadObject for JSON. The first pair goes through ObjectExtension's
 * casts, after ReadValue's own handling of enumerations. The second goes through the JSON mapper,
 * with exceptions caught here and turned into a logged fallback.
 */
#include "storage/stored_text.h"

#include "core/errors.h"
#include "engine/system/log.h"
#include "extensions/object_extension.h"
#include "storage/json/json_mapper.h"
#include "storage/json/json_util.h"

namespace Zyn::Data::Persistent::StoredText {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether the text starts with an object or array, the only values the mapper reads at the top.
bool StartsCollection(std::string_view json) {
  for (const char c : json) {
    if (IsBlank(c)) continue;
    return c == '{' || c == '[';
  }
  return true;  // blank text: the mapper's own rule for no value
}

}  // namespace

ValueText OfValue(const Core::Any& value) {
  std::string error;
  const std::optional<Core::Any> text =
      Extension::ObjectExtension::TryCastType(value, Core::Type::Of<std::optional<std::string>>(), &error);
  if (!text) {
    Engine::Log::Message(error);
    return {};
  }
  // A null casts to a result that is present but holds no value, so `ok` stays true; `ok` false
  // means the cast failed.
  if (!text->HasValue()) return {true, std::nullopt};
  return {true, text->Get<std::optional<std::string>>()};
}

Core::Any ReadValue(const Core::Any& stored, const Core::Type& type) {
  if (type.IsEnum()) {
    if (const auto* name = stored.TryGet<std::string>()) {
      // For SaveType, "Json" finds the member with value 1. Text that names no member falls
      // through to the number attempt below.
      if (const Core::EnumMember* member = type.FindEnumMember(*name)) {
        Core::Any value = Core::Any::Default(type);
        type.EnumFromInteger(value.Data(), member->value);
        return value;
      }
    }
    if (const std::optional<Core::Any> number =
            Extension::ObjectExtension::TryCastType(stored, Core::Type::Of<int64_t>())) {
      Core::Any value = Core::Any::Default(type);
      type.EnumFromInteger(value.Data(), number->Get<int64_t>());
      return value;
    }
  }
  return Extension::ObjectExtension::CastType(stored, type);
}

std::optional<std::string> OfObject(const Core::Type& type, const Core::Any& obj) {
  try {
    if (!obj.HasValue()) throw Core::ArgumentNullError("Value cannot be null.", "obj");
    Json::JsonWriter writer;
    // The mapper's writer checks for a lone value at the top; a stored scalar is one.
    writer.Validate = false;
    Json::JsonMapper::ToJson(type, obj.Data(), writer);
    return writer.Text();
  } catch (const std::exception& error) {
    Engine::Log::Exception(error);
    return std::nullopt;
  }
}

Core::Any ReadObject(const Core::Type& type, std::string_view json, const Core::Any& defaultObj) {
  if (StartsCollection(json)) return Json::JsonUtil::ToObject(type, json, defaultObj);
  try {
    // A bare scalar, read as the one element of an array.
    Json::JsonReader reader(std::string("[") + std::string(json) + "]");
    // Steps onto the added opening bracket, so that ReadInto takes the scalar as the first
    // element.
    reader.Read();
    Core::Any value = Core::Any::Default(type);
    if (!value.HasValue()) throw Core::InvalidOperationError("Values of " + type.FullName() + " cannot be made.");
    // The added bracket must close right after one value: "7" becomes [7] and passes, while "7,8"
    // leaves 8 where the array end is expected and gives `defaultObj`.
    if (!Json::JsonMapper::ReadInto(type, value.Data(), reader) || !reader.Read() ||
        reader.Token() != Json::JsonToken::ArrayEnd) {
      throw Json::JsonException("Invalid JSON text '" + std::string(json) + "'");
    }
    // Runs the reader to the end of the text, so that an error it raises there still reaches the
    // catch below.
    while (reader.Read()) {
    }
    return value;
  } catch (const std::exception& error) {
    Engine::Log::Exception(error);
    return defaultObj;
  }
}

}  // namespace Zyn::Data::Persistent::StoredText
