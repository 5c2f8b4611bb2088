#include "sdk/telemetry/t_log.h"

#include <map>

#include "ads/sdk_util.h"
#include "core/errors.h"
#include "core/text/composite_format.h"
#include "core/text/number_text.h"
#include "core/type.h"
#include "engine/system/log.h"

namespace {

// The text of a listed value: text as it is, flags "True" or "False", numbers invariant, enumerations by name.
std::string TextOf(const Core::Any& value) {
  if (!value.HasValue()) throw Core::ArgumentNullError("a tracking point's value is missing");
  if (const auto* text = value.TryGet<std::string>()) return *text;
  if (const auto* flag = value.TryGet<bool>()) return *flag ? "True" : "False";
  if (const auto* number = value.TryGet<float>()) return Core::FloatToString(*number);
  if (const auto* number = value.TryGet<double>()) return Core::DoubleToString(*number);
  if (const auto* number = value.TryGet<int32_t>()) return std::to_string(*number);
  if (const auto* number = value.TryGet<int64_t>()) return std::to_string(*number);
  if (const auto* number = value.TryGet<uint32_t>()) return std::to_string(*number);
  if (const auto* number = value.TryGet<uint64_t>()) return std::to_string(*number);
  const Core::Type& type = *value.GetType();
  if (type.IsEnum()) return type.EnumName(type.EnumToInteger(value.Data()));
  return type.Name();
}

void AddPair(std::map<std::string, std::string>& pairs, const std::string& key, std::string value) {
  if (!pairs.emplace(key, std::move(value)).second) {
    throw Core::DuplicateKeyError("a tracking point has the key " + key + " twice", "key");
  }
}

}  // namespace

void TLog::Add(std::string_view path, std::string_view eventValue, const std::vector<Core::Any>& parameters) {
  if (parameters.size() % 2 != 0) {
    Engine::Log::Error("TLog.Add() parameters count should be even!");
    return;
  }
  std::map<std::string, std::string> pairs;
  for (size_t i = 0; i < parameters.size(); i += 2) {
    const std::string* key = parameters[i].TryGet<std::string>();
    if (!key) throw Core::InvalidCastError("a tracking point's key must be text");
    AddPair(pairs, *key, TextOf(parameters[i + 1]));
  }
  SDKUtil::Record(std::string(path), std::string(eventValue), std::move(pairs));
}

void TLog::AddAll(std::string_view path, std::string_view eventValue, std::span<const Core::FormatArg> parameters) {
  if (parameters.size() % 2 != 0) {
    Engine::Log::Error("TLog.Add() parameters count should be even!");
    return;
  }
  std::map<std::string, std::string> pairs;
  for (size_t i = 0; i < parameters.size(); i += 2) {
    if (parameters[i].GetKind() != Core::FormatArg::Kind::Text) {
      throw Core::InvalidCastError("a tracking point's key must be text");
    }
    if (parameters[i + 1].GetKind() == Core::FormatArg::Kind::Null) {
      throw Core::ArgumentNullError("a tracking point's value is missing");
    }
    std::string key = Core::FormatArgs("{0}", parameters.subspan(i, 1), Core::NumberFormat::Invariant());
    std::string value = Core::FormatArgs("{0}", parameters.subspan(i + 1, 1), Core::NumberFormat::Invariant());
    AddPair(pairs, key, std::move(value));
  }
  SDKUtil::Record(std::string(path), std::string(eventValue), std::move(pairs));
}
