#include "sdk/telemetry/t_log.h"

#include "core/errors.h"
#include "core/text/composite_format.h"
#include "engine/system/log.h"
#include "engine/system/preferences.h"
#include "sdk/publisher/halcy.h"

namespace {

// Reused by every call: cleared, filled, handed on (the record is turned into a Java map at once).
Halcy::Dictionary& Pairs() {
  static Halcy::Dictionary pairs;
  return pairs;
}

}  // namespace

void TLog::AddAll(std::string_view path, std::string_view eventValue, std::span<const Core::FormatArg> parameters) {
  if (parameters.size() % 2 != 0) {
    Engine::Log::Error("TLog.Add() parameters count should be even!");
    return;
  }
  Halcy::Dictionary& pairs = Pairs();
  pairs.Clear();
  for (size_t i = 0; i < parameters.size(); i += 2) {
    if (parameters[i].GetKind() != Core::FormatArg::Kind::Text) {
      throw Core::InvalidCastError("a tracking point's key must be text");
    }
    if (parameters[i + 1].GetKind() == Core::FormatArg::Kind::Null) {
      throw Core::ArgumentNullError("a tracking point's value is missing");
    }
    std::string key = Core::FormatArgs("{0}", parameters.subspan(i, 1), Core::NumberFormat::Invariant());
    std::string value = Core::FormatArgs("{0}", parameters.subspan(i + 1, 1), Core::NumberFormat::Invariant());
    pairs.Add(key, Core::Any(std::move(value)));  // a key given twice raises DuplicateKeyError
  }
  Record(std::string(path), std::string(eventValue), pairs);
}

void TLog::Record(const std::string& path, const std::string& eventName, Halcy::Dictionary& pairs) {
  pairs["event"] = Core::Any(eventName);
  if (Engine::Preferences::GetInt("privacy_policy", 0) != 1) return;
  Halcy::Halcy::Instance().Usage().record(path, pairs);
}
