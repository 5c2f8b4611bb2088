#pragma once

// One value of twelve scalar kinds, or nothing, in a 16-byte payload (see variant_internal.h), with conversions
// between the kinds and arithmetic whose kind the left operand decides.
//
// Conversions (`Get(type)`, `Get<T>()` and the operands of the arithmetic) follow ObjectExtension::ChangeType in
// the device's number format: OverflowError for a value outside the target's range, FormatError for text that does not
// parse, floats to integers rounded with halves to even. `Null` reads as T's zero value (0, false, empty or absent
// text).
//
// Arithmetic: the left operand's kind decides how both operands are read and what kind the result has.
//   Null                        Null; the right operand is not read
//   Boolean, Int32              read as int32, result Int32
//   Byte, UInt16, Int16         read as their own type, computed in 32 bits, result Int32 (200 + 100 is 300)
//   UInt32, UInt64, Int64       read as their own type, same kind
//   Float32, Float64, Float128  read as float, double or decimal, same kind
//   String                      + joins the texts (absent text adds nothing); - removes every occurrence of the
//                               right text when both are non-empty; * and / give the left text
// Integer arithmetic wraps around and division truncates toward zero; an integer division by zero raises
// DivideByZeroError. Float division follows IEEE; decimals raise OverflowError and DivideByZeroError.
// `++` and `--` add or take 1: Byte, UInt16, Int16 and Int32 give Int32, the other numbers keep their kind, Boolean,
// String and Null stay as they are.
//
// Two values are equal when their kinds are equal and their values are: numbers by value (a decimal 1.5 equals
// 1.50), texts by their characters. The payload itself (`Value()`) compares by its first 8 bytes.

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/any.h"
#include "core/text/decimal.h"
#include "core/text/number_format.h"
#include "core/text/ordered_map.h"
#include "extensions/object_extension.h"
#include "util/data/variant_internal.h"

namespace Zyn::Data {

enum class VariantType : uint32_t {
  Null = 0,
  Boolean = 1,
  Byte = 2,
  UInt16 = 3,
  Int16 = 4,
  UInt32 = 5,
  Int32 = 6,
  UInt64 = 7,
  Int64 = 8,
  Float32 = 9,
  Float64 = 10,
  Float128 = 11,
  String = 12,
};

/// The twelve types that a VariantValue holds.
template <class T>
concept VariantKind =
    std::same_as<T, bool> || std::same_as<T, uint8_t> || std::same_as<T, uint16_t> || std::same_as<T, int16_t> ||
    std::same_as<T, uint32_t> || std::same_as<T, int32_t> || std::same_as<T, uint64_t> || std::same_as<T, int64_t> ||
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, Core::Decimal> || std::same_as<T, std::string>;

class VariantValue {
 public:
  VariantType Type = VariantType::Null;

  VariantValue() = default;
  template <VariantKind T>
  VariantValue(const T& value) {  // NOLINT: each kind converts implicitly, as in arithmetic `value + 1`
    Set(value);
  }
  VariantValue(const char* text) { Set(text); }                        // NOLINT
  VariantValue(const std::optional<std::string>& text) { Set(text); }  // NOLINT

  /// The kind of each value type, and the value type of each kind; made on first use.
  static const Core::OrderedMap<VariantType, const Core::Type*>& VariantTypeDic();
  static const Core::OrderedMap<const Core::Type*, VariantType>& TypeVariantDic();

  /// The payload; replacing it leaves `Type` as it is.
  const VariantInternal& Value() const { return value_; }
  void SetValue(const VariantInternal& value) { value_ = value; }

  /// The value as an Any of its kind's type; empty for Null and for a String without text.
  Core::Any Get() const;
  /// The payload read as `variantType` without conversion (a Float32's bits as an Int32); empty for Null, for a kind
  /// outside the enumeration and for text that the payload does not hold. Bits that form no decimal raise
  /// ArgumentError.
  Core::Any Get(VariantType variantType) const;
  /// The value converted to `type`, one of the twelve; empty for Null. Another type raises InvalidCastError unless
  /// it is the value's own.
  Core::Any Get(const Core::Type& type) const;
  template <class T>
  T Get() const;

  /// Stores a value of one of the twelve types and sets `Type`; absent or null text sets Null. Other types change
  /// nothing.
  template <class T>
  void Set(const T& value);

  /// Explicit, so that arithmetic on a VariantValue always picks the operators below.
  template <VariantKind T>
  explicit operator T() const {
    return Get<T>();
  }

