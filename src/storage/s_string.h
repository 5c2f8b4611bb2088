#pragma once

// The persistent text, which may be absent: absent text is its zero value, so an absent or empty entry reads the
// declared default (and writes it when there is one). Comparison is ordinal; two absent texts are equal.

#include <functional>
#include <optional>
#include <string>

#include "core/errors.h"
#include "storage/save_value.h"
#include "storage/value_conversions.h"

namespace Zyn::Data::Persistent {

class sString final : public SaveValueOf<std::optional<std::string>>, public ValueConversions {
 public:
  using ValueConversions::ToString;
  sString(std::string key, std::optional<std::string> defaultValue) : SaveValueOf(std::move(key), defaultValue) {}

  operator std::optional<std::string>() { return Value(); }  // NOLINT: reads as the plain text
  bool operator==(sString& other) { return Value() == other.Value(); }
  bool Equals(const std::optional<std::string>& rhs) { return Value() == rhs; }
  /// InvalidCastError unless `other` is an sString.
  bool Equals(SaveValue& other) {
    auto* same = dynamic_cast<sString*>(&other);
    if (!same) throw Core::InvalidCastError();
    return *this == *same;
  }
  size_t Hash() { return std::hash<std::string>()(Value().value_or("")); }
  /// The text; "" when absent.
  std::string ToString() override { return Value().value_or(""); }
  Core::TypeKind GetTypeCode() const override { return Core::TypeKind::String; }

 protected:
  Core::Any Plain() override { return Core::Any(Value()); }
  /// Absent text reads as false, 0 or null, and gives ArgumentError as a character; text never becomes a date.
  Core::Any ConvertTo(const Core::Type& type) override;
};

}  // namespace Zyn::Data::Persistent
