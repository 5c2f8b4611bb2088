#pragma once

// The persistent flag. It reads its declared default only while its entry is missing or empty, and never writes it
// (see save_value.h); "True" and "False" are stored.

#include <functional>
#include <string>

#include "core/errors.h"
#include "storage/save_value.h"
#include "storage/value_conversions.h"

namespace Zyn::Data::Persistent {

class sBool final : public SaveValueOf<bool>, public ValueConversions {
 public:
  using ValueConversions::ToString;
  sBool(std::string key, bool defaultValue) : SaveValueOf(std::move(key), defaultValue) {}

  operator bool() { return Value(); }  // NOLINT: reads as the plain flag
  bool operator==(sBool& other) { return Value() == other.Value(); }
  bool Equals(bool rhs) { return Value() == rhs; }
  /// InvalidCastError unless `other` is an sBool.
  bool Equals(SaveValue& other) {
    auto* same = dynamic_cast<sBool*>(&other);
    if (!same) throw Core::InvalidCastError();
    return *this == *same;
  }
  size_t Hash() { return std::hash<bool>()(Value()); }
  /// "True" or "False".
  std::string ToString() override { return Value() ? "True" : "False"; }
  Core::TypeKind GetTypeCode() const override { return Core::TypeKind::Boolean; }

 protected:
  Core::Any Plain() override { return Core::Any(Value()); }
};

}  // namespace Zyn::Data::Persistent