  friend VariantValue operator+(const VariantValue& lhs, const VariantValue& rhs);
  friend VariantValue operator-(const VariantValue& lhs, const VariantValue& rhs);
  friend VariantValue operator*(const VariantValue& lhs, const VariantValue& rhs);
  friend VariantValue operator/(const VariantValue& lhs, const VariantValue& rhs);
  VariantValue& operator++();
  VariantValue& operator--();
  VariantValue operator++(int);
  VariantValue operator--(int);

  friend bool operator==(const VariantValue& a, const VariantValue& b);
  size_t Hash() const;
  /// The text of the value in the device's number format, "True" or "False"; empty for Null and absent text.
  std::string ToString() const;

  /// Calls `visit` with the value as its kind's type (text as std::optional<std::string>); not at all for Null.
  template <class F>
  void Visit(F&& visit) const;

 private:
  VariantInternal value_;
};

// ---- Templates

template <class F>
void VariantValue::Visit(F&& visit) const {
  switch (Type) {
    case VariantType::Null: return;
    case VariantType::Boolean: visit(value_.Read<bool>()); return;
    case VariantType::Byte: visit(value_.Read<uint8_t>()); return;
    case VariantType::UInt16: visit(value_.Read<uint16_t>()); return;
    case VariantType::Int16: visit(value_.Read<int16_t>()); return;
    case VariantType::UInt32: visit(value_.Read<uint32_t>()); return;
    case VariantType::Int32: visit(value_.Read<int32_t>()); return;
    case VariantType::UInt64: visit(value_.Read<uint64_t>()); return;
    case VariantType::Int64: visit(value_.Read<int64_t>()); return;
    case VariantType::Float32: visit(value_.Read<float>()); return;
    case VariantType::Float64: visit(value_.Read<double>()); return;
    case VariantType::Float128: visit(value_.ReadDecimal()); return;
    case VariantType::String: {
      const std::shared_ptr<const std::string>& text = value_.ReadText();
      visit(text ? std::optional<std::string>(*text) : std::nullopt);
      return;
    }
  }
}

template <class T>
T VariantValue::Get() const {
  T result{};
  Visit([&](const auto& value) {
    Core::Any converted =
        Extension::ObjectExtension::ChangeType(Core::Any(value), Core::Type::Of<T>(), Core::NumberFormat::Current());
    if (T* typed = converted.TryGet<T>()) result = std::move(*typed);
  });
  return result;
}

template <class T>
void VariantValue::Set(const T& value) {
  if constexpr (std::same_as<T, bool>) {
    value_.Write(value ? uint8_t{1} : uint8_t{0});
    Type = VariantType::Boolean;
  } else if constexpr (std::same_as<T, uint8_t>) {
    value_.Write(value);
    Type = VariantType::Byte;
  } else if constexpr (std::same_as<T, uint16_t>) {
    value_.Write(value);
    Type = VariantType::UInt16;
  } else if constexpr (std::same_as<T, int16_t>) {
    value_.Write(value);
    Type = VariantType::Int16;
  } else if constexpr (std::same_as<T, uint32_t>) {
    value_.Write(value);
    Type = VariantType::UInt32;
  } else if constexpr (std::same_as<T, int32_t>) {
    value_.Write(value);
    Type = VariantType::Int32;
  } else if constexpr (std::same_as<T, uint64_t>) {
    value_.Write(value);
    Type = VariantType::UInt64;
  } else if constexpr (std::same_as<T, int64_t>) {
    value_.Write(value);
    Type = VariantType::Int64;
  } else if constexpr (std::same_as<T, float>) {
    value_.Write(value);
    Type = VariantType::Float32;
  } else if constexpr (std::same_as<T, double>) {
    value_.Write(value);
    Type = VariantType::Float64;
  } else if constexpr (std::same_as<T, Core::Decimal>) {
    value_.WriteDecimal(value);
    Type = VariantType::Float128;
  } else if constexpr (std::same_as<T, std::string>) {
    value_.WriteText(std::make_shared<const std::string>(value));
    Type = VariantType::String;
  } else if constexpr (std::same_as<T, std::optional<std::string>>) {
    if (value) {
      Set(*value);
    } else {
      Type = VariantType::Null;
    }
  } else if constexpr (std::same_as<T, std::shared_ptr<const std::string>>) {
    if (value) {
      value_.WriteText(value);
      Type = VariantType::String;
    } else {
      Type = VariantType::Null;
    }
  } else if constexpr (std::is_convertible_v<T, const char*>) {
    const char* text = value;
    if (text) {
      Set(std::string(text));
    } else {
      Type = VariantType::Null;
    }
  }
}

}  // namespace Zyn::Data

template <>
struct std::hash<Zyn::Data::VariantValue> {
  size_t operator()(const Zyn::Data::VariantValue& value) const { return value.Hash(); }
};
