#pragma once

// The text forms that the back-ends store, in one place.
//
// Values: ObjectExtension::CastType into text and back, in the invariant format. An enumeration is written as its
// member name and read back by member name (or by number); CastType itself never reads one.
// Objects: compact JSON by the mapper. A bare scalar (true, 7, "a", null) is written and read like any other value,
// although the mapper's own entry points take only objects and arrays at the top.
// Failures are logged: conversions as ordinary messages, JSON as exceptions.

#include <optional>
#include <string>
#include <string_view>

#include "core/any.h"

namespace Zyn::Data::Persistent::StoredText {

/// The text of a value, or empty after a logged failure. Null gives an empty `text`, which is no failure.
struct ValueText {
  bool ok = false;
  std::optional<std::string> text;
};
ValueText OfValue(const Core::Any& value);
/// A stored text or number read as `type` (ObjectExtension::CastType, enumerations by name); a logged failure gives
/// the type's zero value.
Core::Any ReadValue(const Core::Any& stored, const Core::Type& type);

/// The compact JSON of a value of exactly `type`; empty after a logged failure.
std::optional<std::string> OfObject(const Core::Type& type, const Core::Any& obj);
/// A value of `type` read from JSON text; `defaultObj` after a logged failure.
Core::Any ReadObject(const Core::Type& type, std::string_view json, const Core::Any& defaultObj);

}  // namespace Zyn::Data::Persistent::StoredText
